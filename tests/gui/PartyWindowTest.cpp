#include "WindowFixture.h"

#include "views/ImageRow.h"

#include <QDialog>
#include <QLabel>

#include <map>
#include <set>

namespace varnhold {
namespace {

using testing::ActionIn;
using testing::FramedCell;
using testing::Grab;
using testing::LibraryFolderFixture;
using testing::MakeImage;
using testing::PixelAt;
using testing::RunningWindow;
using testing::WaitUntil;
using testing::WindowSetup;

constexpr Rgb White = 0xFFFFFF;
constexpr Rgb Red = 0xFF0000;

// Each variant one colour of its own, by part and file, so that a character's colours tell
// which variants it draws.
const std::map<QString, Rgb> HeadColours = {
    {"01.bmp", 0x884422}, {"02.bmp", 0x224488}, {"03.bmp", 0x44AA44}, {"04.bmp", 0xCC8800}};
const std::map<QString, Rgb> TorsoColours = {{"01.bmp", 0x22AA55}, {"02.bmp", 0xAA2255}, {"03.bmp", 0x5522AA}};

void AddLibrary(LibraryFolderFixture& folder)
{
    std::vector<Image> heads;
    for (const auto& [file, colour] : HeadColours)
        heads.push_back(MakeImage(6, 6, colour));
    folder.AddVariants(Part::Head, heads);
    std::vector<Image> torsos;
    for (const auto& [file, colour] : TorsoColours)
        torsos.push_back(MakeImage(10, 8, colour));
    folder.AddVariants(Part::Torso, torsos);
}

// What a character draws, as the colours its variants were written in.
std::set<Rgb> ColoursOf(const Composition& character)
{
    return {HeadColours.at(character.Parts[Part::Head].Variant), TorsoColours.at(character.Parts[Part::Torso].Variant)};
}

// The colours the party view shows in the character's place, white left out.
std::set<Rgb> ShownColours(ImageRow* view, int character)
{
    const QImage shown = Grab(view);
    const QRect area = view->imageArea(character);
    std::set<Rgb> colours;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (PixelAt(shown, x, y) != White)
                colours.insert(PixelAt(shown, x, y));
    return colours;
}

// Whether the character's place is framed in red, two pixels thick, three outside it.
bool IsFramed(ImageRow* view, int character)
{
    const QImage shown = Grab(view);
    const QRect around = view->imageArea(character).adjusted(-3, -3, 3, 3);
    return PixelAt(shown, around.left(), around.top()) == Red && PixelAt(shown, around.left() + 1, around.center().y()) == Red
           && PixelAt(shown, around.right(), around.bottom()) == Red;
}

struct PartyWindowTest : ::testing::Test {
    LibraryFolderFixture folder;
    std::unique_ptr<RunningWindow> window;

    void SetUp() override
    {
        AddLibrary(folder);
        WindowSetup setup;
        setup.QuietPeriod = std::chrono::milliseconds(20);
        window = std::make_unique<RunningWindow>(folder.Path(), setup);
    }

    // Ctrl and the key, in the main window or in another that has the focus.
    void Press(Qt::Key key, QWidget* in = nullptr)
    {
        QTest::keyClick(in ? in : window->Window.get(), key, Qt::ControlModifier);
    }

