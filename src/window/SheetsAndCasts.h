#pragma once

#include "window/MainWindowOptions.h"

#include <QObject>

#include <functional>
#include <optional>

class QWidget;

namespace varnhold {

class CompositionFiles;
class CreditsWindow;
class Document;
struct LibraryContents;
struct SheetOutcome;

// Sheets packed from compositions, casts of random characters with their sheet, and the credits
// of the character being edited. The writing runs off the window's thread behind a progress
// dialog; what was made is told by the signals.
class SheetsAndCasts : public QObject {
    Q_OBJECT

public:
    // files gives the folder the composition dialogs share; options the hooks that answer the
    // artist's dialogs, and the Pictures folder a first cast goes into.
    SheetsAndCasts(QWidget* window, Document* document, CompositionFiles* files, const MainWindowOptions& options);

    // Packs compositions the artist chooses into a sheet with its metadata and credits.
    void exportSheet();
    // Writes a cast of random characters and its sheet into a folder.
    void makeCast();
    // The current character's credits, to read and copy.
    void showCredits();

signals:
    // A sentence for the status bar.
    void statusMessage(const QString& message);
    // Something that stopped nothing: a summary, and the details behind it when they say more.
    void notice(const QString& summary, const QString& details);

private:
    struct CastAndSheet;

    void reportSheet(const SheetOutcome& outcome);
    // The cast the artist asks for, its folder made; nothing when they cancel.
    std::optional<CastRequest> askForCast();
    // The folder the cast goes into once every file of it is checked: the one asked for, or a new
    // one beside it when the artist would not replace an earlier cast's files; nothing on Cancel.
    std::optional<QString> settleCastFolder(const CastRequest& request);
    CastAndSheet writeCast(int count, quint64 seed, const QString& folder, const LibraryContents& library);
    void reportCast(const CastAndSheet& made, int count, quint64 seed, const QString& folder);

    QWidget* window_;
    Document* document_;
    CompositionFiles* files_;
    std::function<QStringList(QWidget* window, const SaveFileRequest& request)> chooseOpenFiles_;
    std::function<QString(QWidget* window, const SaveFileRequest& request)> chooseSaveFile_;
    std::function<std::optional<CastRequest>(QWidget* window, const CastRequest& proposed)> askForCast_;
    std::function<CastReplaceChoice(QWidget* window, const QString& question)> askToReplaceCast_;
    QString picturesFolder_;
    // Where each dialog was last left.
    QString sheetPath_;
    CastRequest castRequest_;
    CreditsWindow* creditsWindow_ = nullptr;
};

} // namespace varnhold
