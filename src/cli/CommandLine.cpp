/*
 * Turns the program's arguments into a CommandLine value, or throws UsageError with a message for
 * the person who typed them. ParseCommandLine picks a parser by the second argument; the export,
 * sheet and cast parsers share ReadCommand, which strips the command word, registers the options
 * and answers -h before anything else is judged. Values are then read into the CommandLine, and
 * checks of options against one another follow, because they look both at those values and at
 * which options were given. The help text, message prefixes and test for an unknown command live
 * here too.
 */
#include "cli/CommandLine.h"

#include "catalogue/Catalogue.h"
#include "compose/ScaleUp.h"
#include "sheets/Cast.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <limits>

namespace varnhold {
namespace {

// One spelling serves NamedCommand, MessagePrefix and the list in RefuseUnknownCommand. HelpText
// writes the words out by itself, so a renamed command has to be changed there as well.
const QString ExportCommand = QStringLiteral("export");
const QString SheetCommand = QStringLiteral("sheet");
const QString CastCommand = QStringLiteral("cast");

// Has no value name, which is how Qt's parser knows that an option takes no value; the options
// below that name DIR or FILE take one.
QCommandLineOption HelpOption()
{
    return QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
}

// The long name stands last because SingleValue puts names().constLast() after two dashes in its
// message: -l given twice is reported as "--library is given more than once".
QCommandLineOption LibraryOption()
{
    return QCommandLineOption(QStringList{QStringLiteral("l"), QStringLiteral("library")}, QString(), QStringLiteral("DIR"));
}

QCommandLineOption OutputOption()
{
    return QCommandLineOption(QStringList{QStringLiteral("o"), QStringLiteral("output")}, QString(), QStringLiteral("FILE"));
}

QCommandLineOption OutputFolderOption()
{
    return QCommandLineOption(QStringLiteral("out-dir"), QString(), QStringLiteral("DIR"));
}

// "varnhold export ..." is read as if "export" were the program, so that its options are its own.
QStringList WithoutCommandWord(QStringList arguments)
{
    // Callers come here after NamedCommand has matched the argument at 1, so it exists. The
    // program's name at 0 must stay, for Qt's parser skips the first entry: {"varnhold", "export",
    // "a.varnhold"} becomes {"varnhold", "a.varnhold"}.
    arguments.removeAt(1);
    return arguments;
}

// Stricter than Qt's number conversions, which also take "+5" or " 5". Empty text does not match,
// so "" and a lone "-" are refused as numbers.
bool AllDigits(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

// A whole number from lowest to highest, in decimal digits; what names it in the message.
int WholeNumber(const QString& text, const QString& what, int lowest, int highest)
{
    // The minus is set aside for the digit test so that "-3" is answered with the lowest value
    // allowed, and not with the message that it is no whole number.
    const bool negative = text.startsWith(QLatin1Char('-'));
    if (!AllDigits(negative ? text.mid(1) : text))
        throw UsageError(QCoreApplication::translate("varnhold::CommandLine", "%1 must be a whole number, not \"%2\"")
                             .arg(what, text));
    // Only digits and perhaps a minus are left at this point, so a failed conversion means that
    // the number is beyond 64 bits. The sign then tells on which side it fell.
    bool fits = false;
    const long long value = text.toLongLong(&fits);
    // With a lowest of 1, "0" and "-3" end here through value, and a minus followed by thirty
    // nines through the second half of the condition, where value holds nothing useful.
    if ((fits && value < lowest) || (!fits && negative))
        throw UsageError(QCoreApplication::translate("varnhold::CommandLine", "%1 must be %2 or more, not %3")
                             .arg(what)
                             .arg(lowest)
                             .arg(text));
    // A number that did not fit and got this far is positive, hence too large; the typed text is
    // shown, as value does not hold it.
    if (!fits || value > highest)
        throw UsageError(QCoreApplication::translate("varnhold::CommandLine", "%1 must be at most %2, not %3")
                             .arg(what)
                             .arg(highest)
                             .arg(text));
    // The value lies between two int bounds by now, so the conversion loses nothing.
    return int(value);
}

// Goes by the name alone and does not look at the disk: "Knight.VARNHOLD" is a composition, and so
// is a folder whose name ends that way.
bool IsCompositionName(const QString& argument)
{
    return argument.endsWith(QStringLiteral(".varnhold"), Qt::CaseInsensitive);
}

// A fresh value with nothing but its kind, so that what else was typed beside -h or --version does
// not travel on with it.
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
    // With this mode "-qo a.png" reads as -q and -o with the value a.png, rather than as one long
    // option called "qo".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    // Options may follow the files: "export a.varnhold -o a.png" is read the same as with -o in
    // front.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    // parse() reports failure and leaves the rest to the caller, where Qt's process() would print
    // the message and end the program itself. An unknown option or a missing value ends here.
    if (!parser.parse(arguments))
        throw UsageError(parser.errorText());
}

// The one value of an option that may be given once.
QString SingleValue(const QCommandLineParser& parser, const QCommandLineOption& option)
{
    // Asks for the whole list, because parser.value() would quietly take the last of several and
    // the others would be lost.
    const QStringList values = parser.values(option);
    if (values.size() > 1)
        throw UsageError(QCoreApplication::translate("varnhold::CommandLine", "--%1 is given more than once")
                             .arg(option.names().constLast()));
    // Gives an empty string when the option is absent, the same as for an option given empty.
    // Where the difference matters, callers ask parser.isSet as well, as RefuseEmpty does.
    return values.value(0);
}

// Reads the form without a command word, so the arguments go to the parser whole. The folder may
// come by --library or alone, and both ways end in command.Library.
CommandLine ParseWindow(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption help = HelpOption();
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption library = LibraryOption();
    parser.addOptions({help, version, library});
    Parse(parser, arguments);

    CommandLine command;
    // Asked before the arguments are counted, so --help is answered even beside two folders; with
    // --version also given, the help wins. An unknown option has been refused by then, in Parse.
    if (parser.isSet(help))
        return Only(CommandKind::ShowHelp);
    if (parser.isSet(version))
        return Only(CommandKind::ShowVersion);
    command.Library = SingleValue(parser, library);
    // A composition is told from a library folder by its name, as the desktop tells its type.
    QStringList folders;
    // The conditional picks one of two lists, and the argument is appended to the list itself:
    // "art hero.varnhold" puts art in folders and hero.varnhold in command.Compositions, in either
    // order.
    for (const QString& argument : parser.positionalArguments())
        (IsCompositionName(argument) ? command.Compositions : folders) << argument;
    if (folders.size() > 1)
        throw UsageError(
            QCoreApplication::translate("varnhold::CommandLine", "one library folder at most, but %1 were given")
                .arg(folders.size()));
    if (command.Compositions.size() > 1)
        throw UsageError(
            QCoreApplication::translate("varnhold::CommandLine", "one composition at most, but %1 were given")
                .arg(command.Compositions.size()));
    // A folder given alone may not compete with --library, even when both name the same place: the
    // two texts are not compared.
    if (!folders.isEmpty()) {
        if (!command.Library.isEmpty())
            throw UsageError(QCoreApplication::translate("varnhold::CommandLine",
                                                         "the library folder is given twice: by --library and alone"));
        command.Library = folders.constFirst();
    }
    return command;
}

// "Head=Gold" as {"Head", "Gold"}; the name may be empty ("Head=", as drawn).
std::pair<QString, QString> Assignment(const QString& value, const QString& option, const QString& form)
{
    // The first equals sign divides, so a name may hold others: "Head=a=b" gives "Head" and "a=b".
    // The test refuses both a value without the sign (-1) and one with nothing before it (0).
    const qsizetype equals = value.indexOf(QLatin1Char('='));
    if (equals <= 0)
        throw UsageError(
            QCoreApplication::translate("varnhold::CommandLine", "%1 takes %2, not \"%3\"").arg(option, form, value));
    return {value.left(equals), value.mid(equals + 1)};
}

// --palette PART=NAME and --ramp RAMP=NAME, which export and sheet both take.
struct PaletteOptions {
    // PART=NAME and RAMP=NAME are labels that make the options take a value. Qt's parser does not
    // check the form; Assignment does when the choices are read.
    QCommandLineOption Palette{QStringLiteral("palette"), QString(), QStringLiteral("PART=NAME")};
    QCommandLineOption Ramp{QStringLiteral("ramp"), QString(), QStringLiteral("RAMP=NAME")};
};

// These two options may be repeated, unlike the ones read through SingleValue, as one command can
// recolour several parts and ramps.
void ReadPaletteChoices(const QCommandLineParser& parser, const PaletteOptions& options, CommandLine& command)
{
    for (const QString& choice : parser.values(options.Palette)) {
        const auto [partName, name] = Assignment(choice, QStringLiteral("--palette"), QStringLiteral("PART=NAME"));
        // The match is exact, capitals and spaces included: "Arm left=Gold" can name a part where
        // "arm left=Gold" is refused.
        const std::optional<Part> part = PartNamed(partName);
        if (!part)
            throw UsageError(
                QCoreApplication::translate("varnhold::CommandLine",
                                            "--palette names no part: \"%1\" (a part folder's name, such as \"Head\")")
                    .arg(partName));
        // A later choice for the same part replaces the earlier one: after "Head=Gold" and
        // "Head=Ash" the head has Ash. An empty name is stored too, since it asks for the part as
        // drawn.
        command.Palettes[*part] = name;
    }
    for (const QString& choice : parser.values(options.Ramp)) {
        // The ramp's name is taken as typed. Ramps are folders of the library, and nothing is read
        // from the library while the arguments are parsed, so a misspelt one is not noticed here.
        const auto [rampName, name] = Assignment(choice, QStringLiteral("--ramp"), QStringLiteral("RAMP=NAME"));
        command.Ramps[rampName] = name;
    }
}

QCommandLineOption QuietOption()
{
    return QCommandLineOption(QStringList{QStringLiteral("q"), QStringLiteral("quiet")});
}

QCommandLineOption ScaleOption()
{
    return {QStringLiteral("scale"), QString(), QStringLiteral("N")};
}

void ReadScale(const QCommandLineParser& parser, const QCommandLineOption& scale, CommandLine& command)
{
    // Without --scale the field keeps the value that CommandLine starts with. The bounds are
    // constants from compose/ScaleUp.h, which the help text repeats as plain numbers.
    if (parser.isSet(scale))
        command.Scale = WholeNumber(SingleValue(parser, scale), QStringLiteral("--scale"), SmallestScale, LargestScale);
}

// What every command reads first: its own options after its word, -h and --library among them.
// Kind is ShowHelp when -h asks for the help instead.
CommandLine ReadCommand(QCommandLineParser& parser, const QStringList& arguments, CommandKind kind,
                        const QCommandLineOption& library, const QList<QCommandLineOption>& options)
{
    // The help option is needed in this function alone, while library comes from the caller, who
    // looks it up again later to tell an empty --library from an absent one.
    const QCommandLineOption help = HelpOption();
    parser.addOptions({help, library});
    parser.addOptions(options);
    Parse(parser, WithoutCommandWord(arguments));
    // Returns before a value or a missing argument is judged, so "varnhold export -h" works
    // without a composition. Callers must test the kind and return at once, as the rest of the
    // command was not read.
    if (parser.isSet(help))
        return Only(CommandKind::ShowHelp);
    CommandLine command;
    command.Kind = kind;
    command.Library = SingleValue(parser, library);
    return command;
}

// An option that names something, given with nothing after it ("-o ''").
void RefuseEmpty(const QCommandLineParser& parser, const QCommandLineOption& option, const QString& value,
                 const QString& message)
{
    // Both conditions are needed: an option left out has an empty value too, and that is no
    // mistake here. Whether an option is required is for the caller to decide.
    if (parser.isSet(option) && value.isEmpty())
        throw UsageError(message);
}

// The value of an option that names something, refused with message when given empty.
QString NamingValue(const QCommandLineParser& parser, const QCommandLineOption& option, const QString& message)
{
    // An option given twice is refused first, by SingleValue, whatever the values are; emptiness
    // is judged for a single one.
    const QString value = SingleValue(parser, option);
    RefuseEmpty(parser, option, value, message);
    return value;
}

// An output's name is written into the files beside it (a tileset's image source, a sheet's
// "image"): a control character there is no text XML can hold, and a line break splits a line
// every reader reads whole.
void RefuseControlCharacters(const QString& option, const QString& value)
{
    // Finds the first character of Unicode's control category, which takes in line breaks, tabs,
    // U+007F and the range from U+0080 to U+009F. An empty value has none and passes.
    const auto control = std::find_if(value.begin(), value.end(), [](QChar each) {
        return each.category() == QChar::Other_Control;
    });
    if (control == value.end())
        return;
    // The name is shown with its control characters written out, a line break as \x0a, so that the
    // message stays on one line and the terminal does not act on them.
    QString shown;
    for (QChar each : value)
        shown += each.category() == QChar::Other_Control
            ? QStringLiteral("\\x%1").arg(each.unicode(), 2, 16, QLatin1Char('0'))
            : QString(each);
    // The name "a", line break, "b.png" is shown as "a\x0ab.png" with the character U+000A. The
    // texts go into one arg call, so a "%3" inside the name is not mistaken for a marker.
    throw UsageError(
        QCoreApplication::translate("varnhold::CommandLine",
                                    "%1 \"%2\" holds the control character U+%3, which the files written beside it "
                                    "could not name: choose a name without it")
            .arg(option, shown, QString::number(control->unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0'))));
}

// Shared by export, sheet and cast. An absent --library passes with an empty folder, which leaves
// the choice of a library to the step that looks for one.
void RefuseEmptyLibrary(const QCommandLineParser& parser, const QCommandLineOption& library, const CommandLine& command)
{
    RefuseEmpty(parser, library, command.Library,
                QCoreApplication::translate("varnhold::CommandLine", "--library needs a folder"));
}

// The names of a list separated by commas, each once, in the order first given; refuse(name) throws
// for a name that names nothing.
template <typename T, typename Named, typename Refuse>
std::vector<T> NamesListed(const QString& list, Named named, Refuse refuse)
{
    // A vector and a linear search keep the order in which the names were given:
    // "godot,json,godot" becomes godot, json.
    std::vector<T> listed;
    // Qt's split keeps empty pieces, so "Head,,Legs" also asks for a part named "". Spaces around
    // a comma are trimmed before the lookup, while those inside a name such as "Arm left" stay.
    for (const QString& name : list.split(QLatin1Char(','))) {
        const std::optional<T> value = named(name.trimmed());
        // refuse has to throw, since the next statement reads the value without asking again, and
        // an empty optional has none to give.
        if (!value)
            refuse(name);
        if (std::find(listed.begin(), listed.end(), *value) == listed.end())
            listed.push_back(*value);
    }
    return listed;
}

// The options only export takes.
struct ExportOptions {
    // The option objects are held together because ParseExport registers them, and the readers and
    // checks below look them up again to ask what was given.
    QCommandLineOption Library = LibraryOption();
    QCommandLineOption Output = OutputOption();
    QCommandLineOption OutputFolder = OutputFolderOption();
    // The text after each name labels the value and restricts nothing: a word other than bmp or
    // png gets past Qt's parser and is refused in ReadExportValues.
    QCommandLineOption Format{QStringLiteral("format"), QString(), QStringLiteral("bmp|png")};
    PaletteOptions Palettes;
    QCommandLineOption Credits{QStringLiteral("credits"), QString(), QStringLiteral("FILE")};
    QCommandLineOption Meta{QStringLiteral("meta"), QString(), QStringLiteral("json,godot,tiled")};
    QCommandLineOption Scale = ScaleOption();
    QCommandLineOption Preset{QStringLiteral("preset"), QString(), QStringLiteral("rpgmaker|gamemaker")};
    QCommandLineOption Animation{QStringLiteral("animation"), QString(), QStringLiteral("A")};
    QCommandLineOption Direction{QStringLiteral("direction"), QString(), QStringLiteral("D")};
    QCommandLineOption Layers{QStringLiteral("layers"), QString(), QStringLiteral("DIR")};
    QCommandLineOption Thumbnail{QStringLiteral("thumbnail"), QString(), QStringLiteral("SIZE")};
    QCommandLineOption Quiet = QuietOption();
};

// Judges values one by one. Whether the options go together, and whether an empty -o, --out-dir or
// --layers is a mistake, is left to the checks that ParseExport calls afterwards.
void ReadExportValues(const QCommandLineParser& parser, const ExportOptions& options, CommandLine& command)
{
    command.OutputFile = SingleValue(parser, options.Output);
    command.OutputFolder = SingleValue(parser, options.OutputFolder);
    command.LayersFolder = SingleValue(parser, options.Layers);
    // Positional arguments are kept as typed: a folder or an @LIST is still one entry here, not
    // the files it stands for.
    command.Compositions = parser.positionalArguments();
    command.Credits = NamingValue(parser, options.Credits,
                                  QCoreApplication::translate("varnhold::CommandLine", "--credits needs a file name"));
    command.Animation
        = NamingValue(parser, options.Animation,
                      QCoreApplication::translate("varnhold::CommandLine", "--animation needs an animation's name"));
    command.Direction
        = NamingValue(parser, options.Direction,
                      QCoreApplication::translate("varnhold::CommandLine", "--direction needs a direction's name"));
    // Without --format the field stays unset, which leaves the output's extension to decide. The
    // message can use parser.value, for SingleValue has already made sure that there is one.
    if (parser.isSet(options.Format)) {
        command.Format = FormatOfName(SingleValue(parser, options.Format));
        if (!command.Format)
            throw UsageError(
                QCoreApplication::translate("varnhold::CommandLine", "--format must be bmp or png, not \"%1\"")
                    .arg(parser.value(options.Format)));
    }
    ReadPaletteChoices(parser, options.Palettes, command);
    ReadScale(parser, options.Scale, command);
    command.Quiet = parser.isSet(options.Quiet);
}

void ReadMetaAndPreset(const QCommandLineParser& parser, const ExportOptions& options, CommandLine& command)
{
    // Read before --preset because the conflict between the two is judged by command.Meta. The
    // order in which they were typed makes no difference.
    if (parser.isSet(options.Meta))
        command.Meta = NamesListed<AnimationMetaFormat>(
            SingleValue(parser, options.Meta), AnimationMetaFormatNamed, [](const QString& name) {
                throw UsageError(
                    QCoreApplication::translate("varnhold::CommandLine",
                                                "--meta takes json, godot and tiled, separated by commas, not \"%1\"")
                        .arg(name));
            });
    if (parser.isSet(options.Preset)) {
        command.Preset = EnginePresetNamed(SingleValue(parser, options.Preset));
        if (!command.Preset)
            throw UsageError(QCoreApplication::translate("varnhold::CommandLine",
                                                         "--preset must be rpgmaker or gamemaker, not \"%1\"")
                                 .arg(parser.value(options.Preset)));
        // Tests what --meta put into the list, not the default that the help describes, so
        // --preset alone passes.
        if (!command.Meta.empty())
            throw UsageError(QCoreApplication::translate(
                                 "varnhold::CommandLine",
                                 "--meta describes the sheet of a character, which --preset %1 writes in its "
                                 "own layout instead")
                                 .arg(PresetName(*command.Preset)));
    }
}

// --layers writes the paper dolls alone: what chooses another output cannot go with it.
void CheckPaperDolls(const QCommandLineParser& parser, const ExportOptions& options, const CommandLine& command)
{
    // Asks which options were given and not what they hold, so that even an empty -o beside
    // --layers is called a conflict.
    if (parser.isSet(options.Output) || parser.isSet(options.OutputFolder))
        throw UsageError(QCoreApplication::translate(
            "varnhold::CommandLine", "--layers DIR writes the paper dolls instead of the tile or sheet: give it "
                                     "without -o or --out-dir"));
    // ParseExport calls this function when --layers was given, so an empty folder means the option
    // came with an empty value.
    if (command.LayersFolder.isEmpty())
        throw UsageError(QCoreApplication::translate("varnhold::CommandLine", "--layers needs a folder"));
    // The part sheets are PNGs and carry their own Godot SpriteFrames.
    if (parser.isSet(options.Format))
        throw UsageError(QCoreApplication::translate(
            "varnhold::CommandLine", "--layers writes each part's sheet as a PNG: --format cannot be given with it"));
    // A --meta beside a --preset has been refused in ReadMetaAndPreset already; this and the next
    // test each meet one of the two without the other.
    if (parser.isSet(options.Meta))
        throw UsageError(QCoreApplication::translate(
            "varnhold::CommandLine", "--layers writes its own manifest and Godot files: --meta cannot be given "
                                     "with it"));
    if (parser.isSet(options.Preset))
        throw UsageError(QCoreApplication::translate(
            "varnhold::CommandLine", "--layers writes the paper dolls and --preset an engine's own files: give "
                                     "one of the two"));
    // --palette, --ramp, --credits, --scale and --quiet are not tested in this function and may
    // accompany --layers.
    if (parser.isSet(options.Animation) || parser.isSet(options.Direction))
        throw UsageError(QCoreApplication::translate(
            "varnhold::CommandLine", "--layers writes every animation of the character: --animation and "
                                     "--direction choose what an animated picture (-o NAME.gif) plays"));
    RefuseEmptyLibrary(parser, options.Library, command);
}

// --thumbnail writes one PNG of one character at the size it names: what chooses another picture,
// another size or more files cannot go with it.
void CheckThumbnail(const QCommandLineParser& parser, const ExportOptions& options, CommandLine& command)
{
    // Beyond this no file manager asks, and the picture would outgrow the largest scale anyway.
    constexpr int LargestThumbnail = 4096;
    // Needs the command changeable, unlike the other two checks, because the size is read here. A
    // size of 0 or 4097 is refused, while 1 and 4096 pass.
    command.ThumbnailSize =
        WholeNumber(SingleValue(parser, options.Thumbnail), QStringLiteral("--thumbnail"), 1, LargestThumbnail);
    // Pointers let one loop go over options held in the struct without copying them. --palette,
    // --ramp, --quiet and --library are left out of the list and so may go with --thumbnail. A new
    // option that changes the picture or adds files belongs in it.
    for (const QCommandLineOption* other : {&options.OutputFolder, &options.Format, &options.Meta, &options.Scale,
                                            &options.Preset, &options.Animation, &options.Direction, &options.Layers,
                                            &options.Credits})
        if (parser.isSet(*other))
            throw UsageError(
                QCoreApplication::translate("varnhold::CommandLine",
                                            "--thumbnail SIZE writes one PNG, the character at the largest scale that "
                                            "fits SIZE: --%1 cannot be given with it")
                    .arg(other->names().constLast()));
    // Leaving out -o and giving it empty get the same answer, as there is no file to write in
    // either case.
    if (!parser.isSet(options.Output) || command.OutputFile.isEmpty())
        throw UsageError(QCoreApplication::translate("varnhold::CommandLine",
                                                     "--thumbnail SIZE needs -o FILE, the picture to write"));
    RefuseEmptyLibrary(parser, options.Library, command);
    // With --preset refused above, this turns away more than one composition, because the output's
    // name is not empty.
    CheckOutputHoldsCompositions(command);
}

void CheckOutputs(const QCommandLineParser& parser, const ExportOptions& options, const CommandLine& command)
{
    // This test and the next together demand exactly one of the two options. They ask isSet, so
    // "-o ''" counts as given and reaches the message about a missing file name.
    if (parser.isSet(options.Output) && parser.isSet(options.OutputFolder))
        throw UsageError(
            QCoreApplication::translate("varnhold::CommandLine", "give -o FILE or --out-dir DIR, not both"));
    if (!parser.isSet(options.Output) && !parser.isSet(options.OutputFolder))
        throw UsageError(QCoreApplication::translate(
            "varnhold::CommandLine", "give -o FILE for one composition or --out-dir DIR for any number"));
    RefuseEmpty(parser, options.Output, command.OutputFile,
                QCoreApplication::translate("varnhold::CommandLine", "-o needs a file name"));
    // At most one of these two calls can throw, since RefuseEmpty passes over an option that was
    // not given.
    RefuseEmpty(parser, options.OutputFolder, command.OutputFolder,
                QCoreApplication::translate("varnhold::CommandLine", "--out-dir needs a folder"));
    RefuseEmptyLibrary(parser, options.Library, command);
    // One stream holds one picture, so whatever would put further files beside it is refused.
    // --format is not among these, as it chooses how that picture is written.
    if (command.OutputFile == StandardOutputName) {
        if (command.Preset)
            throw UsageError(
                QCoreApplication::translate("varnhold::CommandLine",
                                            "-o - writes one picture to standard output, but --preset %1 writes an "
                                            "engine's own files; give -o FILE or --out-dir DIR")
                    .arg(PresetName(*command.Preset)));
        // The list is filled by --meta alone, so a plain "-o -" passes although the help names
        // json as the default beside a sheet.
        if (!command.Meta.empty())
            throw UsageError(QCoreApplication::translate(
                "varnhold::CommandLine", "-o - writes the sheet alone to standard output: --meta names files "
                                         "beside it; give -o NAME.png"));
    }
    CheckOutputHoldsCompositions(command);
}

CommandLine ParseExport(const QStringList& arguments)
{
    QCommandLineParser parser;
    const ExportOptions options;
    // An option added to ExportOptions must be listed here too, or the parser refuses it as
    // unknown. The library is passed on its own because ReadCommand registers and reads it.
    CommandLine command = ReadCommand(parser, arguments, CommandKind::Export, options.Library,
                                      {options.Output, options.OutputFolder, options.Format, options.Palettes.Palette,
                                       options.Palettes.Ramp, options.Credits, options.Meta, options.Scale,
                                       options.Preset, options.Animation, options.Direction, options.Layers,
                                       options.Thumbnail, options.Quiet});
    if (command.Kind == CommandKind::ShowHelp)
        return command;
    // Must come before the checks below, which look at command.OutputFile, command.Preset and
    // command.Meta as well as at the parser.
    ReadExportValues(parser, options, command);
    ReadMetaAndPreset(parser, options, command);
    // Names are examined before any check repeats one, and whichever output was chosen: options
    // not given are empty and pass.
    RefuseControlCharacters(QStringLiteral("-o"), command.OutputFile);
    RefuseControlCharacters(QStringLiteral("--out-dir"), command.OutputFolder);
    RefuseControlCharacters(QStringLiteral("--layers"), command.LayersFolder);
    RefuseControlCharacters(QStringLiteral("--credits"), command.Credits);
    if (command.Compositions.isEmpty())
        throw UsageError(QCoreApplication::translate("varnhold::CommandLine", "no composition file given"));
    // Just one of the three checks runs, and --thumbnail has to be asked first: it refuses
    // --layers, whereas CheckPaperDolls does not look at --thumbnail and would let it go
    // unnoticed.
    if (parser.isSet(options.Thumbnail))
        CheckThumbnail(parser, options, command);
    else if (parser.isSet(options.Layers))
        CheckPaperDolls(parser, options, command);
    else
        CheckOutputs(parser, options, command);
    return command;
}

// Takes fewer options than export and has a single kind of output, so its checks stand in line
// here instead of in functions of their own.
CommandLine ParseSheet(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption library = LibraryOption();
    const QCommandLineOption output = OutputOption();
    const QCommandLineOption columns(QStringLiteral("columns"), QString(), QStringLiteral("N"));
    const QCommandLineOption padding(QStringLiteral("padding"), QString(), QStringLiteral("P"));
    const PaletteOptions palettes;
    const QCommandLineOption scale = ScaleOption();
    const QCommandLineOption quiet = QuietOption();
    // Options missing from this list, such as --format or --out-dir, are unknown to the sheet
    // command and are refused by the parser.
    CommandLine command = ReadCommand(parser, arguments, CommandKind::Sheet, library,
                                      {output, columns, padding, palettes.Palette, palettes.Ramp, scale, quiet});
    if (command.Kind == CommandKind::ShowHelp)
        return command;
    command.OutputFile = SingleValue(parser, output);
    command.Compositions = parser.positionalArguments();
    // Beyond these no sheet fits anyway; the layout then says which columns would.
    constexpr int Largest = 1000000;
    // Columns start at 1, for a row must hold a tile; padding may be 0. Without the options both
    // fields keep their starting values.
    if (parser.isSet(columns))
        command.Columns = WholeNumber(SingleValue(parser, columns), QStringLiteral("--columns"), 1, Largest);
    if (parser.isSet(padding))
        command.Padding = WholeNumber(SingleValue(parser, padding), QStringLiteral("--padding"), 0, Largest);
    ReadPaletteChoices(parser, palettes, command);
    ReadScale(parser, scale, command);
    command.Quiet = parser.isSet(quiet);

    if (command.Compositions.isEmpty())
        throw UsageError(QCoreApplication::translate("varnhold::CommandLine", "no composition file given"));
    // Absence and emptiness are told apart here: without -o the message says which option to give,
    // and "-o ''" is told that a name is missing.
    if (!parser.isSet(output))
        throw UsageError(QCoreApplication::translate("varnhold::CommandLine", "give -o SHEET.png, the sheet to write"));
    if (command.OutputFile.isEmpty())
        throw UsageError(QCoreApplication::translate("varnhold::CommandLine", "-o needs a file name"));
    // Refused for a single composition too, unlike in export, since a sheet has its metadata and
    // credits beside it every time.
    if (command.OutputFile == StandardOutputName)
        throw UsageError(QCoreApplication::translate(
            "varnhold::CommandLine", "-o - cannot hold a sheet: it is written as three files, SHEET.png, "
                                     "SHEET.json and SHEET.credits.csv"));
    RefuseControlCharacters(QStringLiteral("-o"), command.OutputFile);
    RefuseEmptyLibrary(parser, library, command);
    return command;
}

// --seed S: any number a 64-bit seed holds, in decimal digits.
std::optional<quint64> SeedOf(const QString& text)
{
    // WholeNumber does not serve here because it returns an int, and a seed may use all 64 bits
    // without a sign.
    bool isNumber = false;
    const quint64 seed = text.toULongLong(&isNumber);
    // The digit test refuses "+7" and "-1"; isNumber refuses what is too large.
    // 18446744073709551615 is the last number taken, and one more fails.
    if (!AllDigits(text) || !isNumber)
        throw UsageError(QCoreApplication::translate("varnhold::CommandLine",
                                                     "--seed must be a whole number from 0 to %1, not \"%2\"")
                             .arg(std::numeric_limits<quint64>::max())
                             .arg(text));
    return seed;
}

// Expects one positional argument, the number of characters. Compositions are not listed for this
// command; the one it can start from comes by --from.
CommandLine ParseCast(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption library = LibraryOption();
    const QCommandLineOption outputFolder = OutputFolderOption();
    const QCommandLineOption seed(QStringLiteral("seed"), QString(), QStringLiteral("S"));
    const QCommandLineOption overwrite(QStringLiteral("overwrite"));
    const QCommandLineOption from(QStringLiteral("from"), QString(), QStringLiteral("HERO"));
    const QCommandLineOption keep(QStringLiteral("keep"), QString(), QStringLiteral("PARTS"));
    const QCommandLineOption quiet = QuietOption();
    CommandLine command =
        ReadCommand(parser, arguments, CommandKind::Cast, library, {outputFolder, seed, overwrite, from, keep, quiet});
    if (command.Kind == CommandKind::ShowHelp)
        return command;
    command.Quiet = parser.isSet(quiet);
    command.OutputFolder = SingleValue(parser, outputFolder);
    command.Overwrite = parser.isSet(overwrite);
    const QStringList positional = parser.positionalArguments();
    // The two counts are judged before the number itself, so "cast 5 hero.varnhold" is told about
    // its extra argument and not about a wrong number.
    if (positional.isEmpty())
        throw UsageError(
            QCoreApplication::translate("varnhold::CommandLine", "say how many characters to make, from 1 to %1")
                .arg(LargestCast));
    if (positional.size() > 1)
        throw UsageError(QCoreApplication::translate("varnhold::CommandLine",
                                                     "one number of characters, but %1 arguments were given")
                             .arg(positional.size()));
    // The help text gives this upper limit in plain digits, so a change to LargestCast has to be
    // made there by hand.
    command.CastCount
        = WholeNumber(positional.constFirst(),
                      QCoreApplication::translate("varnhold::CommandLine", "the number of characters"), 1, LargestCast);
    // Without --seed the field stays unset, and that is how RunCast knows to ask for a seed and
    // print it. Seed 0 is a seed like any other.
    if (parser.isSet(seed))
        command.Seed = SeedOf(SingleValue(parser, seed));
    command.CastFrom = NamingValue(
        parser, from, QCoreApplication::translate("varnhold::CommandLine", "--from needs a composition file"));
    // Asks whether --from was given, not whether its value is empty: an empty one has been refused
    // by NamingValue just above.
    if (parser.isSet(keep)) {
        if (!parser.isSet(from))
            throw UsageError(QCoreApplication::translate(
                "varnhold::CommandLine", "--keep needs --from HERO.varnhold, the character whose parts are kept"));
        // "Arm left, Legs,Arm left" gives two parts in that order. Each name must match a part
        // exactly once the spaces around it are gone; the message shows it trimmed as well.
        command.Keep = NamesListed<Part>(SingleValue(parser, keep), PartNamed, [](const QString& name) {
            throw UsageError(
                QCoreApplication::translate("varnhold::CommandLine",
                                            "--keep names no part: \"%1\" (a part folder's name, such as \"Head\")")
                    .arg(name.trimmed()));
        });
    }
    // Judged after the values, so a wrong number or seed is reported before a missing folder.
    if (!parser.isSet(outputFolder))
        throw UsageError(QCoreApplication::translate("varnhold::CommandLine",
                                                     "give --out-dir DIR, the folder the characters go to"));
    RefuseEmpty(parser, outputFolder, command.OutputFolder,
                QCoreApplication::translate("varnhold::CommandLine", "--out-dir needs a folder"));
    RefuseControlCharacters(QStringLiteral("--out-dir"), command.OutputFolder);
    RefuseEmptyLibrary(parser, library, command);
    return command;
}

} // namespace

// Stands outside the unnamed namespace so that other code can call it. It counts the entries of
// command.Compositions, and during parsing a folder or an @LIST is one entry, however many files
// it stands for.
void CheckOutputHoldsCompositions(const CommandLine& command)
{
    // An empty name means that no single file was asked for, as with --out-dir, and then any
    // number of compositions will do.
    if (command.OutputFile.isEmpty())
        return;
    // Comes before the general test at the end, which would refuse the same command but speak of a
    // file where there is none.
    if (command.OutputFile == StandardOutputName && command.Compositions.size() > 1)
        throw UsageError(
            QCoreApplication::translate("varnhold::CommandLine",
                                        "-o - writes one picture to standard output, but %1 compositions were given; "
                                        "use --out-dir")
                .arg(command.Compositions.size()));
    // RPG Maker's sheets hold eight characters: -o names one sheet for them.
    if (command.Preset == EnginePreset::RpgMaker && !command.OutputFile.isEmpty()
        && command.Compositions.size() > RpgMakerSheetCharacters)
        throw UsageError(
            QCoreApplication::translate("varnhold::CommandLine",
                                        "-o names one RPG Maker sheet, which holds at most %1 characters, but %2 "
                                        "compositions were given; use --out-dir for a $NAME.png each")
                .arg(RpgMakerSheetCharacters)
                .arg(command.Compositions.size()));
    // The RPG Maker preset is exempt because its larger counts were refused just above: two to the
    // sheet's limit share one file. With the gamemaker preset, two compositions and one -o are
    // refused here.
    if (!command.OutputFile.isEmpty() && command.Compositions.size() > 1 && command.Preset != EnginePreset::RpgMaker)
        throw UsageError(QCoreApplication::translate("varnhold::CommandLine",
                                                     "-o names one file, but %1 compositions were given; use --out-dir")
                             .arg(command.Compositions.size()));
}

// Does not complain about a mistyped command: "exprot" goes to ParseWindow and is read as a
// library folder. RefuseUnknownCommand is the separate step that catches it.
CommandLine ParseCommandLine(const QStringList& arguments)
{
    switch (NamedCommand(arguments)) {
    case CommandKind::Export:
        return ParseExport(arguments);
    case CommandKind::Sheet:
        return ParseSheet(arguments);
    case CommandKind::Cast:
        return ParseCast(arguments);
    default:
        return ParseWindow(arguments);
    }
}

// The disk is asked through exists, so the caller decides how a path is looked up.
void RefuseUnknownCommand(const QStringList& arguments, const std::function<bool(const QString& path)>& exists)
{
    // Letters and hyphens with a letter first: "exprot" looks like a command, while "./art",
    // "hero.varnhold", "art2", "--help" and an empty word do not.
    static const QRegularExpression bareWord(QStringLiteral("^[A-Za-z][A-Za-z-]*$"));
    const QString word = arguments.value(1);
    // The tests run from left to right, so exists is asked only about a bare word that is no
    // command. A folder named "art" still opens when it is there.
    if (NamedCommand(arguments) != CommandKind::OpenWindow || !bareWord.match(word).hasMatch() || exists(word))
        return;
    throw UsageError(
        QCoreApplication::translate("varnhold::CommandLine",
                                    "unknown command \"%1\", and no library folder of that name is here; the commands "
                                    "are %2, %3 and %4")
            .arg(word, ExportCommand, SheetCommand, CastCommand));
}

// Looks at the second argument alone and minds capitals: "varnhold --library art export" and
// "varnhold Export" both count as the window's form. A library folder called "export" has to be
// given as "./export" or by --library.
CommandKind NamedCommand(const QStringList& arguments)
{
    // value(1) gives an empty string when there are no arguments, which matches no command and so
    // opens the window.
    const QString word = arguments.value(1);
    if (word == ExportCommand)
        return CommandKind::Export;
    if (word == SheetCommand)
        return CommandKind::Sheet;
    if (word == CastCommand)
        return CommandKind::Cast;
    return CommandKind::OpenWindow;
}

// The command's word in front tells whose message it is: "varnhold cast: " for a cast. Other
// kinds, help and version among them, get the bare program name.
QString MessagePrefix(CommandKind kind)
{
    switch (kind) {
    case CommandKind::Export:
        return QStringLiteral("varnhold %1: ").arg(ExportCommand);
    case CommandKind::Sheet:
        return QStringLiteral("varnhold %1: ").arg(SheetCommand);
    case CommandKind::Cast:
        return QStringLiteral("varnhold %1: ").arg(CastCommand);
    default:
        return QStringLiteral("varnhold: ");
    }
}

// Written by hand and not drawn from the option objects: a new option, a changed default or
// another limit, such as the 1 to 16 of --scale, must be entered here too. Within a paragraph,
// messages joined by + follow each other without an empty line.
QString HelpText()
{
    // A paragraph a message, so that a paragraph changed leaves the translations of the others standing;
    // the empty lines between them are not the translators' to keep.
    const QStringList paragraphs{
        QCoreApplication::translate(
            "varnhold::CommandLine",
            "Usage: varnhold [--library DIR | DIR]\n"
            "       varnhold [--library DIR | DIR] COMPOSITION.varnhold\n"
            "       varnhold export [--library DIR] (COMPOSITION.varnhold | DIR | @LIST)...\n"
            "                       (-o FILE | -o - | --out-dir DIR) [--quiet]\n"
            "                       [--format bmp|png] [--palette PART=NAME]... [--ramp RAMP=NAME]...\n"
            "                       [--credits FILE] [--meta json,godot,tiled] [--scale N]\n"
            "                       [--preset rpgmaker|gamemaker]\n"
            "       varnhold export [--library DIR] COMPOSITION.varnhold -o NAME.gif|.apng|.webp\n"
            "                       [--animation A] [--direction D] [--scale N]\n"
            "       varnhold export [--library DIR] COMPOSITION.varnhold --thumbnail SIZE -o FILE\n"
            "       varnhold export [--library DIR] COMPOSITION.varnhold... --layers DIR\n"
            "                       [--palette PART=NAME]... [--ramp RAMP=NAME]...\n"
            "                       [--credits FILE] [--scale N]\n"
            "       varnhold sheet [--library DIR] (COMPOSITION.varnhold | DIR | @LIST)... -o SHEET.png\n"
            "                      [--columns N] [--padding P] [--scale N] [--quiet]\n"
            "                      [--palette PART=NAME]... [--ramp RAMP=NAME]...\n"
            "       varnhold cast N [--library DIR] [--seed S] [--overwrite] [--quiet] --out-dir DIR\n"
            "                     [--from HERO.varnhold [--keep PART,PART...]]\n"),
        QCoreApplication::translate(
            "varnhold::CommandLine",
            "Varnhold composes 32x32 pixel-art character tiles from a library of body-part pictures:\n"
            "one folder per part (\"Head\", \"Torso\", \"Arm left\", ...) holding BMP or PNG variants\n"
            "(transparent where a BMP is pure white and where a PNG's alpha is 0), and optionally\n"
            "Background.bmp, or Background.png when there is no bitmap, to show the tile over.\n"),
        QCoreApplication::translate(
            "varnhold::CommandLine",
            "Without a command, opens the window on the library, and on COMPOSITION when one is\n"
            "given, as File > Open would.\n"
            "  -l, --library DIR  read the part folders from DIR (DIR alone says the same)\n"
            "  -h, --help         print this text and exit\n"
            "  -v, --version      print the version and exit\n"),
        QCoreApplication::translate(
            "varnhold::CommandLine",
            "Unless a library is given, it is the composition's own folder when a part folder\n"
            "lies there, else the program's own folder when a part folder lies there, and\n"
            "otherwise the user's library, $XDG_DATA_HOME/varnhold/library\n"
            "(~/.local/share/varnhold/library), which the first start fills with the installed\n"
            "sample library.\n"),
        QCoreApplication::translate(
            "varnhold::CommandLine",
            "export: composes each composition file without a window and writes its tile.\n"
            "  DIR, @LIST         every .varnhold file in DIR, every file or folder LIST names, as\n"
            "                     for sheet\n"
            "  -o, --output FILE  the tile of the one composition given, as --format says, else as\n"
            "                     FILE's extension says: .bmp or .png, in any case (when both\n"
            "                     say, they must agree); any other extension needs --format, and\n"
            "                     a name without one gets the format's (.bmp unless --format png)\n"
            "                     FILE.ora (OpenRaster), FILE.psd (Photoshop: GIMP, Krita)\n"
            "                     or FILE.aseprite keeps each drawn part as a layer, named by\n"
            "                     the part, in the drawing order, with the tile as its merged\n"
            "                     picture; in an animated library the .ora and the .psd hold the\n"
            "                     whole sheet and the .aseprite every frame and a tag for each\n"
            "                     animation and direction\n"
            "  -o -               the one picture to standard output, a PNG unless --format says bmp\n"
            "                     (an animated character's sheet alone, without its metadata)\n"
            "  --out-dir DIR      NAME.bmp in DIR for each NAME.varnhold (NAME.png with --format png)\n"
            "  --format bmp|png   the format of the tiles written\n"
            "  --palette PART=NAME  recolour PART with its palette NAME (PART/Palettes/NAME.gpl),\n"
            "                     whatever the compositions choose; NAME empty: as drawn\n"
            "  --ramp RAMP=NAME   the same for the character's ramp RAMP (Palettes/RAMP/NAME.gpl)\n"
            "  --credits FILE     also write the credits of every variant the tiles draw to FILE\n"
            "  --scale N          write every pixel as an N x N block, 1 to 16 (default 1)\n"
            "  --thumbnail SIZE   instead, the character as a file manager shows it: a PNG of its\n"
            "                     tile (an animated one's first frame) at the largest scale that fits\n"
            "                     SIZE x SIZE, its library found as for the window\n"
            "  -q, --quiet        nothing on standard error but what failed\n"
            "  -l, --library DIR  as above\n")
            + QCoreApplication::translate(
                "varnhold::CommandLine",
                "A BMP has no transparency but white, so the opaque white of a PNG variant is written\n"
                "to it as (254, 254, 254), and said so on standard error; a PNG keeps it.\n")
            + QCoreApplication::translate(
                "varnhold::CommandLine",
                "In a library with a library.json, each character is written as its whole animated\n"
                "sheet, a PNG (NAME.png), and beside it the files --meta names:\n"
                "  --meta json,godot,tiled  NAME.json (frames with durations and frame tags), NAME.tres\n"
                "                     and NAME.tscn (Godot 4 SpriteFrames and a scene playing them),\n"
                "                     NAME.tsx (Tiled tileset); default json\n"
                "  --layers DIR       instead of the tile or sheet, the paper dolls of each NAME.varnhold\n"
                "                     in DIR (which must exist, and be no part folder): NAME.PART.png for\n"
                "                     each drawn part, alone on the sheet's grid (a classic library's\n"
                "                     tile), with NAME.PART.tres (Godot 4 SpriteFrames); NAME.layers.json,\n"
                "                     the parts back to front with variant, palette, offset and credits,\n"
                "                     which stacked in that order are the sheet; NAME.layers.tscn, a Godot\n"
                "                     4 scene of one AnimatedSprite2D per part\n"
                "  --preset rpgmaker  instead, an RPG Maker MV/MZ character, $NAME.png: 3 columns of\n"
                "                     4 rows (down, left, right, up) from the animation of 3 frames in\n"
                "                     those directions (\"rpgmaker\" in library.json names it, else the\n"
                "                     first), its first frame standing in the middle column, the second\n"
                "                     left, the third right; -o NAME.png with 2 to 8 compositions: one\n"
                "                     sheet of 4 x 2 characters, NAME.png, the places past the last\n"
                "                     transparent\n"
                "  --preset gamemaker instead, NAME_ROW_stripN.png for each row, its N frames side by\n"
                "                     side (NAME_walk_down_strip4.png, NAME_hurt_strip3.png)\n")
            + QCoreApplication::translate(
                "varnhold::CommandLine",
                "Each file stands the character on the library's \"origin\" (default: the tile's bottom\n"
                "row's middle pixel): a slice pivot in the JSON, the sprite's offset in the scene, the\n"
                "tileset's tile offset; a .aseprite file holds it as a slice \"origin\".\n")
            + QCoreApplication::translate(
                "varnhold::CommandLine",
                "-o NAME.gif, NAME.apng or NAME.webp writes one animation facing one direction as an\n"
                "animated picture to share: every frame for its own ms (a GIF's in hundredths, at\n"
                "least 2), looping as library.json says, transparent where nothing is drawn. A GIF\n"
                "frame holds at most 255 colours, and one of more is refused; APNG and WebP (lossless)\n"
                "keep every colour. A library without animations has none to write.\n"
                "  --animation A      the animation to play (default: the first in library.json)\n"
                "  --direction D      the direction it faces (default: its first)\n"),
        QCoreApplication::translate(
            "varnhold::CommandLine",
            "sheet: packs the tiles of the compositions, in the order given, row by row into one\n"
            "PNG for game engines, each tile exactly as export writes it as a PNG, and writes\n"
            "beside it SHEET.json, where each tile is (JSON hash, keyed by the composition's file\n"
            "name), and SHEET.credits.csv, the credits of every variant drawn.\n"
            "  DIR                every .varnhold file in the folder DIR, in natural order\n"
            "  @LIST              every file or folder the file LIST names, one a line\n"
            "  -o, --output SHEET.png  the sheet (.png is added to a name without an extension)\n"
            "  --columns N        at most N tiles a row (default: the smallest square grid)\n"
            "  --padding P        P transparent pixels between and around the tiles (default 0)\n"
            "  --scale N          every tile N times as large, as export --scale writes it; the\n"
            "                     metadata's sizes are the sheet's, and --padding stays P pixels\n"
            "  --palette PART=NAME, --ramp RAMP=NAME, -q, --quiet  as for export\n"
            "  -l, --library DIR  as above\n")
            + QCoreApplication::translate(
                "varnhold::CommandLine",
                "A sheet is at most 16384 pixels wide and tall, the largest texture most engines load.\n")
            + QCoreApplication::translate(
                "varnhold::CommandLine",
                "In a library with a library.json each tile is the character's whole sheet, every frame,\n"
                "and SHEET.json one atlas of them all (JSON array, as export's NAME.json): frames named\n"
                "0, 1, ... across the sheet, a tag per character and row (knight/walk_down).\n"),
        QCoreApplication::translate(
            "varnhold::CommandLine",
            "cast: writes N random characters (1 to 1000000), each a different tile, drawn as the\n"
            "window's random character draws them, palettes and ramps included, as\n"
            "DIR/character-0001.varnhold and so on (as many digits as N has, at least four).\n"
            "  --out-dir DIR      where the characters go; the folder must exist\n"
            "  --seed S           the same library, N and S make the same files; without it a\n"
            "                     seed is chosen and printed\n"
            "  --overwrite        replace files of the same names already in DIR; without it a\n"
            "                     cast that would replace any writes nothing\n"
            "  --from HERO.varnhold  variations of this character: its drawing order and nudges,\n"
            "                     and the parts it keeps (\"keep\": true), stay in every one\n"
            "  --keep PART,PART   also keep these parts of HERO (pick, nudge and palette)\n"
            "  -q, --quiet        as for export, and the seed chosen is not printed\n"
            "  -l, --library DIR  as above\n")
            + QCoreApplication::translate(
                "varnhold::CommandLine",
                "A library.json with a \"random\" object draws by its rules (parts together or apart,\n"
                "chances of empty parts, weights of variants); see the manual,\n"
                "docs/sheets-and-casts.md, \"Rules for random characters\".\n")
            + QCoreApplication::translate(
                "varnhold::CommandLine",
                "Then 'varnhold sheet DIR -o cast.png' makes their sheet, however many they are.\n"),
        QCoreApplication::translate(
            "varnhold::CommandLine",
            "Credits: a part folder, or the library's root for every part, may hold CREDITS.csv\n"
            "with the columns file,author,licence,url; file names a variant, or is * for all.\n"),
        QCoreApplication::translate("varnhold::CommandLine",
                                    "On a terminal, work that takes more than a second shows how far it has come on\n"
                                    "standard error.\n"),
        QCoreApplication::translate(
            "varnhold::CommandLine",
            "Exit status: 0 when everything was written; 1 when a composition failed (the others\n"
            "are still written or packed, the reason is on standard error) or a library could not\n"
            "make as many different characters as asked (as many as it could are written); 2 when\n"
            "the command line, the library folder or the output cannot be used, a missing output\n"
            "folder included (nothing is written).\n")};
    // Each paragraph ends with its own line break, so the one put between two of them makes a
    // single empty line. The text ends with the last paragraph's break.
    return paragraphs.join(QLatin1Char('\n'));
}

QString VersionText()
{
    // VARNHOLD_VERSION has to be a quoted string where it is defined, for the compiler joins it
    // with the literals on either side; a bare number would not compile.
    return QStringLiteral("varnhold " VARNHOLD_VERSION "\n");
}

} // namespace varnhold
