/*
 * Holds the per-part tables and turns parts into names and back, searching the names in catalogue
 * order.
 */
#include "catalogue/Catalogue.h"

namespace varnhold {

// Values go by position in all four tables, so each list must keep the order of Part: the third
// entry here belongs to Part::ArmLeft.
const PerPart<const char*> PartNames({"Head", "Torso", "Arm left", "Arm right", "Legs", "Robe", "Cloak",
                                      "Cloak front left", "Cloak front right", "Item left", "Item right"});
const PerPart<std::int32_t> BaseX({0, 0, 6, 22, 0, 0, 0, 1, 18, 1, 20});
const PerPart<std::int32_t> BaseY({0, 8, 9, 9, 17, 8, 8, 8, 8, 0, 0});
const PerPart<bool> Centred({true, true, false, false, true, true, true, false, false, false, false});

DrawOrder DefaultDrawOrder()
{
    return {Part::Cloak,          Part::Robe,            Part::Torso,    Part::Legs,      Part::ArmLeft, Part::ArmRight,
            Part::CloakFrontLeft, Part::CloakFrontRight, Part::ItemLeft, Part::ItemRight, Part::Head};
}

QString PartName(Part part)
{
    return QLatin1String(PartNames[part]);
}

// The enum value serves as the position because AllParts follows the enum's order, which lets
// PartNamed index AllParts with it.
int IndexOfPartName(const QString& text)
{
    for (Part part : AllParts)
        if (text == QLatin1String(PartNames[part]))
            return int(part);
    return -1;
}

std::optional<Part> PartNamed(const QString& text)
{
    const int index = IndexOfPartName(text);
    if (index < 0)
        return std::nullopt;
    return AllParts[std::size_t(index)];
}

} // namespace varnhold
