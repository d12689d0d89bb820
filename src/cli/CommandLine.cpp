#include "cli/CommandLine.h"

#include "catalogue/Catalogue.h"

#include <QCommandLineParser>

namespace varnhold {
namespace {

const QString ExportCommand = QStringLiteral("export");

QCommandLineOption LibraryOption()
{
    return QCommandLineOption(QStringList{QStringLiteral("l"), QStringLiteral("library")}, QString(), QStringLiteral("DIR"));
}

CommandLine Only(CommandKind kind)
{
    CommandLine command;
    command.Kind = kind;
    return command;
}

// Parses with Qt's parser, which knows nothing of the help text: that is written out in full
// below, because one text has to describe both forms of the command.
void Parse(QCommandLineParser& parser, const QStringList& arguments)
{
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());
}

// The one value of an option that may be given once.
QString SingleValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    const QStringList values = parser.values(option);
    if (values.size() > 1)
        throw UsageError(QStringLiteral("--%1 is given more than once").arg(option.names().constLast()));
    return values.value(0);
}

CommandLine ParseWindow(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption library = LibraryOption();
    parser.addOptions({help, version, library});
    Parse(parser, arguments);

    CommandLine command;
    if (parser.isSet(help))
        return Only(CommandKind::ShowHelp);
    if (parser.isSet(version))
        return Only(CommandKind::ShowVersion);
    command.Library = SingleValue(parser, library);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        throw UsageError(QStringLiteral("one library folder at most, but %1 were given").arg(positional.size()));
    if (!positional.isEmpty()) {
        if (!command.Library.isEmpty())
            throw UsageError(QStringLiteral("the library folder is given twice: by --library and alone"));
        command.Library = positional.constFirst();
    }
    return command;
}

// "Head=Gold" as {"Head", "Gold"}; the name may be empty ("Head=", as drawn).
std::pair<QString, QString> Assignment(const QString& value, const QString& option, const QString& form)
{
    const qsizetype equals = value.indexOf(QLatin1Char('='));
    if (equals <= 0)
        throw UsageError(QStringLiteral("%1 takes %2, not \"%3\"").arg(option, form, value));
    return {value.left(equals), value.mid(equals + 1)};
}

CommandLine ParseExport(QStringList arguments)
{
    // "varnhold export ..." is read as if "export" were the program, so that its options are
    // its own.
    arguments.removeAt(1);
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption library = LibraryOption();
    const QCommandLineOption output(QStringList{QStringLiteral("o"), QStringLiteral("output")}, QString(),
                                    QStringLiteral("FILE"));
    const QCommandLineOption outputFolder(QStringLiteral("out-dir"), QString(), QStringLiteral("DIR"));
    const QCommandLineOption format(QStringLiteral("format"), QString(), QStringLiteral("bmp|png"));
    const QCommandLineOption palette(QStringLiteral("palette"), QString(), QStringLiteral("PART=NAME"));
    const QCommandLineOption ramp(QStringLiteral("ramp"), QString(), QStringLiteral("RAMP=NAME"));
    parser.addOptions({help, library, output, outputFolder, format, palette, ramp});
    Parse(parser, arguments);
    if (parser.isSet(help))
        return Only(CommandKind::ShowHelp);

    CommandLine command;
    command.Kind = CommandKind::Export;
    command.Library = SingleValue(parser, library);
    command.OutputFile = SingleValue(parser, output);
    command.OutputFolder = SingleValue(parser, outputFolder);
    command.Compositions = parser.positionalArguments();
    if (parser.isSet(format)) {
        command.Format = FormatOfName(SingleValue(parser, format));
        if (!command.Format)
            throw UsageError(QStringLiteral("--format must be bmp or png, not \"%1\"").arg(parser.value(format)));
    }

    for (const QString& choice : parser.values(palette)) {
        const auto [partName, name] = Assignment(choice, QStringLiteral("--palette"), QStringLiteral("PART=NAME"));
        const std::optional<Part> part = PartNamed(partName);
        if (!part)
            throw UsageError(QStringLiteral("--palette names no part: \"%1\" (a part folder's name, such as \"Head\")")
                                 .arg(partName));
        command.Palettes[*part] = name;
    }
    for (const QString& choice : parser.values(ramp)) {
        const auto [rampName, name] = Assignment(choice, QStringLiteral("--ramp"), QStringLiteral("RAMP=NAME"));
        command.Ramps[rampName] = name;
    }

    if (command.Compositions.isEmpty())
        throw UsageError(QStringLiteral("no composition file given"));
    if (parser.isSet(output) && parser.isSet(outputFolder))
        throw UsageError(QStringLiteral("give -o FILE or --out-dir DIR, not both"));
    if (!parser.isSet(output) && !parser.isSet(outputFolder))
        throw UsageError(QStringLiteral("give -o FILE for one composition or --out-dir DIR for any number"));
    if (parser.isSet(output) && command.OutputFile.isEmpty())
        throw UsageError(QStringLiteral("-o needs a file name"));
    if (parser.isSet(outputFolder) && command.OutputFolder.isEmpty())
        throw UsageError(QStringLiteral("--out-dir needs a folder"));
    if (parser.isSet(library) && command.Library.isEmpty())
        throw UsageError(QStringLiteral("--library needs a folder"));
    if (!command.OutputFile.isEmpty() && command.Compositions.size() > 1)
        throw UsageError(QStringLiteral("-o names one file, but %1 compositions were given; use --out-dir")
                             .arg(command.Compositions.size()));
    return command;
}

} // namespace

