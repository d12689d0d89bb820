/*
 * Drives the window and its error handling with synthetic keys, clicks and paints, then checks
 * what a user would see. The key tests run against a window opened on a temporary library folder,
 * while the error tests use a bare widget whose handlers throw on demand. Errors travel from a
 * handler through RunHandler to the application's presenter, which shows them only after the event
 * is over, so the tests let the event loop run before they look. Where a real message box appears,
 * a repeating timer reads and dismisses it, because the box holds up the code that opened it.
 */
#include "WindowFixture.h"

#include "platform/core/Error.h"
#include "platform/widgets/MessageBoxes.h"

#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <stdexcept>

namespace varnhold {
namespace {

using testing::Button;
using testing::Control;
using testing::DrawOrderListOf;
using testing::LibraryFolderFixture;
using testing::RecordedErrors;
using testing::RunningWindow;

TEST(Keys, CtrlQClosesTheWindowWhateverHasTheFocus)
{
    const struct {
        const char* name;
        Qt::KeyboardModifiers modifiers;
        bool closes;
    } cases[] = {
        {"Ctrl+Q", Qt::ControlModifier, true},
        {"Ctrl+Shift+Q", Qt::ControlModifier | Qt::ShiftModifier, true},
        {"Ctrl+Alt+Q", Qt::ControlModifier | Qt::AltModifier, true},
        {"Q", Qt::NoModifier, false},
        {"Shift+Q", Qt::ShiftModifier, false},
        {"Alt+Q", Qt::AltModifier, false},
    };
    // The window is built anew for each key combination but shared by the three focus targets.
    for (const auto& keys : cases) {
        LibraryFolderFixture folder;
        RunningWindow window(folder.Path());
        for (const char* focus : {"drawOrderList", "nudgeDownButton", "exportTileButton"}) {
            SCOPED_TRACE(std::string(keys.name) + " with the focus on " + focus);
            // The previous round may have closed the window. Closing only hides it here, so the
            // same object can be shown again.
            window->show();
            window->activateWindow();
            // Keyboard focus takes effect only in an active window, so setFocus below would prove
            // nothing without this wait.
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.Window.get()));
            QWidget* target = Control(*window, focus);
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Q, keys.modifiers);
            EXPECT_EQ(window->isVisible(), !keys.closes);
        }
    }
}

TEST(Keys, ClosingReleasesTheImages)
{
    LibraryFolderFixture folder;
    folder.AddVariants(Part::Head, {testing::MakeImage(3, 3, 0)});
    folder.SetBackground(testing::MakeImage(96, 96, 0x00FF00));
    RunningWindow window(folder.Path());
    // Shows that the strip was loaded, since the emptiness checks after closing would otherwise
    // pass with nothing ever released.
    ASSERT_FALSE(window->document().library().strips()[Part::Head].Pixels.IsEmpty());
    QTest::keyClick(DrawOrderListOf(*window), Qt::Key_Q, Qt::ControlModifier);

    EXPECT_FALSE(window->isVisible());
    for (Part part : AllParts)
        EXPECT_TRUE(window->document().library().strips()[part].Pixels.IsEmpty());
    EXPECT_TRUE(window->document().character().tile().IsEmpty());
    EXPECT_TRUE(window->document().library().sceneBackground().IsEmpty());
}

// A control whose handlers fail as the test says, run the way the window runs its handlers.
class FailingControl : public QWidget {
public:
    // Either handler may be left empty; the event then does nothing.
    std::function<void()> OnPress;
    std::function<void(QPainter&, const QRect&)> OnPaint;

protected:
    void mousePressEvent(QMouseEvent*) override
    {
        if (OnPress)
            RunHandler(OnPress);
    }
    void paintEvent(QPaintEvent* event) override
    {
        // The painter lives outside the handler, so an error thrown by OnPaint unwinds the lambda
        // but leaves the painter to end normally with paintEvent.
        QPainter painter(this);
        if (OnPaint)
            RunHandler([&] { OnPaint(painter, event->rect()); });
    }
};

