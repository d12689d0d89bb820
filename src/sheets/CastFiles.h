#pragma once

#include "compose/Composition.h"
#include "sheets/SheetFiles.h"
#include "sheets/Work.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace varnhold {

struct LibraryContents;

// Everything a cast of count characters into folder checks before it writes any file: that the
// folder can be written, and that no character, nor any file of sheet (the sheet of the cast,
// when one is made), would be written over a file of the library at libraryFolder. Throws Error
// naming what is not written. Returns the files the cast would replace: those of its characters'
// names, and of sheet's, that are in the folder already (a folder of such a name is not among
// them: nothing can be written there).
QStringList CheckCastOutputs(int count, const QString& folder, const QString& libraryFolder,
                             const std::optional<SheetFiles>& sheet = std::nullopt);

// What making a cast's files did: its status (AllDone, SomeLeftOut when fewer characters than
// asked were written, Cancelled), the files written in order, the seed, and what went wrong.
struct CastOutcome {
    WorkStatus Status = WorkStatus::NotWritten;
    QStringList Written;
    WorkProblems Problems;
};

// Writes count random characters made from library (MakeCast with seed), each a different tile,
// into folder as character-0001.varnhold and so on, replacing files of those names; the outputs
// are checked first with CheckCastOutputs. When the library cannot make as many different
// characters, as many as it can are written. Reports one step a character made to control; when
// it asks to stop, every file the cast wrote is removed again.
// The characters are drawn by the library's rules from start (RandomDraw::Draw): its kept parts
// stay, its offsets and order are every character's.
CastOutcome MakeCastFiles(int count, quint64 seed, const QString& folder, const LibraryContents& library,
                          const WorkControl& control = {}, const Composition& start = {});

// Removes the files a cast wrote, for a cast stopped before its end.
void RemoveCastFiles(const QStringList& written);

} // namespace varnhold
