#include "library/ListFiles.h"
#include "support/Fixtures.h"
#include "support/Pictures.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <random>

namespace varnhold {
namespace {

struct OrderCase {
    const char16_t* Before;
    const char16_t* After;
};

void PrintTo(const OrderCase& c, std::ostream* out)
{
    *out << QString::fromUtf16(c.Before).toStdString() << " < " << QString::fromUtf16(c.After).toStdString();
}

// Pairs in the order they must sort in, each checked both ways round.
const OrderCase OrderCases[] = {
    {u"arm2.bmp", u"arm10.bmp"},
    {u"arm9", u"arm09a"},
    {u"Arm.bmp", u"arm.bmp"}, // equal but for case: by UTF-16 units, capitals first
    {u"07.bmp", u"7.bmp"},    // equal but for leading zeros: the same tie-break
    {u"zeta 9.bmp", u"Zeta 10.bmp"},
    {u"_x", u"a"},
    {u"a", u"a1"},
    {u"123456789012345678901234567890", u"123456789012345678901234567891"},
    {u"10.bmp", u"a.bmp"},
    // Digits of other scripts are characters: after every letter of the Latin alphabet.
    {u"a.bmp", u"\uFF15.bmp"},  // fullwidth five
    {u"10.bmp", u"\uFF15.bmp"},
    {u"z", u"\u0665"},           // Arabic-Indic five
    {u"\u0661\u0660", u"\u0662"}, // Arabic-Indic "10" and "2": by code point, not by value
    // A number stands between '/' and ':' whatever its digits.
    {u"/", u"0"},
    {u"99999", u":"},
    {u" 1", u"1"},
    // Case folding beyond ASCII, and beyond the first plane (Deseret capital and small long I).
    {u"\u00C9a", u"\u00E9b"},
    {u"\u03A3b", u"\u03C3c"},
    {u"\U00010400a", u"\U00010428b"},
    {u"\U00010428", u"\U0001F600"},
    // Code point order, not UTF-16 order: a character above the surrogates sorts before one
    // written as a surrogate pair.
    {u"\uFF5E", u"\U00010000"},
};

class NaturalOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(NaturalOrder, SortsThePairOneWayOnly)
{
    const QString before = QString::fromUtf16(GetParam().Before);
    const QString after = QString::fromUtf16(GetParam().After);
    EXPECT_TRUE(NaturalLess(before, after));
    EXPECT_FALSE(NaturalLess(after, before));
    // Sorting a listing by keys made once orders the pair the same way, whichever comes first.
    EXPECT_EQ(NaturalOrderOf({after, before}), (std::vector<std::size_t>{1, 0}));
    EXPECT_EQ(NaturalOrderOf({before, after}), (std::vector<std::size_t>{0, 1}));
}

INSTANTIATE_TEST_SUITE_P(Pairs, NaturalOrder, ::testing::ValuesIn(OrderCases));

// Random names built from pieces that stress the order: ASCII and other digits, letters whose
// case folds, letters outside the first plane, lone surrogates, punctuation.
QString RandomName(std::mt19937& random)
{
    static const std::vector<QString> pieces = {
        "0", "1", "2", "9", "10", "007", "42", "a", "A", "b", "B", "z", "Z", ".", " ", "_", "-", "/", ":",
        QString::fromUtf16(u"\uFF10"), QString::fromUtf16(u"\uFF15"), QString::fromUtf16(u"\u0665"),
        QString::fromUtf16(u"\u0969"), QString::fromUtf16(u"\u00E9"), QString::fromUtf16(u"\u00C9"),
        QString::fromUtf16(u"\u03A3"), QString::fromUtf16(u"\u03C3"), QString::fromUtf16(u"\u03C2"),
        QString::fromUtf16(u"\u00DF"), QString::fromUtf16(u"\u1E9E"), QString::fromUtf16(u"\u212A"),
        QString::fromUtf16(u"\u0130"), QString::fromUtf16(u"\u4E00"), QString::fromUtf16(u"\uFF5E"),
        QString::fromUtf16(u"\U00010400"), QString::fromUtf16(u"\U00010428"), QString::fromUtf16(u"\U0001F600"),
        QString(QChar(0xD800)), QString(QChar(0xDC00)), ".bmp"};
    std::uniform_int_distribution<int> length(0, 6);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    QString name;
    for (int n = length(random); n > 0; --n)
        name += pieces[piece(random)];
    return name;
}

TEST(NaturalOrderProperties, IsAStrictTotalOrderOnRandomNames)
{
    std::mt19937 random(20261215);
    for (int round = 0; round < 20; ++round) {
        std::vector<QString> names;
        for (int i = 0; i < 40; ++i)
            names.push_back(RandomName(random));
        const std::size_t n = names.size();
        std::vector<std::vector<char>> less(n, std::vector<char>(n));
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j)
                less[i][j] = NaturalLess(names[i], names[j]);
        for (std::size_t i = 0; i < n; ++i) {
            ASSERT_FALSE(less[i][i]) << names[i].toStdString();
            for (std::size_t j = 0; j < n; ++j) {
                // Exactly one of a < b, b < a, a == b.
                ASSERT_EQ(int(less[i][j]) + int(less[j][i]) + int(names[i] == names[j]), 1)
                    << names[i].toStdString() << " | " << names[j].toStdString();
                for (std::size_t k = 0; k < n; ++k)
                    if (less[i][j] && less[j][k]) {
                        ASSERT_TRUE(less[i][k]) << names[i].toStdString() << " < " << names[j].toStdString()
                                                << " < " << names[k].toStdString();
                    }
            }
        }
    }
}

TEST(NaturalOrderProperties, EveryShuffleSortsToTheSameList)
{
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        QStringList names;
        for (int i = 0; i < 200; ++i)
            names << RandomName(random);
        QStringList first = names;
        std::sort(first.begin(), first.end(), NaturalLess);
        ASSERT_TRUE(std::is_sorted(first.begin(), first.end(), NaturalLess));
        for (int shuffle = 0; shuffle < 10; ++shuffle) {
            std::shuffle(names.begin(), names.end(), random);
            QStringList sorted = names;
            std::sort(sorted.begin(), sorted.end(), NaturalLess);
            ASSERT_EQ(sorted, first);
            std::stable_sort(names.begin(), names.end(), NaturalLess);
            ASSERT_EQ(names, first);
            std::shuffle(names.begin(), names.end(), random);
            const std::vector<QStringView> views(names.begin(), names.end());
            QStringList byKeys;
            for (std::size_t index : NaturalOrderOf(views))
                byKeys << names[qsizetype(index)];
            ASSERT_EQ(byKeys, first);
        }
    }
}

