#pragma once

#include "catalogue/Part.h"
#include "compose/TileFile.h"
#include "presets/EnginePreset.h"
#include "sheets/AnimationMetadata.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace varnhold {

// What the command line asks for.
enum class CommandKind {
    OpenWindow,
    Export,
    Sheet,
    Cast,
    ShowHelp,
    ShowVersion,
};

struct CommandLine {
    CommandKind Kind = CommandKind::OpenWindow;
    // The library folder named by --library or given alone; empty when none was.
    QString Library;
    // For the window: the one composition to open, when a file ending in .varnhold is given.
    // For export: the composition files in the order given, and where their tiles go — one file
    // (-o) or one folder (--out-dir), exactly one of the two non-empty.
    QStringList Compositions;
    QString OutputFile;
    QString OutputFolder;
    // For export: --layers, the folder each character's paper dolls go to instead of its tile or
    // sheet (then OutputFile and OutputFolder are empty).
    QString LayersFolder;
    // For export: --format when given.
    std::optional<TileFormat> Format;
    // For export and sheet: --palette PART=NAME and --ramp RAMP=NAME, chosen over what each composition
    // says; an empty NAME is as drawn.
    std::map<Part, QString> Palettes;
    std::map<QString, QString> Ramps;
    // For export: --credits, the file the credits of every variant drawn go to; empty when not given.
    QString Credits;
    // For export from an animated library: --meta, the files written beside each character's
    // sheet, each once, in the order given; empty when not given (the JSON file alone).
    std::vector<AnimationMetaFormat> Meta;
    // For export from an animated library: --preset, a game engine's own layout written instead
    // of the sheet and its metadata. With rpgmaker, -o may name one sheet of up to eight.
    std::optional<EnginePreset> Preset;
    // For sheet: the compositions in Compositions, the picture in OutputFile; --columns when
    // given (1 or more), --padding (0 or more).
    std::optional<int> Columns;
    int Padding = 0;
    // For export to an animated preview (-o NAME.gif, .apng or .webp): --animation and
    // --direction, the animation and the direction it faces; empty when not given (the library's
    // first animation, and its first direction).
    QString Animation;
    QString Direction;
    // For export and sheet: --scale, every pixel written as a Scale × Scale block (1 when not given).
    int Scale = 1;
    // For cast: how many characters (1 to LargestCast), into OutputFolder; --seed when given.
    int CastCount = 0;
    std::optional<quint64> Seed;
    // For cast: --from, the character the cast is made of variations of; empty when not given.
    // --keep, the parts each variation keeps of it, besides those the file itself keeps.
    QString CastFrom;
    std::vector<Part> Keep;
    // For cast: --overwrite, files of the cast's names already in OutputFolder are replaced;
    // without it a cast that would replace any is refused.
    bool Overwrite = false;
    // For export: --thumbnail, the largest width and height of the one picture written to
    // OutputFile instead of the tile or sheet, as a file manager shows the character.
    std::optional<int> ThumbnailSize;
    // For export, sheet and cast: --quiet, nothing on standard error but what failed, and no
    // progress or seed.
    bool Quiet = false;
};

// -o's name for standard output.
inline const QString StandardOutputName = QStringLiteral("-");

// A command line that cannot be carried out as written. The message is printed as it stands,
// after MessagePrefix.
class UsageError : public std::runtime_error {
public:
    explicit UsageError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};

// Reads the arguments, the program's own path first. Throws UsageError.
CommandLine ParseCommandLine(const QStringList& arguments);

// Refuses a first argument that reads as a mistyped command ("exprt"): a bare word, letters and
// hyphens only, that is no command and names nothing on disk (exists says what does). Taken for a
// library folder, it would be refused for another reason, or its options for unknown ones.
// Throws UsageError saying "unknown command" and listing the commands.
void RefuseUnknownCommand(const QStringList& arguments, const std::function<bool(const QString& path)>& exists);

// The command the arguments name, known before they are read: Export, Sheet, Cast or OpenWindow.
CommandKind NamedCommand(const QStringList& arguments);
// How every message about a command begins, naming the program and the command once:
// "varnhold export: " for export (and so for sheet and cast), "varnhold: " otherwise.
QString MessagePrefix(CommandKind kind);

// Refuses -o FILE with more compositions than one file holds, once the folders and lists given
// are read: throws UsageError.
void CheckOutputHoldsCompositions(const CommandLine& command);

QString HelpText();
QString VersionText();

} // namespace varnhold
