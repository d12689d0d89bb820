/*
 * Collects random characters by listening to the edited character's randomCharacterMade signal,
 * and hands a chosen one back through become.
 */
#include "document/Party.h"

#include "document/EditedCharacter.h"

namespace varnhold {

Party::Party(EditedCharacter& character, QObject* parent) : QObject(parent), character_(character)
{
    connect(&character_, &EditedCharacter::randomCharacterMade, this, &Party::join);
}

void Party::join(const Composition& character)
{
    characters_.push_back(character);
    // Dropping the front after the push keeps the newest: a thirteenth character pushes out the
    // oldest.
    if (characters_.size() > std::size_t(PartySize))
        characters_.erase(characters_.begin());
    emit partyChanged();
}

void Party::takeBack(int index)
{
    if (index < 0 || index >= int(characters_.size()))
        return;
    character_.become(characters_[std::size_t(index)], tr("Take back a random character"));
}

} // namespace varnhold
