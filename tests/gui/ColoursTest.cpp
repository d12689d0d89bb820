/*
 * Opens the window under a pretended light or dark desktop and measures the contrast between the
 * text colours and grounds its widgets report. DesktopTheme sets the desktop's palette before the
 * window is built and puts the old one back after the window is gone, so it must be declared
 * first. TextsOf then walks the widgets and gives one entry for each pair of colours, which the
 * parameterised test holds against ReadableContrast. A last test checks that the choice of colours
 * survives from one window to the next through a settings file.
 */
#include "WindowFixture.h"

#include "platform/widgets/Application.h"
#include "window/PickerColumn.h"
#include "window/VariantPicker.h"
#include "window/core/WindowColours.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QStyle>
#include <QStyleFactory>

#include <memory>

namespace varnhold {
namespace {

using testing::LibraryFolderFixture;
using testing::RunningWindow;

// The dark palette Fusion is given on a dark desktop.
QPalette FusionDark()
{
    QPalette dark(QColor(0x353535), QColor(0x353535));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2A2A2A));
    dark.setColor(QPalette::AlternateBase, QColor(0x424242));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x353535));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::BrightText, Qt::red);
    dark.setColor(QPalette::Highlight, QColor(0x2A82DA));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    dark.setColor(QPalette::ToolTipBase, QColor(0x353535));
    dark.setColor(QPalette::ToolTipText, Qt::white);
    return dark;
}

// Stands in for a desktop of the theme given for as long as it lives.
class DesktopTheme {
public:
    // The test program must run on the project's own Application: with another QApplication the
    // cast gives null, and there would be nothing to refer to.
    explicit DesktopTheme(const QPalette& palette)
        : application_(*dynamic_cast<Application*>(QCoreApplication::instance())),
          before_(application_.DesktopPalette())
    {
        application_.SetDesktopPalette(palette);
    }
    ~DesktopTheme()
    {
        application_.SetDesktopPalette(before_);
        // The application's current palette is set back as well as the desktop's, so that colours
        // applied during a test do not reach the next one.
        QApplication::setPalette(before_);
    }

private:
    // Declared before before_, whose initializer asks it for the palette: members are initialized
    // in the order they are declared.
    Application& application_;
    QPalette before_;
};

// Every widget of the window that shows text, with the colours it draws that text in and on.
struct TextOnGround {
    QString Widget;
    double Contrast;
};

std::vector<TextOnGround> TextsOf(QWidget* window)
{
    std::vector<TextOnGround> texts;
    // findChildren gives descendants and not the window itself, which is added by hand because its
    // own pair of colours is measured too.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets << window;
    for (QWidget* widget : widgets) {
        // Greyed-out controls say by their greying that they cannot act now.
        if ((!widget->isVisibleTo(window) && widget != window) || !widget->isEnabled())
            continue;
        const bool showsText = qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget)
                               || qobject_cast<QGroupBox*>(widget) || qobject_cast<QComboBox*>(widget)
                               || qobject_cast<QListView*>(widget) || widget == window;
        if (!showsText)
            continue;
        const QPalette& colours = widget->palette();
        const QString name = QString::fromLatin1(widget->metaObject()->className()) + QLatin1Char(' ')
                             + widget->objectName();
        // The roles are asked of the widget, not assumed, so one that draws its text in another
        // role is measured by the colours it uses.
        texts.push_back({name, ContrastRatio(colours.color(widget->foregroundRole()), colours.color(widget->backgroundRole()))});
        // A list or combo box draws its selected row in a second pair of colours, which can be
        // unreadable where the first is fine.
        if (qobject_cast<QListView*>(widget) || qobject_cast<QComboBox*>(widget))
            texts.push_back({name + " (selected)", ContrastRatio(colours.color(QPalette::HighlightedText),
                                                                colours.color(QPalette::Highlight))});
        // A combo box takes both branches and so gives three entries: plain, selected and button.
        if (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget))
            texts.push_back({name + " (button)", ContrastRatio(colours.color(QPalette::ButtonText),
                                                              colours.color(QPalette::Button))});
    }
    return texts;
}

// The palette Fusion gives on a light desktop.
QPalette FusionLight()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    return fusion->standardPalette();
}

struct Theme {
    const char* Name;
    // Made when the test runs, not when the tests are listed: a style made then would outlive
    // the application.
    QPalette (*Desktop)();
    // The artist's choice in View → Colours; none for the default.
    std::optional<WindowColours> Chosen;
    // The window's ground the theme gives.
    QRgb Ground;
};

// GoogleTest finds this by the type's namespace and prints the theme's name in a failure, where it
// would otherwise print the bytes of the struct.
void PrintTo(const Theme& theme, std::ostream* out)
{
    *out << theme.Name;
}

class WindowColoursOn : public ::testing::TestWithParam<Theme> {};

