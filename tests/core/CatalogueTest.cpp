#include "catalogue/Catalogue.h"
#include "catalogue/PartState.h"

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

TEST(Catalogue, EveryPartNameFindsItsOwnNumber)
{
    for (int part = 1; part <= PartCount; ++part)
        EXPECT_EQ(IndexOfPartName(QLatin1String(PartNames[part])) + 1, part);
}

TEST(Catalogue, DefaultDrawOrderHoldsEachPartOnceHeadInFront)
{
    const QStringList order = DefaultDrawOrder();
    ASSERT_EQ(order.size(), PartCount);
    EXPECT_EQ(order.front(), "Cloak");
    EXPECT_EQ(order.back(), "Head");
    QList<int> parts;
    for (const QString& name : order)
        parts.append(IndexOfPartName(name) + 1);
    std::sort(parts.begin(), parts.end());
    EXPECT_EQ(parts, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST(Catalogue, CentredPartsIgnoreBaseX)
{
    for (int part = 1; part <= PartCount; ++part)
        if (Centred[part])
            EXPECT_EQ(BaseX[part], 0) << PartNames[part];
    EXPECT_EQ(BaseX[4], 22);
    EXPECT_EQ(BaseY[5], 17);
}

TEST(PartState, StartsEmptyAndRefusesIndicesOutsideOneToEleven)
{
    PartState state;
    for (int part = 1; part <= PartCount; ++part) {
        EXPECT_TRUE(state.Strips[part].IsEmpty());
        EXPECT_EQ(state.CellWidth[part], 0);
        EXPECT_EQ(state.SelectedVariant[part], 0);
        EXPECT_EQ(state.NudgeX[part], 0);
        EXPECT_EQ(state.NudgeY[part], 0);
    }
    for (int bad : {0, -1, 12, 1000})
        EXPECT_THROW(state.SelectedVariant[bad] = 1, std::out_of_range) << bad;
    const PartState& constant = state;
    EXPECT_THROW((void)constant.NudgeX[0], std::out_of_range);
    EXPECT_THROW((void)PartNames[12], std::out_of_range);
}

} // namespace
} // namespace varnhold