    QDialog* OpenParty()
    {
        ActionIn(**window, "&View", "Party of random c&haracters")->trigger();
        auto* party = (*window)->findChild<QDialog*>("partyWindow");
        EXPECT_NE(party, nullptr);
        if (!party)
            return nullptr;
        EXPECT_TRUE(party->isVisible());
        // The offscreen platform has no desktop to bring the window just opened in front, where
        // the artist's keys then go: the test does it as one would.
        QApplication::setActiveWindow(party);
        EXPECT_EQ(QApplication::activeWindow(), party);
        return party;
    }
};

TEST_F(PartyWindowTest, AnEmptyPartySaysHowToFillIt)
{
    QDialog* party = OpenParty();
    ASSERT_NE(party, nullptr);
    auto* empty = party->findChild<QLabel*>("partyEmptyLabel");
    auto* view = party->findChild<ImageRow*>("partyView");
    ASSERT_TRUE(empty && view);
    EXPECT_TRUE(empty->isVisible());
    EXPECT_EQ(empty->text(), "No random characters yet: Random character (Ctrl+R) adds them here.");
    EXPECT_FALSE(view->isVisible());

    // In front of the main window, the party window takes Random character's key as it does.
    Press(Qt::Key_R, party);
    EXPECT_FALSE(empty->isVisible());
    EXPECT_TRUE(view->isVisible());
    EXPECT_EQ(view->images().size(), 1u);
    // A new character leaves the party as it was: the party is the window's own, not the file's.
    ActionIn(**window, "&File", "&New character")->trigger();
    ASSERT_EQ((*window)->document().character().composition(), Composition());
    EXPECT_FALSE(empty->isVisible());
    EXPECT_EQ(view->images().size(), 1u);
}

TEST_F(PartyWindowTest, ShowsTheLastTwelveAndAClickTakesOneBackAsOneStep)
{
    // Fourteen random characters: the party keeps the last twelve, the oldest on the left.
    std::vector<Composition> made;
    for (int draw = 0; draw < 14; ++draw) {
        Press(Qt::Key_R);
        made.push_back((*window)->document().character().composition());
    }
    QDialog* party = OpenParty();
    ASSERT_NE(party, nullptr);
    auto* view = party->findChild<ImageRow*>("partyView");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->images().size(), 12u);
    for (int character = 0; character < 12; ++character) {
        SCOPED_TRACE(character);
        // Twice the tile, nearest neighbour: no colour but the variants' and white.
        EXPECT_EQ(view->imageArea(character).size(), QSize(64, 64));
        EXPECT_EQ(ShownColours(view, character), ColoursOf(made[std::size_t(character) + 2]));
        // The one being edited is framed, and any alike to it.
        EXPECT_EQ(IsFramed(view, character), made[std::size_t(character) + 2] == made.back());
    }

    // One unlike the character being edited, so that taking it is a step.
    int taken = -1;
    for (int character = 0; character < 11 && taken < 0; ++character)
        if (made[std::size_t(character) + 2] != made.back())
            taken = character;
    ASSERT_GE(taken, 0);
    const Composition& chosen = made[std::size_t(taken) + 2];
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->imageArea(taken).center());
    EXPECT_EQ((*window)->document().character().composition(), chosen);
    EXPECT_EQ(FramedCell(**window, Part::Head), chosen.Parts[Part::Head].Variant.left(2).toInt());
    EXPECT_EQ(FramedCell(**window, Part::Torso), chosen.Parts[Part::Torso].Variant.left(2).toInt());
    EXPECT_TRUE(IsFramed(view, taken));
    EXPECT_FALSE(IsFramed(view, 11));
    // Taking one back adds nothing to the party.
    EXPECT_EQ(view->images().size(), 12u);

    // Undo, from the party window in front.
    Press(Qt::Key_Z, party);
    EXPECT_EQ((*window)->document().character().composition(), made.back());
    EXPECT_TRUE(IsFramed(view, 11));
    EXPECT_FALSE(IsFramed(view, taken));
}

TEST_F(PartyWindowTest, ThePartyIsDrawnAgainFromTheLibraryAsItIsRead)
{
    Press(Qt::Key_R);
    const Composition made = (*window)->document().character().composition();
    QDialog* party = OpenParty();
    ASSERT_NE(party, nullptr);
    auto* view = party->findChild<ImageRow*>("partyView");
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(ShownColours(view, 0), ColoursOf(made));

    // The artist repaints the head the character wears.
    constexpr Rgb Repainted = 0x10C0F0;
    testing::WriteBmp(folder.PartFolder(Part::Head) + made.Parts[Part::Head].Variant, MakeImage(6, 6, Repainted));
    const std::set<Rgb> expected{Repainted, TorsoColours.at(made.Parts[Part::Torso].Variant)};
    EXPECT_TRUE(WaitUntil([&] { return ShownColours(view, 0) == expected; }));
}

} // namespace
} // namespace varnhold
