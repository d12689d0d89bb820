/*
 * Turns a composition file into a Composition that one library can draw, or into an Error that
 * says what stands in the way. Reading and checking are separate steps: ReadCompositionOf keeps a
 * failure as a value, and ComposableOf throws it, applies the palette choices and then looks for
 * variants and palettes the library lacks. ReadComposableFile runs the two in a row. The helpers
 * that explain a missing name search the problems found while the library was read, matching them
 * by part, folder and file name.
 */
#include "sheets/ComposableFile.h"

#include "catalogue/Catalogue.h"
#include "compose/Commands.h"
#include "compose/CompositionFile.h"
#include "compose/PiecePlacement.h"
#include "palettes/Palettes.h"
#include "platform/core/Error.h"
#include "platform/core/ShownText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace varnhold {
namespace {

// Why the library holds no usable palette of that name, when reading its palettes said: a problem
// with the palette's own file, or with its folder's base, which none of the folder's palettes
// can be used without. Empty when nothing was read amiss (the palette is simply not there).
QString WhyUnusable(const MissingPalette& missing, const std::vector<StartupProblem>& problems)
{
    QStringList reasons;
    for (const StartupProblem& problem : problems) {
        // A palette missing from a ramp has no InPart, so it matches only problems that belong to
        // no part either.
        if (problem.OfPart != missing.InPart)
            continue;
        // A problem of a whole folder names the folder, ending in a separator; one of a file, the file.
        const bool ofFolder = problem.Path.endsWith(QLatin1Char('/'));
        // QFileInfo gives an empty fileName for a path ending in a separator, so the separator is
        // cut off first. Both "x/skin/" and "x/skin/pale.txt" then give the folder "skin".
        const QFileInfo file(ofFolder ? problem.Path.chopped(1) : problem.Path);
        const QString folder = ofFolder ? file.fileName() : file.dir().dirName();
        // Without a part, only the folder's name tells one ramp's problems from another's.
        if (!missing.InPart && folder.compare(missing.Ramp, Qt::CaseInsensitive) != 0)
            continue;
        // completeBaseName cuts at the last dot only, so a palette file "pale.v2.txt" is still
        // compared as "pale.v2".
        const QString name = file.completeBaseName();
        if (ofFolder || name.compare(BasePaletteName, Qt::CaseInsensitive) == 0
            || name.compare(missing.Palette, Qt::CaseInsensitive) == 0)
            reasons << QStringLiteral("%1: %2").arg(problem.Path, problem.Message);
    }
    // The leading space lets the caller append the result straight after the quoted name, whether
    // or not there is a reason.
    return reasons.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(reasons.join(QStringLiteral("; ")));
}

// Why the strips hold no variant of that name though the folder may: what building them said of
// that very file. Empty when nothing was (the file is simply not there).
QString WhyNotHeld(const MissingVariant& missing, const std::vector<StartupProblem>& problems)
{
    // The variant is compared with its extension and in its exact case, unlike a palette's name
    // above; the first problem that matches is the one told.
    for (const StartupProblem& problem : problems)
        if (problem.OfPart == missing.InPart && QFileInfo(problem.Path).fileName() == missing.Variant)
            return QStringLiteral(" (%1)").arg(problem.Message);
    return {};
}

} // namespace

Composition ReadComposableFile(const PartStrips& strips, const LibraryPalettes& palettes, const PaletteChoices& choices,
                               const QString& libraryFolder, const QString& compositionPath,
                               const std::vector<StartupProblem>& paletteProblems,
                               const std::vector<StartupProblem>& stripProblems)
{
    return ComposableOf(ReadCompositionOf(compositionPath), strips, palettes, choices, libraryFolder, compositionPath,
                        paletteProblems, stripProblems);
}