TEST_P(WindowColoursOn, EveryTextReadsOnItsGroundAndDialogsShareTheWindowsColours)
{
    const Theme& theme = GetParam();
    DesktopTheme desktop(theme.Desktop());
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {testing::MakeImage(4, 4, 0x884422)});
    RunningWindow window(folder.Path());
    if (theme.Chosen)
        window->showColours(*theme.Chosen);
    window->show();
    // Queued events are delivered before the colours are read, so that pending changes of palette
    // have reached the widgets.
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.Window.get()));

    // rgb() sets the alpha byte, so it is masked off: 0xFFAAAAAA becomes 0xAAAAAA, the form in
    // which Ground is written.
    EXPECT_EQ(window->palette().color(QPalette::Window).rgb() & 0xFFFFFF, theme.Ground)
        << std::hex << QApplication::palette().color(QPalette::Window).rgb() << " desktop "
        << theme.Desktop().color(QPalette::Window).rgb();
    for (const TextOnGround& text : TextsOf(window.Window.get()))
        EXPECT_GE(text.Contrast, ReadableContrast) << theme.Name << ": " << text.Widget.toStdString();
    // The problem marks are red on any ground, and readable.
    EXPECT_GE(ContrastRatio(window->problemMark(Part::Head)->palette().color(QPalette::WindowText),
                            window->palette().color(QPalette::Window)),
              ReadableContrast);

    // A picker with the keyboard tells it by its part's name, readable too.
    auto* pickers = dynamic_cast<PickerColumn*>(window->pickerColumn());
    ASSERT_NE(pickers, nullptr);
    // The event is sent straight to the picker, so the check does not depend on the desktop giving
    // the window the keyboard.
    QFocusEvent focused(QEvent::FocusIn);
    QCoreApplication::sendEvent(window->picker(Part::Head), &focused);
    const QLabel* name = pickers->nameLabel(Part::Head);
    EXPECT_GE(ContrastRatio(name->palette().color(QPalette::WindowText), window->palette().color(QPalette::Window)),
              ReadableContrast)
        << theme.Name << ": the focused picker's name";
    EXPECT_NE(name->palette().color(QPalette::WindowText), window->palette().color(QPalette::WindowText));

    // A dialog the window opens is the window's colour.
    QMessageBox box(QMessageBox::Information, "Varnhold", "A dialog", QMessageBox::Ok, window.Window.get());
    EXPECT_EQ(box.palette().color(QPalette::Window), window->palette().color(QPalette::Window));
    EXPECT_EQ(box.palette().color(QPalette::WindowText), window->palette().color(QPalette::WindowText));
}

// With nothing chosen the ground follows the desktop: 0xAAAAAA on the light one, the dark
// palette's own 0x353535 on the dark one. The other two rows choose against that default.
INSTANTIATE_TEST_SUITE_P(
    Themes, WindowColoursOn,
    ::testing::Values(Theme{"Classic on Fusion light", FusionLight, {}, 0xAAAAAA},
                      Theme{"Desktop on Fusion light", FusionLight, WindowColours::Desktop, 0xEFEFEF},
                      Theme{"Fusion dark by itself", FusionDark, {}, 0x353535},
                      Theme{"Classic chosen on Fusion dark", FusionDark, WindowColours::Classic, 0xAAAAAA}),
    [](const ::testing::TestParamInfo<Theme>& info) {
        // GoogleTest takes only letters, digits and underscores here, so "Fusion dark by itself"
        // becomes "Fusion_dark_by_itself". The cast is needed because isalnum is undefined for
        // negative values.
        std::string name = info.param.Name;
        for (char& c : name)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(WindowColours, TheChoiceIsKeptBetweenRuns)
{
    LibraryFolderFixture folder;
    // Lives outside the inner block, so both windows read the same file; the first window is
    // destroyed at the end of that block, before the second opens.
    testing::SettingsFixture settings;
    {
        RunningWindow window(folder.Path(), testing::WindowSetup{.SettingsFile = settings.File()});
        QMenu* colours = window->findChild<QMenu*>("coloursMenu");
        ASSERT_NE(colours, nullptr);
        ASSERT_EQ(colours->actions().size(), 2);
        EXPECT_TRUE(colours->actions()[0]->isChecked()) << "Classic on a light desktop";
        // Entry 0 is Classic and entry 1 is Desktop; trigger() does what a click on the entry
        // would.
        colours->actions()[1]->trigger();
        EXPECT_EQ(window->colours(), WindowColours::Desktop);
    }
    RunningWindow again(folder.Path(), testing::WindowSetup{.SettingsFile = settings.File()});
    EXPECT_EQ(again->colours(), WindowColours::Desktop);
    EXPECT_TRUE(again->findChild<QMenu*>("coloursMenu")->actions()[1]->isChecked());
    again->showColours(WindowColours::Classic);
}

} // namespace
} // namespace varnhold
