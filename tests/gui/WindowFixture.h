#pragma once

#include "catalogue/Catalogue.h"
#include "document/Document.h"
#include "platform/widgets/Application.h"
#include "support/Fixtures.h"
#include "window/CharacterExportDialog.h"
#include "window/DrawOrderList.h"
#include "window/MainWindow.h"
#include "window/VariantPicker.h"

#include <QApplication>
#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace varnhold::testing {

// A library folder for one test: the part folders it is given, and nothing the artist owns.
class LibraryFolderFixture {
public:
    // Every part folder, empty, as a fresh installation without variants has them.
    LibraryFolderFixture()
    {
        for (Part part : AllParts)
            folder_.MakeFolder(PartName(part));
    }

    QString Path() const { return folder_.Path(); }
    QString File(const QString& name) const { return folder_.File(name); }
    QString PartFolder(Part part) const { return folder_.Path() + PartName(part) + QLatin1Char('/'); }

    // Writes the variants into the part's folder as "01.bmp", "02.bmp", … in that order.
    void AddVariants(Part part, const std::vector<Image>& variants)
    {
        for (std::size_t i = 0; i < variants.size(); ++i)
            WriteBmp(PartFolder(part) + QStringLiteral("%1.bmp").arg(i + 1, 2, 10, QLatin1Char('0')), variants[i]);
    }
    void RemovePartFolder(Part part) { QDir(PartFolder(part)).removeRecursively(); }
    void SetBackground(const Image& background) { WriteBmp(File(QStringLiteral("Background.bmp")), background); }

private:
    TempFolder folder_;
};

// The settings a window keeps between runs, in a file of the test's own: never the artist's.
class SettingsFixture {
public:
    QString File() const { return folder_.File(QStringLiteral("varnhold.conf")); }

private:
    TempFolder folder_;
};

// How a test's window is set up beyond its library.
struct WindowSetup {
    QRect ScreenArea = QRect(0, 0, 1920, 1080);
    std::chrono::milliseconds QuietPeriod{250};
    // Where the window keeps what it remembers between runs; a file of the window's own when empty.
    QString SettingsFile;
    // The test answers the file dialogs through FileAnswers instead of Qt's own dialog.
    bool AnswersFileDialogs = false;
    // Where the window keeps its character for recovery; a folder of the window's own when empty.
    QString RecoveryFolder;
    // The folders are opened by the desktop's own means, as the program opens them, not by the test.
    bool OpensFoldersOnTheDesktop = false;
    // How the start answers when it offers a character left for recovery, one per question.
    std::vector<RestoreChoice> RestoreAnswers;
};

// The real window over a fixture folder, shown offscreen, with what it reports recorded.
struct RunningWindow {
    // What the start-up box would have said, and what its details would have held.
    std::vector<QString> Reports;
    std::vector<QString> ReportDetails;
    std::vector<QString> OpenedFolders;
    // Whether a file manager can be started; what the messages said when none could.
    bool FileManagerStarts = true;
    std::vector<QString> Notices;
    // Stands in for the editor a variant opens in: the program and the file it was asked to open.
    std::function<bool(const QString& program, const QString& file)> OpenInEditor;
    std::vector<QString> NoticeDetails;
    // The question asked before a changed character is closed or replaced: what it named, and
    // the answers to give, one per question; Discard when there is none left.
    std::vector<QString> AskedToSave;
    std::vector<SaveChoice> SaveAnswers;
    // Whether each of those questions said the tile was exported but the character not saved.
    std::vector<bool> AskedAfterExport;
    // What the artist was asked before a tile was exported, and what they answer.
    std::vector<QString> ExportQuestions;
    bool ExportAnswer = false;
    // With AnswersFileDialogs: what each file dialog was asked, and the paths to answer, one per
    // dialog; cancelled when there is none left.
    std::vector<SaveFileRequest> FileRequests;
    std::vector<QString> FileAnswers;
    // What the artist was told when a save or an export failed, the button that offered another
    // file, and whether they press it.
    std::vector<QString> FailedWrites;
    std::vector<QString> FailedWriteButtons;
    bool ChoosesAnotherFile = false;
    // Run as the artist is told, before they answer: they may make room on the disk meanwhile.
    std::function<void()> WhileToldOfFailedWrite;
    // What the artist was told before a tile of an animated library was exported, and the answer.
    std::vector<QString> FrameQuestions;
    FrameExportChoice FrameAnswer = FrameExportChoice::Frame;
    // What the artist was asked before files were replaced, and what they answer.
    std::vector<QString> Questions;
    bool ReplaceAnswer = false;
    // What File → Export character… proposed each time, and the answer; cancelled when none.
    std::vector<CharacterExportRequest> CharacterExportsAsked;
    std::optional<CharacterExportRequest> CharacterExportAnswer;
    // What the start asked about a character left for recovery, and the answers, one per question;
    // Later when there is none left.
    std::vector<QString> RestoreQuestions;
    std::vector<RestoreChoice> RestoreAnswers;
    // The folders File → Open library… is answered with, one per question; cancelled when none is left.
    std::vector<QString> FolderAnswers;
    // What the artist was asked before the window switched to a composition's own library, and
    // the answer.
    std::vector<QString> SwitchQuestions;
    bool SwitchAnswer = false;
    // The library folders windows were opened on in the place of the one before, oldest first.
    std::vector<QString> OtherLibraries;
    SettingsFixture Settings;
    TempFolder Recovery;
    std::unique_ptr<MainWindow> Window;

