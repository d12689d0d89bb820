#pragma once

#include "document/EditedCharacter.h"
#include "document/OpenLibrary.h"
#include "document/Party.h"
#include "document/PlaybackClock.h"

#include <QObject>
#include <QString>

#include <chrono>

namespace varnhold {

// What the artist works on, in four parts that each do one thing: the library as read and kept in
// step with its folder, the character edited, the playback of an animated library, and the
// party of the last random characters. Document makes them and wires them to each other; a
// view connects to the part it shows. It needs no window, so it is tested on its own.
//
//   OpenLibrary ──contentsChanged──▶ EditedCharacter ──randomCharacterMade──▶ Party
//        │                                 ▲
//        └──layoutChanged──▶ PlaybackClock ┘ frameChanged
class Document : public QObject {
    Q_OBJECT

public:
    using FirstReading = OpenLibrary::FirstReading;

    // Reads the part folders and the background under libraryFolder (which ends in a separator)
    // and watches them from then on; a folder must be still for quietPeriod before it is read again.
    explicit Document(const QString& libraryFolder,
                      std::chrono::milliseconds quietPeriod = std::chrono::milliseconds(250),
                      QObject* parent = nullptr, FirstReading reading = FirstReading::Now);
    ~Document() override;

    OpenLibrary& library() { return *library_; }
    const OpenLibrary& library() const { return *library_; }
    EditedCharacter& character() { return *character_; }
    const EditedCharacter& character() const { return *character_; }
    PlaybackClock& playback() { return *playback_; }
    const PlaybackClock& playback() const { return *playback_; }
    Party& party() { return *party_; }
    const Party& party() const { return *party_; }

    // Any character (one of the party, say) as the tile would show it now, drawn from the library
    // as it is: in an animated library, the playback's frame.
    Image composeCharacter(const Composition& character) const;
    // The part's strip as a picker shows it: in an animated library each variant's first frame in
    // the playback's row, in a classic one the strip itself.
    Strip pickerStrip(Part part) const;

    // Stops watching and reading the library and lets its images go: the window is closing.
    void closeLibrary();

private:
    // Made in this order, each from the ones before it.
    OpenLibrary* library_;
    PlaybackClock* playback_;
    EditedCharacter* character_;
    Party* party_;
};

} // namespace varnhold
