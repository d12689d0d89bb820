#pragma once

#include "sheets/ComposableFile.h"
#include "sheets/LibraryContents.h"
#include "sheets/SheetFiles.h"
#include "sheets/Work.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace varnhold {

// A sheet to pack: the composition files in order, the files to write, the layout asked for
// (columns when given, padding in pixels) and palettes chosen over what the compositions say.
// At a Scale above 1 every tile is written that many times as large, every pixel a block; the
// padding stays as many pixels of the sheet as asked.
struct SheetRequest {
    QStringList Compositions;
    SheetFiles Files;
    std::optional<int> Columns;
    int Padding = 0;
    PaletteChoices Choices;
    int Scale = 1;
    // Each composition file as read already, at its index in Compositions, when the caller read
    // them first to know what of the library to read; empty when PackSheet is to read them.
    std::vector<CompositionRead> Read = {};
};

// What packing a sheet did. Status is AllDone, SomeLeftOut (compositions that could not be
// composed are named in the problems and left out), NothingComposed, NotWritten (the problems
// say why) or Cancelled.
struct SheetOutcome {
    WorkStatus Status = WorkStatus::NotWritten;
    SheetFiles Files;
    // How many tiles the sheet holds; 0 when none was written.
    int Packed = 0;
    WorkProblems Problems;
};

// Refuses a sheet of count tiles too large for any engine to load, before anything is read:
// leaving compositions out only makes a sheet smaller. Throws Error saying which column counts
// would fit. The tiles are the classic library's, or the whole sheets of an animated library's
// layout, each pixel drawn as a scale × scale block.
void CheckSheetSize(int count, std::optional<int> columns, int padding, int scale = 1,
                    const LibraryLayout* layout = nullptr);

// Everything checked about a sheet's files before one is read: that their folder can be written,
// and that none of them would go over a composition or any file of the library at libraryFolder.
// Throws Error naming what is not written.
void CheckSheetOutputs(const SheetFiles& files, const QStringList& compositions, const QString& libraryFolder);

// Reads every composition of request (on every core), composes the tiles of those that can be
// composed from library, and writes them into one sheet with its metadata and credits. In an
// animated library each tile is the character's whole sheet, every frame of every animation and
// direction as export writes it, and the metadata an atlas of all their frames with each
// character's tags (EncodeAtlasJson). A composition that fails is named in the problems and left out; so is each part nudged wholly off
// a tile, and each credits row that cannot be used. Reports one step a composition read and one a
// tile drawn to control, and stops when it asks: a sheet is written whole or not at all.
SheetOutcome PackSheet(const SheetRequest& request, const LibraryContents& library, const WorkControl& control = {});

} // namespace varnhold
