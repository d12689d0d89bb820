#pragma once

#include "platform/core/Image.h"
#include "strips/Strip.h"

#include <QString>

#include <optional>
#include <vector>

namespace varnhold {

struct Composition;
struct LibraryLayout;
struct LibraryPalettes;

// The animated pictures one animation of a character is shared as.
enum class PreviewFormat {
    Gif,
    Apng,
    WebP,
};

// "gif", "apng" or "webp".
QString Extension(PreviewFormat format);
// The preview format a file name's extension names, in any case.
std::optional<PreviewFormat> PreviewFormatOfPath(const QString& path);

// Which animation, facing which direction; empty names ask for the library's first animation and
// that animation's first direction.
struct PreviewChoice {
    QString Animation;
    QString Direction;
};

// The row of layout's sheet the choice plays, and how it plays.
struct PreviewRow {
    int Row = 0;
    QString Name;
    int Frames = 1;
    std::vector<int> Ms;
    bool Loop = true;
};

// The row choice names in layout. A layout without animations, an animation it lacks, a direction
// the animation does not face, or a direction given to an animation that faces none, throws Error
// saying so and listing the names there are.
PreviewRow FindPreviewRow(const LibraryLayout& layout, const PreviewChoice& choice);

// One animation's frames, each composed as the sheet's cell and shown for its own ms; transparent
// (KeyPixel) where nothing is drawn.
struct PreviewFrame {
    Image Picture;
    int Ms = 100;
};

struct AnimatedPreview {
    int Width = 0;
    int Height = 0;
    std::vector<PreviewFrame> Frames;
    // Plays again from the first frame after the last; otherwise once, resting on the last.
    bool Loop = true;
};

// The frames of row, composed as ComposeFrame draws them.
AnimatedPreview ComposePreview(const PartStrips& strips, const LibraryLayout& layout, const Composition& composition,
                               const LibraryPalettes& palettes, const PreviewRow& row);

// The most pixels all the frames of one preview may come to at its scale, so that no scale of the
// largest tile and the longest animation makes an export run for minutes: 256 Mi, the longest
// walk of 256 frames at 1024 × 1024.
constexpr long long MaxPreviewPixels = 256LL * 1024 * 1024;

// Writes preview to path in format, every pixel a scale × scale block, beside path and moved over
// it when complete (a link at path is replaced): whole or not at all. Throws Error naming path.
void ExportPreview(const QString& path, PreviewFormat format, const AnimatedPreview& preview, int scale);

} // namespace varnhold
