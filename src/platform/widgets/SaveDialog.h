#pragma once

#include <QString>

class QWidget;

namespace varnhold {

// A save-file dialog that remembers its settings between showings: each Execute opens a fresh
// dialog from them, and only a confirmed name changes FileName.
class SaveDialog {
public:
    QString Title;
    // One file type, as "Description (*.ext)".
    QString Filter;
    // Appended, after a dot, to a typed name that has no extension of its own.
    QString DefaultExt;
    // Where the dialog starts while FileName has no folder of its own.
    QString InitialDir;
    // The proposed name; after a confirmed save, the full path chosen.
    QString FileName;

    // Shows the dialog over owner; true when the artist confirmed a name. Never asks before
    // replacing an existing file: the caller writes it.
    bool Execute(QWidget* owner);
};

} // namespace varnhold
