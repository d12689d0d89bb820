#include "WindowFixture.h"

#include "platform/core/Error.h"

#include <QMessageBox>
#include <QPainter>
#include <QPushButton>

#include <stdexcept>

namespace varnhold {
namespace {

using testing::ProgramFolderFixture;
using testing::RecordedErrors;
using testing::RunningWindow;

// Counts the key presses a control receives.
class KeyCounter : public QObject {
public:
    int Presses = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Q)
            ++Presses;
        return false;
    }
};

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
    for (const auto& keys : cases) {
        ProgramFolderFixture folder;
        RunningWindow window(folder.Path());
        for (QWidget* target : {static_cast<QWidget*>(window->DrawOrder_ListBox),
                                static_cast<QWidget*>(window->Button3), static_cast<QWidget*>(window.Window.get())}) {
            SCOPED_TRACE(std::string(keys.name) + " to " + target->metaObject()->className());
            window->show();
            KeyCounter counter;
            target->installEventFilter(&counter);
            QTest::keyClick(target, Qt::Key_Q, keys.modifiers);
            EXPECT_EQ(window->isVisible(), !keys.closes);
            // The key is not taken away from the control it was meant for.
            EXPECT_EQ(counter.Presses, 1);
        }
    }
}

TEST(Keys, ClosingReleasesPickersAndImages)
{
    ProgramFolderFixture folder;
    folder.AddVariants(1, {testing::MakeImage(3, 3, 0)});
    folder.SetBackground(testing::MakeImage(96, 96, 0x00FF00));
    RunningWindow window(folder.Path());
    QPointer<QScrollArea> panel = window->PickerPanels[1];
    QTest::keyClick(window->DrawOrder_ListBox, Qt::Key_Q, Qt::ControlModifier);

    EXPECT_TRUE(panel.isNull());
    for (int part = 1; part <= PartCount; ++part) {
        EXPECT_EQ(window->PickerPanels[part], nullptr);
        EXPECT_EQ(window->PickerSurfaces[part], nullptr);
        EXPECT_TRUE(window->Parts.Strips[part].IsEmpty());
    }
    EXPECT_TRUE(window->TileImage.IsEmpty());
    EXPECT_TRUE(window->BackgroundImage.IsEmpty());
}

// An error inside a handler ends that handler only; the artist reads its message and goes on.
TEST(ErrorBoundary, ErrorsInHandlersAreShownAndTheProgramGoesOn)
{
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
        PaintBox box;
        box.resize(10, 10);
        int presses = 0;
        box.SetOnMouseDown([&](Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&) {
            if (++presses == 1)
                error.raise();
        });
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
    PaintBox box;
    box.resize(10, 10);
    int paints = 0;
    box.SetOnPaint([&](QPainter& painter, const QRect& exposed) {
        if (++paints == 1)
            throw Error(QStringLiteral("Bitmap image is not valid"));
        painter.fillRect(exposed, Qt::blue);
    });
    box.grab();
    QCoreApplication::processEvents();
    ASSERT_EQ(errors.Messages, std::vector<QString>({"Bitmap image is not valid"}));
    EXPECT_EQ(box.grab().toImage().pixel(5, 5) & 0xFFFFFF, 0x0000FFu);
}

TEST(ErrorBoundary, TheBoxHasAnErrorIconOkAndTheApplicationsTitle)
{
    PaintBox box;
    box.resize(10, 10);
    box.SetOnMouseDown([](Qt::MouseButton, Qt::KeyboardModifiers, const QPoint&) {
        throw Error(QStringLiteral("Stream write error"));
    });
    box.show();

    int shown = 0;
    QTimer closer;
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
    QTest::qWait(50);
    closer.stop();
    EXPECT_EQ(shown, 1);
}

} // namespace
} // namespace varnhold

namespace varnhold::testing {
namespace {

TEST(Keys, TheFirstArrowKeyInTheDrawOrderListSelectsTheRowUnderTheCursor)
{
    ProgramFolderFixture folder;
    RunningWindow window(folder.Path());
    window->show();
    QListWidget& list = *window->DrawOrder_ListBox;
    list.setFocus();
    // Qt puts the cursor on the first row, unselected, when the list takes the focus.
    list.setCurrentRow(0, QItemSelectionModel::NoUpdate);
    ASSERT_TRUE(list.selectedItems().isEmpty());

    QTest::keyClick(&list, Qt::Key_Down);
    ASSERT_EQ(list.selectedItems().size(), 1);
    EXPECT_EQ(list.selectedItems().constFirst()->text(), "Cloak");

    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.selectedItems().constFirst()->text(), "Robe");
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.selectedItems().constFirst()->text(), "Cloak");

    list.clearSelection();
    list.setCurrentRow(10, QItemSelectionModel::NoUpdate);
    QTest::keyClick(&list, Qt::Key_Up);
    EXPECT_EQ(list.selectedItems().constFirst()->text(), "Head");
}

} // namespace
} // namespace varnhold::testing
