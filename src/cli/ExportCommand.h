#pragma once

#include "cli/CommandLine.h"
#include "layered/LayeredExport.h"
#include "previews/AnimatedPreview.h"
#include "sheets/Work.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QTextStream;

namespace varnhold {

// One tile to write: which composition, to which file, in which format. A layered file (-o
// NAME.ora, NAME.aseprite or NAME.psd) is written in its layered format instead, and an animated
// preview (-o NAME.gif, NAME.apng or NAME.webp) in its own.
struct ExportJob {
    QString Composition;
    QString Output;
    TileFormat Format = TileFormat::Bmp;
    std::optional<LayeredFormat> Layered;
    std::optional<PreviewFormat> Preview;
};

inline bool operator==(const ExportJob& a, const ExportJob& b)
{
    return a.Composition == b.Composition && a.Output == b.Output && a.Format == b.Format && a.Layered == b.Layered
           && a.Preview == b.Preview;
}

// How export ended, as its exit status.
enum class ExportStatus {
    // Every tile was written.
    AllWritten = 0,
    // At least one composition failed; every other one was written.
    SomeFailed = 1,
    // The command line, the library or the output folder cannot be used: nothing was tried.
    Unusable = 2,
};

// The exit status of a sheet or cast that ended so: one that wrote nothing because its output
// could not be written is unusable; one that left anything out, or every input, failed.
ExportStatus StatusOf(WorkStatus status);

// The files a command reads, found by where they lie, so that nothing it writes goes over one.
// Each path is made absolute once: a build exporting thousands of compositions must not pay for
// every pair.
class InputFiles {
public:
    explicit InputFiles(const QStringList& paths);
    // The input, as it was given, that a file written to path would replace; empty when none.
    QString At(const QString& path) const;

private:
    static QString Key(const QString& path);
    QHash<QString, QString> given_;
};

// Where each composition's tile goes. With -o: that file, in the format --format names, else its
// extension (.bmp or .png, any case, the layered .ora, .aseprite and .psd, or the animated .gif,
// .apng and .webp); a name with no extension gets the format's, BMP unless
// --format says PNG, as the window's export does. With --out-dir: NAME.bmp (or NAME.png with
// --format png) in that folder for each NAME.varnhold. Throws UsageError when -o's extension is
// another or contradicts --format, when two compositions would be written to the same file, and
// when a tile or the credits would be written over a composition, or the credits over a tile.
std::vector<ExportJob> PlanExport(const CommandLine& command);

// Writes a message about a command to errors, after prefix. Messages name files the artist did
// not choose (variants a composition names, credits a library holds): their control characters
// are shown as escapes, never passed to the terminal.
void Report(QTextStream& errors, const QString& prefix, const QString& message);

// Carries out the steps a command takes before it writes anything. A UsageError or Error they
// throw is written to errors after prefix, and false is returned: the command cannot be carried
// out, and ends with ExportStatus::Unusable.
bool PrepareCommand(const std::function<void()>& steps, const QString& prefix, QTextStream& errors);

// Carries out an export command: locates the library as the window does, loads it once, and
// composes and writes each composition in turn, then the credits of every variant drawn when
// --credits asks for them. Every failure, and every bitmap tile whose opaque white had to be
// written near-white, is written to errors, prefixed with "varnhold export: ". With --layers it
// writes the paper dolls instead (RunPaperDollExport).
ExportStatus RunExport(const CommandLine& command, const QString& executableFolder, const QString& userDataFolder,
                       QTextStream& errors);

} // namespace varnhold
