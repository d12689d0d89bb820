/*
 * Takes a library folder that may be unusable and ends with one the window can open, or with the
 * artist quitting. SettleLibraryFolder runs a loop: it inspects the folder, words what is wrong,
 * asks, acts on the answer and inspects again. The helpers before it supply the words and the
 * default question box. The folder and the last failure live in that loop alone, so nothing is
 * kept between calls.
 */
#include "window/LibraryQuestions.h"

#include "window/FileDialogs.h"

#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "platform/widgets/Application.h"
#include "strips/LibraryFolder.h"
#include "window/MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include <map>

namespace varnhold {
namespace {

QString AnswerText(LibraryAnswer answer)
{
    switch (answer) {
    case LibraryAnswer::ChooseFolder:
        return MainWindow::tr("&Choose a folder…");
    case LibraryAnswer::MakePartFolders:
        return MainWindow::tr("&Make the part folders");
    case LibraryAnswer::Quit:
        return MainWindow::tr("&Quit");
    }
    // Reached only by a value outside the enumerators; without a default label the compiler can
    // warn of one the switch leaves out.
    return {};
}

LibraryAnswer AskWithQuestionBox(QWidget* window, const QString& question, const std::vector<LibraryAnswer>& offered)
{
    // The path comes from a command line or a launcher anyone may have written: plain text.
    QMessageBox box(QMessageBox::Warning, ApplicationTitle, question, QMessageBox::NoButton, window);
    box.setTextFormat(Qt::PlainText);
    std::map<QAbstractButton*, LibraryAnswer> answers;
    for (LibraryAnswer answer : offered) {
        QPushButton* button = box.addButton(AnswerText(answer), answer == LibraryAnswer::Quit
                                                                    ? QMessageBox::RejectRole
                                                                    : QMessageBox::AcceptRole);
        answers[button] = answer;
        // The first answer offered is what Enter gives, so the caller's order matters: making the
        // part folders where that is offered, otherwise choosing a folder.
        if (answer == offered.front())
            box.setDefaultButton(button);
    }
    box.exec();
    // A box closed without one of these buttons, a null one included, counts as Quit.
    const auto chosen = answers.find(box.clickedButton());
    return chosen == answers.end() ? LibraryAnswer::Quit : chosen->second;
}

QString Question(LibraryFolderState state, const QString& folder)
{
    const QString shown = QDir::toNativeSeparators(QDir::cleanPath(folder));
    switch (state) {
    case LibraryFolderState::Missing:
        return MainWindow::tr("The library folder %1 does not exist.").arg(shown);
    case LibraryFolderState::NotAFolder:
        return MainWindow::tr("The library folder %1 is not a folder.").arg(shown);
    case LibraryFolderState::WithoutPartFolders:
        return MainWindow::tr("The library folder %1 holds none of the eleven part folders (Head, Torso, Arm left, "
                              "…). Varnhold can make them, empty, for you to fill.")
            .arg(shown);
    // SettleLibraryFolder returns on a usable folder before it words a question.
    case LibraryFolderState::Usable:
        break;
    }
    return {};
}

} // namespace

std::optional<QString> SettleLibraryFolder(QString folder, const MainWindowOptions& options)
{
    const auto ask = options.AskAboutLibrary ? options.AskAboutLibrary
                                             : decltype(options.AskAboutLibrary)(AskWithQuestionBox);
    const auto choose = options.ChooseFolder ? options.ChooseFolder : decltype(options.ChooseFolder)(AskForFolderWithDesktopDialog);
    // What went wrong with the artist's last answer, said above the next question.
    QString failure;
    for (;;) {
        // Looked at anew in each round, so that a folder just chosen or filled has to pass the
        // same test as the first one.
        const LibraryFolderState state = InspectLibraryFolder(folder);
        if (state == LibraryFolderState::Usable)
            return WithTrailingSeparator(QDir::cleanPath(folder));
        std::vector<LibraryAnswer> offered{LibraryAnswer::ChooseFolder, LibraryAnswer::Quit};
        if (state == LibraryFolderState::WithoutPartFolders)
            offered.insert(offered.begin(), LibraryAnswer::MakePartFolders);
        const QString question = Question(state, folder);
        switch (ask(nullptr, failure.isEmpty() ? question : failure + QStringLiteral("\n\n") + question, offered)) {
        case LibraryAnswer::Quit:
            return std::nullopt;
        case LibraryAnswer::MakePartFolders:
            try {
                MakePartFolders(folder);
                failure.clear();
            } catch (const Error& error) {
                // The folder stays the same, so the next round asks about whatever state the
                // attempt left, with this message above the question.
                failure = error.Message();
            }
            break;
        case LibraryAnswer::ChooseFolder: {
            // A folder that is gone starts the dialog where it would have been.
            const QFileInfo where(QDir::cleanPath(folder));
            // With /art/lib missing the dialog starts in /art. The path is cleaned first, because
            // absolutePath() of "/art/lib/" would be /art/lib itself.
            const QString start = where.isDir() ? where.absoluteFilePath() : where.absolutePath();
            const QString chosen = choose(nullptr, MainWindow::tr("Choose the library folder"), start);
            // Cleared even when the dialog is cancelled; an empty choice keeps the folder, and the
            // plain question comes back.
            failure.clear();
            if (!chosen.isEmpty())
                folder = chosen;
            break;
        }
        }
    }
}

} // namespace varnhold
