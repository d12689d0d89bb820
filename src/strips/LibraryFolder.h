#pragma once

#include "catalogue/Part.h"

#include <QString>

namespace varnhold {

// Where the part folders were found, so that start-up knows whether it must make them first.
enum class LibrarySource {
    // Named on the command line: used as it is, never created or filled.
    CommandLine,
    // Beside the executable, as in a build tree or a folder unpacked by hand.
    ProgramFolder,
    // The user's own library under the data folder, made on first start.
    UserFolder,
    // The folder of the composition opened from outside, which holds part folders: where the
    // artist saved it beside the parts it was made from.
    CompositionFolder,
};

struct LibraryChoice {
    // Ends in a path separator.
    QString Folder;
    LibrarySource Source = LibrarySource::ProgramFolder;
};

inline bool operator==(const LibraryChoice& a, const LibraryChoice& b)
{
    return a.Folder == b.Folder && a.Source == b.Source;
}

// Decides where the part folders are read from: the folder named on the command line when there
// is one; else the program folder when at least one part folder lies there; else
// "varnhold/library" under the user's data folder ($XDG_DATA_HOME). Touches no disk.
LibraryChoice ChooseLibraryFolder(const QString& argument, const QString& programFolder,
                                  bool programFolderHasParts, const QString& userDataFolder);

// True when at least one of the eleven part folders is a folder inside folder.
bool HoldsAnyPartFolder(const QString& folder);

// ChooseLibraryFolder on what the disk says. A relative argument is taken from the working
// folder; an argument that is not an existing folder throws Error naming it.
LibraryChoice LocateLibraryFolder(const QString& argument, const QString& programFolder,
                                  const QString& userDataFolder);

// The library a composition opened from outside (a file manager, "varnhold knight.varnhold") is
// drawn from when no folder is named: the composition's own folder when a part folder lies there,
// for a character is saved beside its parts; else the library a start without one uses.
LibraryChoice LocateLibraryForComposition(const QString& compositionPath, const QString& programFolder,
                                          const QString& userDataFolder);

// What a library folder is, before the window opens on it.
enum class LibraryFolderState {
    // Holds at least one part folder, in any letter case.
    Usable,
    Missing,
    NotAFolder,
    // A folder without a single part folder: a new library, or a folder chosen by mistake.
    WithoutPartFolders,
};
LibraryFolderState InspectLibraryFolder(const QString& folder);

// Makes the part folders missing in folder, which exists. Throws Error naming the one it could not make.
void MakePartFolders(const QString& folder);

// The name of a folder in libraryFolder that differs from the part's folder name only in letter
// case ("head" for "Head"); empty when there is none.
QString PartFolderInOtherCase(const QString& libraryFolder, Part part);

// Where an installed copy keeps the sample library: share/varnhold/library beside the bin/
// folder the executable lies in.
QString InstalledSampleLibrary(const QString& executableFolder);

// Makes the user's library on first start: the eleven part folders, empty, plus everything in
// sampleLibrary when that folder exists. The library is assembled beside its final place and
// renamed into it, so a start that fails half-way leaves no half library to be taken for a whole
// one next time. Does nothing when folder already exists; throws Error when it cannot be made.
// Returns true when it made the library.
bool CreateUserLibrary(const QString& folder, const QString& sampleLibrary);

// The whole start-up step: locates the library and, when it is the user's, makes it on first
// start from the sample library installed beside executableFolder.
LibraryChoice PrepareLibraryFolder(const QString& argument, const QString& executableFolder,
                                   const QString& userDataFolder);

// Where the export dialog first opens: the library folder, so a tile lands beside the parts it
// was made from, unless the artist cannot write there (an installed or shared library), in which
// case their Pictures folder.
QString ExportStartFolder(const QString& libraryFolder, bool libraryWritable, const QString& picturesFolder);

} // namespace varnhold
