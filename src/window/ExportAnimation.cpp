/*
 * Exports the animation and direction now playing as one animated picture file. The path chosen
 * decides the format, the guards then check that path, and the frames are composed inside the
 * write step, so that writeOrOffer covers a failure there too. The path and scale stay in members,
 * from which the next export is proposed.
 */
#include "window/CompositionFiles.h"

#include "animation/LibraryLayout.h"
#include "document/Document.h"
#include "platform/core/Error.h"
#include "platform/core/ShownText.h"
#include "previews/AnimatedPreview.h"
#include "reading/ExportGuard.h"

#include <QFileInfo>

namespace varnhold {

void CompositionFiles::exportAnimation()
{
    if (!document_->library().isAnimated() || document_->library().layout()->Animations.empty())
        return;
    // What the window plays now, as the command line's --animation and --direction name it.
    const Playback& playback = document_->playback().shown();
    const PreviewRow row = FindPreviewRow(*document_->library().layout(), {playback.Animation, playback.Direction});
    const QString folder = animationPath_.isEmpty() ? QFileInfo(exportPath_).absolutePath()
                                                    : QFileInfo(animationPath_).absolutePath();
    // An earlier export hands on its format: after walk.webp, the next name proposed ends in
    // .webp, not .gif.
    const QString suffix = animationPath_.isEmpty() ? QStringLiteral("gif") : QFileInfo(animationPath_).suffix();
    const QString path = chooseSaveFile_(
        window_, {tr("Export animation %1").arg(row.Name),
                  {tr("GIF animation (*.gif)"), tr("APNG animation (*.apng)"), tr("WebP animation (*.webp)")},
                  QStringLiteral("gif"),
                  folder + QStringLiteral("/Character_%1.%2").arg(row.Name, suffix),
                  &animationScale_});
    if (path.isEmpty())
        return;
    // Kept before the checks below, so an export that is refused or fails still leaves its folder
    // and extension for the next proposal; a cancelled dialog leaves the old path.
    animationPath_ = path;
    const std::optional<PreviewFormat> format = PreviewFormatOfPath(path);
    if (!format)
        throw Error(tr("%1: an animation is written as a GIF, APNG or WebP; name it .gif, .apng or .webp")
                        .arg(ShownName(path)),
                    path);
    const QStringList compositions = compositionsInReach();
    RefuseWritingOverWhatIsRead({path}, compositions, document_->library().libraryFolder(), tr("The animated preview"));
    if (!mayExportTo(path))
        return;
    const auto write = [&] {
        ExportPreview(path, *format,
                      ComposePreview(document_->library().strips(), *document_->library().layout(),
                                     document_->character().composition(), document_->library().palettes(), row),
                      animationScale_);
    };
    // Taking another file runs the whole export anew, checks included. That inner call marks the
    // character and reports for itself, so this one just returns.
    if (!writeOrOffer(FailedWriteKind::Animation, {path}, tr("Export as\u2026"), write, [this] { exportAnimation(); }))
        return;
    document_->character().markExported();
    emit statusMessage(tr("Exported %1").arg(ShownName(QFileInfo(path).fileName())));
}

} // namespace varnhold