// An error inside a handler ends that handler only; the artist reads its message and goes on.
TEST(ErrorBoundary, ErrorsInHandlersAreShownAndTheProgramGoesOn)
{
    // One case per kind of exception: the box text is the message given to Error, without its
    // separate path argument, or the what() text of a standard exception.
    const struct {
        const char* name;
        std::function<void()> raise;
        QString message;
    } cases[] = {
        {"Error", [] { throw Error(QStringLiteral("Cannot create file /x/y.bmp"), "/x/y.bmp"); },
         "Cannot create file /x/y.bmp"},
        {"std::exception", [] { throw std::runtime_error("part number 12 is not 1 to 11"); },
         "part number 12 is not 1 to 11"},
    };
    for (const auto& error : cases) {
        SCOPED_TRACE(error.name);
        RecordedErrors errors;
        FailingControl box;
        box.resize(10, 10);
        int presses = 0;
        box.OnPress = [&] {
            // The count rises before the throw, so the failing press is counted too: two clicks
            // give presses == 2 but one message.
            if (++presses == 1)
                error.raise();
        };
        box.show();
        QTest::mouseClick(&box, Qt::LeftButton);
        // Shown once the press is over, not from inside it.
        QCoreApplication::processEvents();
        ASSERT_EQ(errors.Messages.size(), 1u);
        EXPECT_EQ(errors.Messages.front(), error.message);

        // The next event is handled as usual.
        QTest::mouseClick(&box, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(presses, 2);
        EXPECT_EQ(errors.Messages.size(), 1u);
    }
}

TEST(ErrorBoundary, AnErrorWhilePaintingIsShownOnceAndPaintingGoesOn)
{
    RecordedErrors errors;
    FailingControl box;
    box.resize(10, 10);
    int paints = 0;
    box.OnPaint = [&](QPainter& painter, const QRect& exposed) {
        if (++paints == 1)
            throw Error(QStringLiteral("Bitmap image is not valid"));
        painter.fillRect(exposed, Qt::blue);
    };
    // Grabbing renders the widget at once, without showing it. This is paint 1, the one that
    // throws.
    box.grab();
    QCoreApplication::processEvents();
    ASSERT_EQ(errors.Messages, std::vector<QString>({"Bitmap image is not valid"}));
    // The second grab is paint 2, which fills the widget with blue. The mask drops the alpha byte,
    // so 0xFF0000FF compares as 0x0000FF.
    EXPECT_EQ(box.grab().toImage().pixel(5, 5) & 0xFFFFFF, 0x0000FFu);
}

TEST(ErrorBoundary, TheBoxHasAnErrorIconOkAndTheApplicationsTitle)
{
    // The real box, which the test program otherwise replaces by a failure.
    auto& application = *static_cast<Application*>(QCoreApplication::instance());
    // The former presenter is kept and put back at the end, because the application outlives this
    // test and later tests rely on it.
    Application::ErrorPresenter replaced =
        application.SetErrorPresenter([](const QString& message) { ShowErrorBox(QApplication::activeWindow(), message); });
    FailingControl box;
    box.resize(10, 10);
    box.OnPress = [] { throw Error(QStringLiteral("Stream write error")); };
    box.show();

    int shown = 0;
    QTimer closer;
    // Ticks inside the box's own event loop. A tick that finds no message box does nothing.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++shown;
            EXPECT_EQ(message->icon(), QMessageBox::Critical);
            EXPECT_EQ(message->windowTitle(), QStringLiteral("Varnhold"));
            EXPECT_EQ(message->text(), QStringLiteral("Stream write error"));
            EXPECT_EQ(message->standardButtons(), QMessageBox::Ok);
            message->button(QMessageBox::Ok)->click();
        }
    });
    closer.start(5);
    QTest::mouseClick(&box, Qt::LeftButton);
    // The box opens after the press is over, so mouseClick may return before it appears. Waiting
    // for it to be gone as well keeps the timer alive until the box is dismissed.
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown > 0 && !QApplication::activeModalWidget(); }, 10000));
    closer.stop();
    application.SetErrorPresenter(std::move(replaced));
    EXPECT_EQ(shown, 1);
}

// A message names files, and a file's name may hold anything: markup shows as the text it is,
// a control character as its escape, and the message's own lines stay lines.
TEST(ErrorBoundary, NamesInABoxShowAsTextWhateverTheyHold)
{
    const QString name = QStringLiteral("/art/<b>bold</b>\x1B[2J\tsecond.bmp");
    // Holds copies, because the boxes are gone by the time the values are checked.
    struct Seen {
        QString Text;
        QString Details;
        Qt::TextFormat Format;
    };
    std::vector<Seen> seen;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* message = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            seen.push_back({message->text(), message->detailedText(), message->textFormat()});
            message->button(QMessageBox::Ok)->click();
        }
    });
    closer.start(5);
    // Each call returns only once its box is dismissed, so the timer must already be running and
    // the entries in seen follow the order of the calls.
    ShowErrorBox(nullptr, "Stream write error\n" + name + ": No space left on device");
    ShowWarningBox(nullptr, "Some files could not be read:\n" + name, "Every file:\n" + name + "\n" + name);
    closer.stop();

    // The doubled backslashes stand for single ones: byte 0x1B is expected as the four characters
    // \x1B and the tab as \t, while the tags stay as typed.
    const QString shown = QStringLiteral("/art/<b>bold</b>\\x1B[2J\\tsecond.bmp");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].Text, "Stream write error\n" + shown + ": No space left on device");
    EXPECT_EQ(seen[0].Format, Qt::PlainText);
    EXPECT_EQ(seen[1].Text, "Some files could not be read:\n" + shown);
    EXPECT_EQ(seen[1].Details, "Every file:\n" + shown + "\n" + shown);
    EXPECT_EQ(seen[1].Format, Qt::PlainText);
}

} // namespace
} // namespace varnhold

namespace varnhold::testing {
namespace {

TEST(Keys, TheFirstArrowKeyInTheDrawOrderListSelectsTheRowUnderTheCursor)
{
    LibraryFolderFixture folder;
    RunningWindow window(folder.Path());
    window->show();
    DrawOrderList& list = *DrawOrderListOf(*window);
    list.setFocus();
    // Qt puts the cursor on the first row, unselected, when the list takes the focus.
    list.selectionModel()->setCurrentIndex(list.model()->index(0, 0), QItemSelectionModel::NoUpdate);
    ASSERT_TRUE(list.selectionModel()->selectedIndexes().isEmpty());

    // With nothing selected, the key selects the cursor's own row 0 instead of moving to row 1;
    // the next press moves on as usual.
    QTest::keyClick(&list, Qt::Key_Down);
    ASSERT_EQ(list.selectionModel()->selectedIndexes().size(), 1);
    EXPECT_EQ(SelectedRowText(*window), "Cloak");

    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(SelectedRowText(*window), "Robe");
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(SelectedRowText(*window), "Cloak");

    list.clearSelection();
    // The same rule upwards: the cursor is on row 10 with no selection, so Up must select row 10
    // and not row 9.
    list.selectionModel()->setCurrentIndex(list.model()->index(10, 0), QItemSelectionModel::NoUpdate);
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(SelectedRowText(*window), "Head");
}

} // namespace
} // namespace varnhold::testing
