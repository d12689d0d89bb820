#pragma once

#include "window/MainWindowOptions.h"

#include <QObject>

#include <functional>

class QWidget;

namespace varnhold {

class Document;
class LeftRecovery;
class RecoveryKeeper;

// The window's side of recovery: keeps the character in a recovery file while it is changed,
// and at the start offers back a character a window left when it ended unsaved.
class CharacterRecovery : public QObject {
    Q_OBJECT

public:
    CharacterRecovery(QWidget* window, Document* document, const MainWindowOptions& options);
    ~CharacterRecovery() override;

    // Once the library is read: offers the newest character a window that is gone left unsaved,
    // and tells of recovery files that could not be read.
    void offerLeftBehind();
    // Restores the recovery file without asking: the artist asked in the window before this one.
    void restoreFrom(const QString& recoveryFile);
    // The window closes cleanly: nothing of it is kept.
    void forget();
    RecoveryKeeper& keeper() const { return *keeper_; }

signals:
    void statusMessage(const QString& message);
    void notice(const QString& summary, const QString& details);
    // The character to restore was made with another library, which can be opened: a window on
    // it is to restore the recovery file.
    void libraryWanted(const QString& folder, const QString& recoveryFile);

private:
    void characterChanged();
    void restore(LeftRecovery& left);

    QWidget* window_;
    Document* document_;
    QString folder_;
    std::function<RestoreChoice(QWidget* window, const QString& question)> askToRestore_;
    RecoveryKeeper* keeper_;
};

// "Restore the character you were editing (knight.varnhold, 4 Jan 2027 06:32)?"
QString RestoreQuestion(const QString& compositionFile, const QDateTime& kept);

} // namespace varnhold
