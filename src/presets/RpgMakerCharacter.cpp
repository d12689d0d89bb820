/*
 * Finds the animation that can serve as an RPG Maker character and draws the sheet from it.
 * WhatIsMissing judges one animation and returns words for an error, an empty string meaning that
 * it fits; RpgMakerAnimation uses it both to choose and to explain a refusal. ComposeRpgMakerSheet
 * asks for the animation first, so an unsuitable library throws before any picture is made.
 */
#include "presets/RpgMakerCharacter.h"

#include "animation/LibraryLayout.h"
#include "compose/ComposeFrame.h"
#include "platform/core/Error.h"
#include "platform/core/Image.h"
#include "presets/EnginePreset.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace varnhold {
namespace {

// Kept in one place because the three errors of RpgMakerAnimation share it.
QString Needed()
{
    return QCoreApplication::translate("varnhold::Presets", "3 frames facing down, left, right and up");
}

// What the animation lacks to be an RPG Maker character, as "has 4 frames and does not face
// left"; empty when it lacks nothing.
QString WhatIsMissing(const Animation& animation)
{
    QStringList missing;
    for (const QString& direction : RpgMakerDirections)
        if (std::find(animation.Directions.begin(), animation.Directions.end(), direction) == animation.Directions.end())
            missing << direction;
    // An animation without directions is said to face none, instead of having all four listed as
    // missing.
    const QString faces
        = animation.Directions.empty() ? QCoreApplication::translate("varnhold::Presets", "faces no direction")
          : missing.isEmpty()          ? QString()
                                       : QCoreApplication::translate("varnhold::Presets", "does not face %1")
                                    .arg(missing.join(QCoreApplication::translate("varnhold::Presets", " or ")));
    // The frame count is right here, so only the directions can be at fault: three frames facing
    // down and up give "has 3 frames but does not face left or right".
    if (animation.Frames == 3)
        return faces.isEmpty() ? QString()
                               : QCoreApplication::translate("varnhold::Presets", "has 3 frames but %1").arg(faces);
    const QString frames
        = animation.Frames == 1
              ? QCoreApplication::translate("varnhold::Presets", "has 1 frame")
              : QCoreApplication::translate("varnhold::Presets", "has %1 frames").arg(animation.Frames);
    return faces.isEmpty() ? frames : QCoreApplication::translate("varnhold::Presets", "%1 and %2").arg(frames, faces);
}

} // namespace

const Animation& RpgMakerAnimation(const LibraryLayout& layout)
{
    // A named animation that does not fit is an error, even if another would do. When no animation
    // bears the name, the search below goes on as if none had been named.
    if (!layout.RpgMaker.isEmpty()) {
        for (const Animation& animation : layout.Animations) {
            if (animation.Name != layout.RpgMaker)
                continue;
            if (const QString missing = WhatIsMissing(animation); !missing.isEmpty())
                throw Error(
                    QCoreApplication::translate("varnhold::Presets",
                                                "an RPG Maker character needs an animation of %1, and \"%2\", which %3 "
                                                "names with \"rpgmaker\", %4")
                        .arg(Needed(), animation.Name, LibraryLayoutFileName, missing));
            // A reference into the layout, which must outlive its use.
            return animation;
        }
    }
    // Gathered during the search, and used only if it fails. Each unfit animation adds an entry,
    // so an empty list after the loop means that the library has no animations.
    QStringList faults;
    for (const Animation& animation : layout.Animations) {
        const QString missing = WhatIsMissing(animation);
        if (missing.isEmpty())
            return animation;
        faults << QStringLiteral("\"%1\" %2").arg(animation.Name, missing);
    }
    if (faults.isEmpty())
        throw Error(QCoreApplication::translate(
                        "varnhold::Presets",
                        "an RPG Maker character needs an animation of %1, and the library has no animations")
                        .arg(Needed()));
    throw Error(
        QCoreApplication::translate("varnhold::Presets",
                                    "an RPG Maker character needs an animation of %1, and the library has none: %2")
            .arg(Needed(), faults.join(QStringLiteral(", "))));
}

Image ComposeRpgMakerSheet(const std::vector<Composition>& characters, const PartStrips& strips,
                           const LibraryLayout& layout, const LibraryPalettes& palettes)
{
    const Animation& animation = RpgMakerAnimation(layout);
    const int columns = int(RpgMakerColumnFrames.size());
    const int rows = int(RpgMakerDirections.size());
    const bool one = characters.size() == 1;
    // With a tile of 32 × 48, one character takes 96 × 192 pixels, and two or more take 384 × 384
    // even if most blocks stay empty.
    Image sheet(layout.TileWidth * columns * (one ? 1 : 4), layout.TileHeight * rows * (one ? 1 : 2));
    Image frame(layout.TileWidth, layout.TileHeight);
    // Characters past the eighth are not drawn, as their blocks would lie below the sheet.
    const int count = std::min(int(characters.size()), RpgMakerSheetCharacters);
    for (int character = 0; character < count; ++character) {
        // Character 5, counted from 0, stands in block column 1 and block row 1: with a tile of 32
        // × 48 its corner is at 96, 192.
        const int blockLeft = (character % 4) * columns * layout.TileWidth;
        const int blockTop = (character / 4) * rows * layout.TileHeight;
        for (int row = 0; row < rows; ++row) {
            // Looked up by direction because the library may list its directions in another order
            // than RPG Maker's rows.
            const std::optional<int> sheetRow = SheetRowOf(layout, animation.Name, RpgMakerDirections[std::size_t(row)]);
            for (int column = 0; column < columns; ++column) {
                ComposeFrame(frame, strips, layout, characters[std::size_t(character)], palettes, sheetRow.value_or(-1),
                             RpgMakerColumnFrames[std::size_t(column)]);
                sheet.CopyRect(blockLeft + column * layout.TileWidth, blockTop + row * layout.TileHeight, frame,
                               frame.Bounds());
            }
        }
    }
    return sheet;
}

} // namespace varnhold
