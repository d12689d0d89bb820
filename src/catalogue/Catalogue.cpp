#include "catalogue/Catalogue.h"

namespace varnhold {

const PerPart<const char*> PartNames({"Head", "Torso", "Arm left", "Arm right", "Legs", "Robe", "Cloak",
                                      "Cloak front left", "Cloak front right", "Item left", "Item right"});
const PerPart<std::int32_t> BaseX({0, 0, 6, 22, 0, 0, 0, 1, 18, 1, 20});
const PerPart<std::int32_t> BaseY({0, 8, 9, 9, 17, 8, 8, 8, 8, 0, 0});
const PerPart<bool> Centred({true, true, false, false, true, true, true, false, false, false, false});

QStringList DefaultDrawOrder()
{
    return {"Cloak",     "Robe",       "Torso", "Legs", "Arm left", "Arm right", "Cloak front left",
            "Cloak front right", "Item left", "Item right", "Head"};
}

int IndexOfPartName(const QString& text)
{
    for (int part = 1; part <= PartCount; ++part)
        if (text == QLatin1String(PartNames[part]))
            return part - 1;
    return -1;
}

} // namespace varnhold
