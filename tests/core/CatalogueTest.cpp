/*
 * Checks that part names and part indexes map onto each other exactly, that the default draw order
 * is a permutation of AllParts, and that centred parts carry no base x of their own.
 */
#include "catalogue/Catalogue.h"

#include <gtest/gtest.h>

namespace varnhold {
namespace {

TEST(Catalogue, NamesLookUpExactlyAndOnlyExactly)
{
    const std::vector<std::pair<QString, int>> cases = {
        {"Head", 0}, {"Torso", 1}, {"Cloak front right", 8}, {"Item right", 10},
        {"head", -1}, {"Head ", -1}, {"", -1}, {"Cloak  front left", -1}, {"Arm", -1},
    };
    for (const auto& [name, index] : cases)
        EXPECT_EQ(IndexOfPartName(name), index) << name.toStdString();
}

TEST(Catalogue, EveryPartNameFindsItsOwnPart)
{
    for (Part part : AllParts) {
        EXPECT_EQ(PartNamed(PartName(part)), part);
        EXPECT_EQ(IndexOfPartName(PartName(part)), int(part));
    }
    EXPECT_EQ(PartNamed("head"), std::nullopt);
}

TEST(Catalogue, DefaultDrawOrderHoldsEachPartOnceHeadInFront)
{
    DrawOrder order = DefaultDrawOrder();
    EXPECT_EQ(order.front(), Part::Cloak);
    EXPECT_EQ(order.back(), Part::Head);
    // Sorting throws the order away, so a part that is missing or there twice makes the array
    // differ from AllParts, which is itself ascending.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, AllParts);
}

TEST(Catalogue, CentredPartsIgnoreBaseX)
{
    for (Part part : AllParts)
        if (Centred[part]) {
            EXPECT_EQ(BaseX[part], 0) << PartNames[part];
        }
}

} // namespace
} // namespace varnhold
