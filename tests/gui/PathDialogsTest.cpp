#include "WindowFixture.h"

#include "window/CastDialog.h"
#include "window/CharacterExportDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace varnhold {
namespace {

// A dialog that writes where the artist types, asked with an empty path: what it answered.
struct PathDialog {
    const char* Name;
    // The label whose buddy is the path's line, and what OK says.
    QString PathLabel;
    QString OkText;
    // Opens the dialog, waits for its answer and returns the path it answered with, or "(cancelled)".
    std::function<QString(QWidget* parent)> Ask;
};

const PathDialog PathDialogs[] = {
    {"cast", "&Folder:", "&Make cast",
     [](QWidget* parent) {
         const std::optional<CastRequest> request = AskWithCastDialog(parent, CastRequest{});
         return request ? request->Folder : QStringLiteral("(cancelled)");
     }},
    {"character export", "&Sheet:", "&Export",
     [](QWidget* parent) {
         const std::optional<CharacterExportRequest> request = AskWithCharacterExportDialog(parent, {});
         return request ? request->Sheet : QStringLiteral("(cancelled)");
     }},
};

// OK stays disabled while the path is empty or blank, for there is nowhere to write, and is
// enabled once a path is typed; the path comes back without the spaces around it.
TEST(PathDialogs, OkWaitsForAPath)
{
    for (const PathDialog& row : PathDialogs) {
        QWidget parent;
        bool answered = false;
        const QString answeredWith = testing::AnswerModal([&](QWidget* modal) {
            QLineEdit* path = nullptr;
            for (QLabel* label : modal->findChildren<QLabel*>())
                if (label->text() == row.PathLabel)
                    path = qobject_cast<QLineEdit*>(label->buddy());
            auto* buttons = modal->findChild<QDialogButtonBox*>();
            if (!path || !buttons) {
                ADD_FAILURE() << row.Name << ": no path line or no buttons";
                modal->close();
                return;
            }
            QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
            EXPECT_EQ(ok->text(), row.OkText) << row.Name;
            EXPECT_FALSE(ok->isEnabled()) << row.Name << ": empty";
            QTest::keyClicks(path, "   ");
            EXPECT_FALSE(ok->isEnabled()) << row.Name << ": blank";
            QTest::keyClicks(path, "/tmp/out ");
            EXPECT_TRUE(ok->isEnabled()) << row.Name << ": typed";
            QTest::mouseClick(ok, Qt::LeftButton);
        }, answered, [&] { return row.Ask(&parent); });
        EXPECT_TRUE(answered) << row.Name;
        EXPECT_EQ(answeredWith, "/tmp/out") << row.Name;
    }
}

} // namespace
} // namespace varnhold