CommandLine ParseCommandLine(const QStringList& arguments)
{
    if (NamedCommand(arguments) == CommandKind::Export)
        return ParseExport(arguments);
    return ParseWindow(arguments);
}

CommandKind NamedCommand(const QStringList& arguments)
{
    return arguments.size() > 1 && arguments.at(1) == ExportCommand ? CommandKind::Export : CommandKind::OpenWindow;
}

QString MessagePrefix(CommandKind kind)
{
    return kind == CommandKind::Export ? QStringLiteral("varnhold export: ") : QStringLiteral("varnhold: ");
}

QString HelpText()
{
    return QStringLiteral(
        "Usage: varnhold [--library DIR | DIR]\n"
        "       varnhold export [--library DIR] COMPOSITION.varnhold... (-o FILE | --out-dir DIR)\n"
        "                       [--format bmp|png] [--palette PART=NAME]... [--ramp RAMP=NAME]...\n"
        "\n"
        "Varnhold composes 32x32 pixel-art character tiles from a library of body-part pictures:\n"
        "one folder per part (\"Head\", \"Torso\", \"Arm left\", ...) holding BMP or PNG variants\n"
        "(transparent where a BMP is pure white and where a PNG's alpha is 0), and optionally\n"
        "Background.bmp, or Background.png when there is no bitmap, to show the tile over.\n"
        "\n"
        "Without a command, opens the window on the library.\n"
        "  -l, --library DIR  read the part folders from DIR (DIR alone says the same)\n"
        "  -h, --help         print this text and exit\n"
        "  -v, --version      print the version and exit\n"
        "\n"
        "Unless a library is given, it is the program's own folder when a part folder lies\n"
        "there, and otherwise the user's library, $XDG_DATA_HOME/varnhold/library\n"
        "(~/.local/share/varnhold/library), which the first start fills with the installed\n"
        "sample library.\n"
        "\n"
        "export: composes each composition file without a window and writes its tile.\n"
        "  -o, --output FILE  the tile of the one composition given, as --format says, else as\n"
        "                     FILE's extension says: .bmp or .png, in any case (when both\n"
        "                     say, they must agree); any other extension needs --format, and\n"
        "                     a name without one gets the format's (.bmp unless --format png)\n"
        "  --out-dir DIR      NAME.bmp in DIR for each NAME.varnhold (NAME.png with --format png)\n"
        "  --format bmp|png   the format of the tiles written\n"
        "  --palette PART=NAME  recolour PART with its palette NAME (PART/Palettes/NAME.gpl),\n"
        "                     whatever the compositions choose; NAME empty: as drawn\n"
        "  --ramp RAMP=NAME   the same for the character's ramp RAMP (Palettes/RAMP/NAME.gpl)\n"
        "  -l, --library DIR  as above\n"
        "A BMP has no transparency but white, so the opaque white of a PNG variant is written\n"
        "to it as (254, 254, 254), and said so on standard error; a PNG keeps it.\n"
        "\n"
        "Exit status: 0 when every tile was written; 1 when a composition failed (the others\n"
        "are still written, the reason is on standard error); 2 when the command line, the\n"
        "library folder or the output folder cannot be used, a missing output folder\n"
        "included (nothing is written).\n");
}

QString VersionText()
{
    return QStringLiteral("varnhold " VARNHOLD_VERSION "\n");
}

} // namespace varnhold
