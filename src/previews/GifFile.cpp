#include "previews/PreviewEncoders.h"

#include "compose/ScaleUp.h"
#include "platform/core/Error.h"
#include "previews/AnimatedPreview.h"

#include <gif_lib.h>

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <vector>

namespace varnhold {
namespace {

// A GIF frame's colours as the index each pixel takes; index 0 is the transparent one.
struct Indexed {
    std::vector<Rgb> Colours;
    QHash<Rgb, GifByteType> Index;
};

// Drawn white and every other drawn colour are opaque; only KeyPixel is transparent.
constexpr Rgb DrawnColour(std::uint32_t pixel)
{
    return pixel & 0xFFFFFF;
}

// Adds the frame's colours to indexed; false when they come to more than MaxGifColours.
bool AddColours(Indexed& indexed, const Image& frame)
{
    for (int y = 0; y < frame.Height(); ++y) {
        const std::uint32_t* row = frame.ScanLine(y);
        for (int x = 0; x < frame.Width(); ++x) {
            if (IsKeyPixel(row[x]))
                continue;
            const Rgb colour = DrawnColour(row[x]);
            if (indexed.Index.contains(colour))
                continue;
            if (int(indexed.Colours.size()) == MaxGifColours)
                return false;
            indexed.Colours.push_back(colour);
            indexed.Index.insert(colour, GifByteType(indexed.Colours.size()));
        }
    }
    return true;
}

// giflib's colour table of indexed's colours after the transparent one, in a power of two.
ColorMapObject* ColourTable(const Indexed& indexed)
{
    const int count = int(indexed.Colours.size()) + 1;
    std::vector<GifColorType> colours(std::size_t(1) << GifBitSize(count), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < indexed.Colours.size(); ++i)
        colours[i + 1] = {GifByteType(indexed.Colours[i] >> 16), GifByteType(indexed.Colours[i] >> 8),
                          GifByteType(indexed.Colours[i])};
    return GifMakeMapObject(int(colours.size()), colours.data());
}

int AppendBytes(GifFileType* gif, const GifByteType* bytes, int size)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), size);
    return size;
}

// Closes the file giflib writes, however the encoding ends.
class GifWriter {
public:
    GifWriter(QByteArray& bytes, const QString& path) : path_(path)
    {
        int error = 0;
        gif_ = EGifOpen(&bytes, AppendBytes, &error);
        if (!gif_)
            throw Error(QCoreApplication::translate("varnhold::Previews", "Cannot encode GIF image %1: %2")
                            .arg(path, QString::fromUtf8(GifErrorString(error))),
                        path);
        EGifSetGifVersion(gif_, true);
    }
    ~GifWriter()
    {
        if (gif_)
            EGifCloseFile(gif_, nullptr);
    }
    GifWriter(const GifWriter&) = delete;
    GifWriter& operator=(const GifWriter&) = delete;

    GifFileType* operator->() { return gif_; }
    GifFileType* File() { return gif_; }
    void Check(int result)
    {
        if (result == GIF_ERROR)
            throw Error(QCoreApplication::translate("varnhold::Previews", "Cannot encode GIF image %1: %2")
                            .arg(path_, QString::fromUtf8(GifErrorString(gif_->Error))),
                        path_);
    }
    void Close()
    {
        int error = 0;
        GifFileType* gif = gif_;
        gif_ = nullptr;
        if (EGifCloseFile(gif, &error) == GIF_ERROR)
            throw Error(QCoreApplication::translate("varnhold::Previews", "Cannot encode GIF image %1: %2")
                            .arg(path_, QString::fromUtf8(GifErrorString(error))),
                        path_);
    }

private:
    GifFileType* gif_ = nullptr;
    QString path_;
};

struct ColourTableOwner {
    ColorMapObject* Table = nullptr;
    ~ColourTableOwner() { GifFreeMapObject(Table); }
};

} // namespace

int GifDelay(int ms)
{
    return std::max(2, (ms + 5) / 10);
}

QByteArray EncodeGif(const AnimatedPreview& preview, int scale, const QString& path)
{
    // One table for the whole animation when every colour of it fits, else one a frame.
    Indexed whole;
    bool oneTable = true;
    std::vector<Indexed> ofFrame(preview.Frames.size());
    for (std::size_t frame = 0; frame < preview.Frames.size(); ++frame) {
        if (!AddColours(ofFrame[frame], preview.Frames[frame].Picture))
            throw Error(QCoreApplication::translate(
                            "varnhold::Previews",
                            "Cannot write %1: frame %2 draws more than %3 colours, more than a GIF frame holds "
                            "beside its transparent one; export it as .apng or .webp, which keep every colour")
                            .arg(path)
                            .arg(frame + 1)
                            .arg(MaxGifColours),
                        path);
        oneTable = oneTable && AddColours(whole, preview.Frames[frame].Picture);
    }
    const int width = preview.Width * scale;
    const int height = preview.Height * scale;
    QByteArray bytes;
    GifWriter gif(bytes, path);
    ColourTableOwner global;
    if (oneTable)
        global.Table = ColourTable(whole);
    gif.Check(EGifPutScreenDesc(gif.File(), width, height, 8, 0, global.Table));
    if (preview.Loop) {
        // The Netscape block, which every reader takes for "play again"; 0 plays for ever. Without
        // it a GIF plays once.
        const GifByteType loopForEver[] = {1, 0, 0};
        gif.Check(EGifPutExtensionLeader(gif.File(), APPLICATION_EXT_FUNC_CODE));
        gif.Check(EGifPutExtensionBlock(gif.File(), 11, "NETSCAPE2.0"));
        gif.Check(EGifPutExtensionBlock(gif.File(), 3, loopForEver));
        gif.Check(EGifPutExtensionTrailer(gif.File()));
    }
    std::vector<GifPixelType> line(std::size_t(std::max(width, 0)));
    for (std::size_t frame = 0; frame < preview.Frames.size(); ++frame) {
        // Every frame is drawn whole, so the one before is cleared to transparent first: else the
        // previous step would show through where this one draws nothing.
        GraphicsControlBlock control{DISPOSE_BACKGROUND, false, GifDelay(preview.Frames[frame].Ms), 0};
        GifByteType extension[4];
        const std::size_t length = EGifGCBToExtension(&control, extension);
        gif.Check(EGifPutExtension(gif.File(), GRAPHICS_EXT_FUNC_CODE, int(length), extension));
        ColourTableOwner local;
        if (!oneTable)
            local.Table = ColourTable(ofFrame[frame]);
        gif.Check(EGifPutImageDesc(gif.File(), 0, 0, width, height, false, local.Table));
        const Indexed& indexed = oneTable ? whole : ofFrame[frame];
        const Image picture = ScaledUp(preview.Frames[frame].Picture, scale);
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* row = picture.ScanLine(y);
            for (int x = 0; x < width; ++x)
                line[std::size_t(x)] = IsKeyPixel(row[x]) ? 0 : indexed.Index.value(DrawnColour(row[x]));
            gif.Check(EGifPutLine(gif.File(), line.data(), width));
        }
    }
    gif.Close();
    return bytes;
}

} // namespace varnhold