    explicit RunningWindow(const QString& libraryFolder, const QRect& screenArea = QRect(0, 0, 1920, 1080),
                           std::chrono::milliseconds quietPeriod = std::chrono::milliseconds(250))
        : RunningWindow(libraryFolder, WindowSetup{screenArea, quietPeriod})
    {
    }

    RunningWindow(const QString& libraryFolder, const WindowSetup& setup) : RestoreAnswers(setup.RestoreAnswers)
    {
        MainWindowOptions options;
        options.LibraryFolder = libraryFolder;
        options.ScreenArea = setup.ScreenArea;
        options.QuietPeriod = setup.QuietPeriod;
        options.SettingsFile = setup.SettingsFile.isEmpty() ? Settings.File() : setup.SettingsFile;
        options.RecoveryFolder = setup.RecoveryFolder.isEmpty() ? Recovery.Path() : setup.RecoveryFolder;
        options.AskToRestore = [this](QWidget*, const QString& question) {
            RestoreQuestions.push_back(question);
            if (RestoreAnswers.empty())
                return RestoreChoice::Later;
            const RestoreChoice answer = RestoreAnswers.front();
            RestoreAnswers.erase(RestoreAnswers.begin());
            return answer;
        };
        if (!setup.OpensFoldersOnTheDesktop)
            options.OpenFolder = [this](const QString& folder) {
                OpenedFolders.push_back(folder);
                return FileManagerStarts;
            };
        // Never the artist's own editor: a test that opens a variant says what stands in for it.
        options.OpenInEditor = [this](const QString& program, const QString& file) {
            return OpenInEditor ? OpenInEditor(program, file) : false;
        };
        options.ReportStartupProblems = [this](QWidget*, const QString& summary, const QString& details) {
            Reports.push_back(summary);
            ReportDetails.push_back(details);
        };
        options.ShowNotice = [this](QWidget*, const QString& summary, const QString& details) {
            Notices.push_back(summary);
            NoticeDetails.push_back(details);
        };
        options.AskToSave = [this](QWidget*, const SaveQuestion& question) {
            AskedAfterExport.push_back(question.TileExported);
            return Answer(AskedToSave, SaveAnswers, question.CompositionName);
        };
        options.ConfirmExport = [this](QWidget*, const QString& question) {
            ExportQuestions.push_back(question);
            return ExportAnswer;
        };
        options.ChooseFolder = [this](QWidget*, const QString&, const QString&) {
            if (FolderAnswers.empty())
                return QString();
            const QString folder = FolderAnswers.front();
            FolderAnswers.erase(FolderAnswers.begin());
            return folder;
        };
        options.ConfirmSwitchLibrary = [this](QWidget*, const QString& question) {
            SwitchQuestions.push_back(question);
            return SwitchAnswer;
        };
        // The window that takes the old one's place is made once the old one's handler is done.
        options.OpenOtherLibrary = [this](const MainWindowOptions& next) {
            OtherLibraries.push_back(next.LibraryFolder);
            QTimer::singleShot(0, QCoreApplication::instance(), [this, next] {
                Window = std::make_unique<MainWindow>(next);
                Window->show();
                QCoreApplication::processEvents();
            });
        };
        options.AskAfterFailedWrite = [this](QWidget*, const QString& message, const QString& choose) {
            FailedWrites.push_back(message);
            FailedWriteButtons.push_back(choose);
            if (WhileToldOfFailedWrite)
                WhileToldOfFailedWrite();
            return ChoosesAnotherFile;
        };
        options.AskAboutFrameExport = [this](QWidget*, const QString& question) {
            FrameQuestions.push_back(question);
            return FrameAnswer;
        };
        options.ConfirmReplace = [this](QWidget*, const QString& question) {
            Questions.push_back(question);
            return ReplaceAnswer;
        };
        options.AskForCharacterExport = [this](QWidget*, const CharacterExportRequest& proposed) {
            CharacterExportsAsked.push_back(proposed);
            return CharacterExportAnswer;
        };
        if (setup.AnswersFileDialogs) {
            const auto answer = [this](QWidget*, const SaveFileRequest& request) {
                FileRequests.push_back(request);
                if (FileAnswers.empty())
                    return QString();
                const QString path = FileAnswers.front();
                FileAnswers.erase(FileAnswers.begin());
                return path;
            };
            options.ChooseSaveFile = answer;
            options.ChooseOpenFile = answer;
        }
        Window = std::make_unique<MainWindow>(std::move(options));
        Window->show();
        // Lets the window's first events (the start-up report among them) run.
        QCoreApplication::processEvents();
    }