TEST(NaturalOrderProperties, AListingIsOrderedTheSameWhateverOrderNamesWereCreatedIn)
{
    const QStringList names = {"10.bmp", "a.bmp", QString::fromUtf16(u"\uFF15.bmp"), "A.bmp", "2.bmp", "02.bmp",
                               QString::fromUtf16(u"\u0665.bmp"), QString::fromUtf16(u"\u00C9.bmp"), "e.bmp"};
    QStringList expected;
    for (int order = 0; order < 6; ++order) {
        testing::TempFolder folder;
        QStringList created = names;
        std::rotate(created.begin(), created.begin() + order, created.end());
        if (order % 2)
            std::reverse(created.begin(), created.end());
        for (const QString& name : created)
            testing::WriteBytes(folder.File(name), "x");
        const QStringList listed = ListedNames(folder.Path() + "*.bmp");
        ASSERT_EQ(listed.size(), names.size());
        if (expected.isEmpty())
            expected = listed;
        EXPECT_EQ(listed, expected);
    }
    EXPECT_EQ(expected, (QStringList{"02.bmp", "2.bmp", "10.bmp", "A.bmp", "a.bmp", "e.bmp",
                                     QString::fromUtf16(u"\u00C9.bmp"), QString::fromUtf16(u"\u0665.bmp"),
                                     QString::fromUtf16(u"\uFF15.bmp")}));
}

} // namespace
} // namespace varnhold
