/*
 * Turns a choice of animation and direction into an animated picture file. FindPreviewRow resolves
 * the choice to a row of the sheet with its frame count and timing, ComposePreview draws the
 * frames of that row at their own size, and ExportPreview encodes and writes them. Scaling is left
 * to the encoders, so a composed preview can be exported at several scales. A choice the library
 * cannot meet throws an Error that says what there is to choose from, where there is anything.
 */
#include "previews/AnimatedPreview.h"

#include "animation/LibraryLayout.h"
#include "compose/ComposeFrame.h"
#include "platform/core/Error.h"
#include "platform/core/SaveFile.h"
#include "previews/PreviewEncoders.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace varnhold {
namespace {

QString Quoted(const std::vector<QString>& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << QStringLiteral("\"%1\"").arg(name);
    return quoted.join(QStringLiteral(", "));
}

} // namespace

QString Extension(PreviewFormat format)
{
    // WebP leaves the switch for the return below it, so that the function returns a value on
    // every path.
    switch (format) {
    case PreviewFormat::Gif:
        return QStringLiteral("gif");
    case PreviewFormat::Apng:
        return QStringLiteral("apng");
    case PreviewFormat::WebP:
        break;
    }
    return QStringLiteral("webp");
}

std::optional<PreviewFormat> PreviewFormatOfPath(const QString& path)
{
    // The suffix is what follows the last dot: "hero.walk.GIF" is a GIF, while a name ending in
    // ".png" matches no format, not even APNG.
    const QString suffix = QFileInfo(path).suffix();
    for (const PreviewFormat format : {PreviewFormat::Gif, PreviewFormat::Apng, PreviewFormat::WebP})
        if (suffix.compare(Extension(format), Qt::CaseInsensitive) == 0)
            return format;
    return std::nullopt;
}

PreviewRow FindPreviewRow(const LibraryLayout& layout, const PreviewChoice& choice)
{
    if (layout.Animations.empty())
        throw Error(QCoreApplication::translate(
                        "varnhold::Previews",
                        "an animated preview plays one of the library's animations, but its %1 names none")
                        .arg(LibraryLayoutFileName));
    // An empty choice means the first animation, and likewise the first direction further down.
    const Animation* animation = &layout.Animations.front();
    if (!choice.Animation.isEmpty()) {
        animation = nullptr;
        std::vector<QString> names;
        // Goes on after a match, since the names are collected in the same loop for the error. Of
        // two animations with the same name the first is taken.
        for (const Animation& each : layout.Animations) {
            names.push_back(each.Name);
            if (each.Name == choice.Animation && !animation)
                animation = &each;
        }
        if (!animation)
            throw Error(QCoreApplication::translate("varnhold::Previews",
                                                    "the library has no animation \"%1\"; its animations are %2")
                            .arg(choice.Animation, Quoted(names)));
    }
    QString direction;
    // A direction asked of an animation that has none is refused, not ignored, so that the caller
    // does not get something other than what was asked for.
    if (!choice.Direction.isEmpty()) {
        if (animation->Directions.empty())
            throw Error(
                QCoreApplication::translate("varnhold::Previews",
                                            "the animation \"%1\" faces no directions, so it takes no direction \"%2\"")
                    .arg(animation->Name, choice.Direction));
        if (std::find(animation->Directions.begin(), animation->Directions.end(), choice.Direction)
            == animation->Directions.end())
            throw Error(QCoreApplication::translate(
                            "varnhold::Previews", "the animation \"%1\" has no direction \"%2\"; its directions are %3")
                            .arg(animation->Name, choice.Direction, Quoted(animation->Directions)));
        direction = choice.Direction;
    } else if (!animation->Directions.empty()) {
        direction = animation->Directions.front();
    }
    // For an animation without directions the direction is still empty here, and its row is looked
    // up by that.
    const std::optional<int> row = SheetRowOf(layout, animation->Name, direction);
    if (!row)
        throw Error(
            QCoreApplication::translate("varnhold::Previews", "the library's sheet has no row for the animation \"%1\"")
                .arg(animation->Name));
    // The name follows the pattern "walk_down", or is just "walk" where there is no direction.
    return {*row, direction.isEmpty() ? animation->Name : animation->Name + QLatin1Char('_') + direction,
            animation->Frames, animation->Ms, animation->Loop};
}

AnimatedPreview ComposePreview(const PartStrips& strips, const LibraryLayout& layout, const Composition& composition,
                               const LibraryPalettes& palettes, const PreviewRow& row)
{
    AnimatedPreview preview{layout.TileWidth, layout.TileHeight, {}, row.Loop};
    preview.Frames.reserve(std::size_t(row.Frames));
    // Made anew in each turn, because the finished frame is moved into the preview. Ms of the row
    // must hold a time for each of its frames.
    for (int frame = 0; frame < row.Frames; ++frame) {
        PreviewFrame each;
        ComposeFrame(each.Picture, strips, layout, composition, palettes, row.Row, frame);
        each.Ms = row.Ms.at(std::size_t(frame));
        preview.Frames.push_back(std::move(each));
    }
    return preview;
}

void ExportPreview(const QString& path, PreviewFormat format, const AnimatedPreview& preview, int scale)
{
    // The first cast makes the whole product 64 bits wide: 1000 × 1000 pixels at scale 50 are
    // already 2,500,000,000 for a single frame, more than a 32-bit int holds. The check comes
    // before any encoding, so an oversized preview costs no work or memory there.
    const long long pixels = static_cast<long long>(preview.Width) * scale * preview.Height * scale
                             * static_cast<long long>(preview.Frames.size());
    if (pixels > MaxPreviewPixels)
        throw Error(QCoreApplication::translate(
                        "varnhold::Previews",
                        "Cannot write %1: %2 frames of %3 × %4 at scale %5 are more pixels than an animated "
                        "preview holds (%6 Mi); choose a smaller scale")
                        .arg(path)
                        .arg(preview.Frames.size())
                        .arg(preview.Width * scale)
                        .arg(preview.Height * scale)
                        .arg(scale)
                        .arg(MaxPreviewPixels / (1024 * 1024)),
                    path);
    QByteArray bytes;
    // The format given decides, whatever suffix the path has. The bytes are complete before the
    // file is touched, so an encoder that throws leaves an earlier file as it was.
    switch (format) {
    case PreviewFormat::Gif:
        bytes = EncodeGif(preview, scale, path);
        break;
    case PreviewFormat::Apng:
        bytes = EncodeApng(preview, scale, path);
        break;
    case PreviewFormat::WebP:
        bytes = EncodeWebP(preview, scale, path);
        break;
    }
    WriteFileReplacing(path, bytes, LinkAtPath::Replaced);
}

} // namespace varnhold