    // Waits until a window on the library folder has taken the place of the one before.
    bool WaitForLibrary(const QString& folder) const
    {
        return QTest::qWaitFor([&] { return Window->document().library().libraryFolder() == folder && !Window->document().library().isReadingLibrary(); }, 30000);
    }

    MainWindow& operator*() const { return *Window; }
    MainWindow* operator->() const { return Window.get(); }

    // Records the question and gives the next answer.
    static SaveChoice Answer(std::vector<QString>& asked, std::vector<SaveChoice>& answers, const QString& name)
    {
        asked.push_back(name);
        if (answers.empty())
            return SaveChoice::Discard;
        const SaveChoice answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }
};

// One of the window's controls, found by its name as the artist would find it by its place.
template <typename Widget = QWidget>
Widget* Control(const MainWindow& window, const char* name)
{
    auto* control = window.findChild<Widget*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// Runs ask, which opens a modal dialog and waits for it, and hands answer that dialog once it is
// up; answer must close it. Returns what ask returns; answered says whether a dialog came up.
template <typename Ask>
auto AnswerModal(const std::function<void(QWidget* modal)>& answer, bool& answered, Ask ask)
{
    answered = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || answered)
            return;
        answered = true;
        answer(modal);
    });
    poll.start(10);
    auto result = ask();
    poll.stop();
    return result;
}

inline QPushButton* Button(const MainWindow& window, const char* name)
{
    return Control<QPushButton>(window, name);
}

inline DrawOrderList* DrawOrderListOf(const MainWindow& window)
{
    return Control<DrawOrderList>(window, "drawOrderList");
}

// The cell the part's picker frames.
inline int FramedCell(const MainWindow& window, Part part)
{
    return window.picker(part)->picked();
}

// Clicks a picker at surface coordinate x, as the artist would.
inline void ClickPicker(MainWindow& window, Part part, int x)
{
    QTest::mouseClick(window.picker(part), Qt::LeftButton, Qt::NoModifier, QPoint(x, 1));
}

// Clicks cell `cell` of the part's picker in its middle, wherever the picker shows it.
inline void PickVariant(MainWindow& window, Part part, int cell)
{
    ClickPicker(window, part, window.picker(part)->cellRect(cell).center().x());
}

inline QStringList ListRows(const MainWindow& window)
{
    QStringList rows;
    const QAbstractItemModel* model = DrawOrderListOf(window)->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString();
    return rows;
}

// The row the list shows selected; -1 when none is.
inline int SelectedRow(const MainWindow& window)
{
    return DrawOrderListOf(window)->selectedRow();
}

inline QString SelectedRowText(const MainWindow& window)
{
    const int row = SelectedRow(window);
    return row < 0 ? QString() : ListRows(window).at(row);
}

inline void SelectRow(MainWindow& window, const QString& text)
{
    DrawOrderList* list = DrawOrderListOf(window);
    const int row = int(ListRows(window).indexOf(text));
    ASSERT_GE(row, 0) << text.toStdString();
    ASSERT_EQ(ListRows(window).count(text), 1) << text.toStdString();
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// A menu of the menu bar, by its title as written, mnemonic and all.
inline QMenu* MenuTitled(const MainWindow& window, const QString& title)
{
    for (QAction* action : window.menuBar()->actions())
        if (action->text() == title)
            return action->menu();
    ADD_FAILURE() << "no menu " << title.toStdString();
    return nullptr;
}

// A command of that menu, by its text.
inline QAction* ActionIn(const MainWindow& window, const QString& menu, const QString& text)
{
    for (QAction* action : MenuTitled(window, menu)->actions())
        if (action->text() == text)
            return action;
    ADD_FAILURE() << "no " << text.toStdString() << " in " << menu.toStdString();
    return nullptr;
}

// Waits, with the event loop running, until done holds; false when it never did.
inline bool WaitUntil(const std::function<bool()>& done)
{
    return QTest::qWaitFor(done, 30000);
}

// A tooltip as the artist reads it: Qt shows one that looks like markup as markup.
inline QString ReadToolTip(const QString& toolTip)
{
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

// A widget as it shows itself now, as 24-bit colours.
inline QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline Rgb PixelAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// Replaces the error box for the life of the object and keeps what it would have shown.
class RecordedErrors {
public:
    RecordedErrors()
        : replaced_(App().SetErrorPresenter([this](const QString& message) { Messages.push_back(message); }))
    {
    }
    ~RecordedErrors() { App().SetErrorPresenter(std::move(replaced_)); }

    std::vector<QString> Messages;

private:
    Application::ErrorPresenter replaced_;

    static Application& App() { return *static_cast<Application*>(QCoreApplication::instance()); }
};

} // namespace varnhold::testing