CompositionRead ReadCompositionOf(const QString& compositionPath)
{
    CompositionRead read;
    try {
        // Unknown part names come back beside the composition rather than as a Failure, and it is
        // ComposableOf that refuses them.
        read.Named = ReadCompositionFile(compositionPath, &read.UnknownParts);
    } catch (const Error& error) {
        // Named is still a default Composition here, so a caller has to look at Failure before
        // using it.
        read.Failure = error;
    }
    return read;
}

Composition ComposableOf(const CompositionRead& read, const PartStrips& strips, const LibraryPalettes& palettes,
                         const PaletteChoices& choices, const QString& libraryFolder, const QString& compositionPath,
                         const std::vector<StartupProblem>& paletteProblems,
                         const std::vector<StartupProblem>& stripProblems)
{
    if (read.Failure)
        throw *read.Failure;
    if (!read.UnknownParts.isEmpty())
        throw Error(QCoreApplication::translate("varnhold::Sheets", "%1 names a part the catalogue does not have: %2")
                        .arg(compositionPath, ShownName(DescribeUnknownParts(read.UnknownParts), DetailedNameLength)),
                    compositionPath);
    // The choices go into a copy, as read may be used again. They are applied before the checks
    // below, so that what is held against the library is the palettes that will be drawn with, not
    // those the file named.
    Composition named = read.Named;
    for (const auto& [part, palette] : choices.Palettes)
        named = ChoosePalette(std::move(named), part, palette);
    for (const auto& [ramp, palette] : choices.Ramps)
        named = ChooseRampPalette(std::move(named), ramp, palette);
    // Missing variants and missing palettes are gathered in one list before anything is thrown, so
    // that a single Error names them all.
    QStringList variants;
    for (const MissingVariant& variant : MissingVariants(named, strips))
        variants << QStringLiteral("\"%1/%2\"").arg(PartName(variant.InPart), ShownName(variant.Variant))
                + WhyNotHeld(variant, stripProblems);
    for (const MissingPalette& palette : MissingPalettes(named, palettes))
        variants << QStringLiteral("\"%1\"").arg(ShownName(DescribeMissing(palette))) + WhyUnusable(palette, paletteProblems);
    if (!variants.isEmpty()) {
        // The three texts go into one arg call, which fills the places in a single pass: a "%2"
        // inside a path is not taken for a place to fill.
        throw Error(QCoreApplication::translate("varnhold::Sheets", "%1 picks what the library %2 does not hold: %3")
                        .arg(compositionPath, libraryFolder, variants.join(QStringLiteral(", "))),
                    compositionPath);
    }
    return named;
}

PickedFiles VariantsPickedIn(const std::vector<Composition>& compositions)
{
    // A part whose Variant is empty adds no file.
    PickedFiles picked;
    for (const Composition& composition : compositions)
        for (Part part : AllParts)
            if (!composition.Parts[part].Variant.isEmpty())
                picked[part].insert(composition.Parts[part].Variant);
    return picked;
}

QStringList OffTileWarnings(const Composition& composition, const PartStrips& strips, const LibraryLayout* layout,
                            const QString& compositionPath, PieceBoxes* boxes)
{
    QStringList warnings;
    for (Part part : AllParts) {
        // With a layout no piece is placed, and IsNudgedOffEveryFrame decides below. Without one,
        // a part for which PlacePiece gives nothing gets no warning.
        const std::optional<PlacedPiece> placed =
            layout ? std::nullopt : boxes ? PlacePiece(strips, composition, part, *boxes) : PlacePiece(strips, composition, part);
        if (layout ? IsNudgedOffEveryFrame(strips, *layout, composition, part) : placed && IsOffTile(placed->OnTile))
            warnings << QCoreApplication::translate(
                            "varnhold::Sheets",
                            "%1: %2 is moved wholly off the tile (offset %3, %4), so it is not drawn")
                            .arg(compositionPath, PartName(part))
                            .arg(composition.Parts[part].OffsetX)
                            .arg(composition.Parts[part].OffsetY);
    }
    return warnings;
}

} // namespace varnhold
