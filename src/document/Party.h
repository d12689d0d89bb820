#pragma once

#include "compose/Composition.h"

#include <QObject>

#include <vector>

namespace varnhold {

class EditedCharacter;

// The last random characters made, oldest first, kept while the window lives, whatever is
// opened, so that the artist can take back one that Random went past.
class Party : public QObject {
    Q_OBJECT

public:
    // How many of the last random characters the party holds.
    static constexpr int PartySize = 12;

    explicit Party(EditedCharacter& character, QObject* parent = nullptr);

    // At most PartySize.
    const std::vector<Composition>& characters() const { return characters_; }
    // Makes the party's character at index the one edited, as one step; nothing for an index
    // outside the party.
    void takeBack(int index);

signals:
    // A random character joined the party.
    void partyChanged();

private:
    void join(const Composition& character);

    EditedCharacter& character_;
    std::vector<Composition> characters_;
};

} // namespace varnhold
