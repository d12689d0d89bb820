#include "cli/CastCommand.h"
#include "cli/CommandLine.h"
#include "cli/ExportCommand.h"
#include "cli/SheetCommand.h"
#include "platform/core/Error.h"
#include "platform/core/ShownText.h"
#include "platform/core/Translations.h"
#include "strips/LibraryFolder.h"
#include "platform/widgets/Application.h"
#include "window/LibraryQuestions.h"
#include "window/MainWindow.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>
#include <memory>
#include <optional>

#include <unistd.h>

namespace {

// Exit status of a command line that cannot be carried out; export uses the same.
constexpr int UnusableExitStatus = int(varnhold::ExportStatus::Unusable);

QStringList ArgumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

// Names in a message (a folder typed, a file met) may hold anything: a terminal's escape
// sequence is shown, never obeyed.
void Print(std::FILE* stream, const QString& text)
{
    std::fputs(varnhold::EscapeControls(text, varnhold::LineBreaks::Kept).toLocal8Bit().constData(), stream);
}

// Started from a desktop's launcher or file manager rather than typed in a terminal: nobody reads
// standard error, but there is a display to ask on.
bool StartedByLauncher()
{
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
                         || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    return display && !isatty(STDERR_FILENO);
}

QString UserDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// Export, sheet and cast: images are composed and written with Qt Gui's image classes, which need
// no GUI application, so these run on a server or in a game's build with no display at all.
int RunWithoutWindow(const varnhold::CommandLine& command)
{
    using namespace varnhold;
    QTextStream output(stdout);
    QTextStream errors(stderr);
    const QString executableFolder = QCoreApplication::applicationDirPath();
    if (command.Kind == CommandKind::Sheet)
        return int(RunSheet(command, executableFolder, UserDataFolder(), errors));
    if (command.Kind == CommandKind::Cast)
        return int(RunCast(command, executableFolder, UserDataFolder(),
                           [] { return QRandomGenerator::system()->generate64(); }, output, errors));
    return int(RunExport(command, executableFolder, UserDataFolder(), errors));
}

// A library folder typed on the command line that is not there is refused in the terminal it
// was typed in, before a window opens on an empty library. Started by a launcher, nobody reads
// that terminal: the window says so too, and asks for another folder. Nothing when the program
// is to end.
std::optional<varnhold::LibraryChoice> TypedLibrary(const varnhold::CommandLine& command)
{
    using namespace varnhold;
    if (command.Library.isEmpty())
        return LibraryChoice{};
    try {
        return LocateLibraryFolder(command.Library, {}, {});
    } catch (const Error& error) {
        Print(stderr, MessagePrefix(CommandKind::OpenWindow) + error.Message() + QLatin1Char('\n'));
        if (!StartedByLauncher())
            return std::nullopt;
        return LibraryChoice{error.Path(), LibrarySource::CommandLine};
    }
}

// Where none is named, where the library lies is known only once the application knows its own
// folder; the artist's own library is made from the sample on the first start.
varnhold::LibraryChoice UntypedLibrary(const varnhold::CommandLine& command)
{
    using namespace varnhold;
    const QString executableFolder = QCoreApplication::applicationDirPath();
    const LibraryChoice library = command.Compositions.isEmpty()
                                      ? LocateLibraryFolder({}, executableFolder, UserDataFolder())
                                      : LocateLibraryForComposition(command.Compositions.constFirst(), executableFolder,
                                                                    UserDataFolder());
    if (library.Source == LibrarySource::UserFolder) {
        try {
            CreateUserLibrary(library.Folder, InstalledSampleLibrary(executableFolder));
        } catch (const Error& error) {
            // The window then asks where the library is instead.
            Print(stderr, MessagePrefix(CommandKind::OpenWindow) + error.Message() + QLatin1Char('\n'));
        }
    }
    return library;
}

int RunWindow(const varnhold::CommandLine& command, std::optional<varnhold::LibraryChoice> library, int& argc,
              char** argv)
{
    using namespace varnhold;
    Application application(argc, argv, FileDialogChoice::PortalWherePresent);
    if (command.Library.isEmpty())
        library = UntypedLibrary(command);
    MainWindowOptions options;
    const std::optional<QString> libraryFolder = SettleLibraryFolder(library->Folder, options);
    if (!libraryFolder)
        return UnusableExitStatus;
    options.LibraryFolder = *libraryFolder;
    // The window is built on one core while the library is read on the other.
    options.ReadLibraryWhileBuilding = true;
    if (!command.Compositions.isEmpty())
        options.CompositionFile = QFileInfo(command.Compositions.constFirst()).absoluteFilePath();
    MainWindow window(std::move(options));
    window.show();
    return application.exec();
}

} // namespace

int main(int argc, char** argv)
{
    using namespace varnhold;

    // Read before the window's application object exists, so that --help, --version and export
    // never need a display. The command line's words are looked up in the translations of an
    // application object, this one needing no display either; it gives way to the window's.
    const QStringList arguments = ArgumentsOf(argc, argv);
    auto words = std::make_unique<QCoreApplication>(argc, argv);
    InstallTranslations(*words);
    CommandLine command;
    try {
        RefuseUnknownCommand(arguments, [](const QString& path) { return QFileInfo::exists(path); });
        command = ParseCommandLine(arguments);
    } catch (const UsageError& error) {
        Print(stderr, MessagePrefix(NamedCommand(arguments)) + error.Message() + QLatin1Char('\n')
                          + QCoreApplication::translate("varnhold::CommandLine", "Try 'varnhold --help'.\n"));
        return UnusableExitStatus;
    }

    switch (command.Kind) {
    case CommandKind::ShowHelp:
        Print(stdout, HelpText());
        return 0;
    case CommandKind::ShowVersion:
        Print(stdout, VersionText());
        return 0;
    case CommandKind::Export:
    case CommandKind::Sheet:
    case CommandKind::Cast:
        return RunWithoutWindow(command);
    case CommandKind::OpenWindow:
        break;
    }
    std::optional<LibraryChoice> library = TypedLibrary(command);
    if (!library)
        return UnusableExitStatus;
    words.reset();
    return RunWindow(command, std::move(library), argc, argv);
}
