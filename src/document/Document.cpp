/*
 * Builds the document's parts, tears them down in reverse, and draws with the playback's current
 * row and frame.
 */
#include "document/Document.h"

namespace varnhold {

// Members are initialised in the order the class declares them, so library_ must stay declared
// before the parts that dereference it.
Document::Document(const QString& libraryFolder, std::chrono::milliseconds quietPeriod, QObject* parent,
                   FirstReading reading)
    : QObject(parent), library_(new OpenLibrary(libraryFolder, quietPeriod, reading, this)),
      playback_(new PlaybackClock(*library_, this)), character_(new EditedCharacter(*library_, *playback_, this)),
      party_(new Party(*character_, this))
{
}

// A deleted child leaves its parent's list, so ~QObject does not delete it again.
Document::~Document()
{
    // Each part holds on to the ones made before it: they go last.
    delete party_;
    delete character_;
    delete playback_;
    delete library_;
}

Image Document::composeCharacter(const Composition& character) const
{
    return library_->composeCharacter(character, playback_->row(), playback_->frame());
}

Strip Document::pickerStrip(Part part) const
{
    return library_->pickerStrip(part, playback_->row());
}

void Document::closeLibrary()
{
    library_->close();
    playback_->stop();
    character_->dropTile();
}

} // namespace varnhold
