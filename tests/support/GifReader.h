/*
 * Decodes a whole GIF held in memory into plain structs that outlive giflib's own. ReadGif hands
 * the bytes to giflib through a read callback, lets it decode every frame at once, then copies the
 * frames out in file order before closing. Frames are not composited: each keeps just its own
 * rectangle's pixels. Data that giflib refuses ends in std::runtime_error.
 */
#pragma once

#include <QByteArray>

#include <gif_lib.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnhold::testing {

// A GIF as giflib reads it: each frame's delay, disposal and pixels (0xAARRGGBB, 0 where the
// frame's transparent index is), and the Netscape block's loop count when there is one.
struct GifFrame {
    // In hundredths of a second, the unit GIF stores.
    int Delay = 0;
    int Disposal = 0;
    bool LocalTable = false;
    std::vector<std::uint32_t> Pixels;
};

struct GifAnimation {
    int Width = 0;
    int Height = 0;
    std::optional<int> LoopCount;
    std::vector<GifFrame> Frames;
};

inline GifAnimation ReadGif(const QByteArray& bytes)
{
    struct Source {
        const QByteArray* Bytes;
        // Kept between callbacks, since giflib asks for the bytes piece by piece.
        qsizetype At = 0;
    } source{&bytes};
    const auto read = [](GifFileType* gif, GifByteType* into, int size) {
        auto* from = static_cast<Source*>(gif->UserData);
        // Clamped to what is left, so cut-off data gives a short count, which giflib takes as a
        // failed read.
        const int taken = int(std::min<qsizetype>(size, from->Bytes->size() - from->At));
        std::memcpy(into, from->Bytes->constData() + from->At, std::size_t(taken));
        from->At += taken;
        return taken;
    };
    int error = 0;
    GifFileType* gif = DGifOpen(&source, read, &error);
    if (!gif)
        throw std::runtime_error(std::string("giflib: ") + GifErrorString(error));
    if (DGifSlurp(gif) == GIF_ERROR) {
        // Taken before the close, which frees gif.
        const std::string why = GifErrorString(gif->Error);
        DGifCloseFile(gif, nullptr);
        throw std::runtime_error("giflib: " + why);
    }
    GifAnimation animation{gif->SWidth, gif->SHeight};
    for (int index = 0; index < gif->ImageCount; ++index) {
        const SavedImage& image = gif->SavedImages[index];
        // Stops one short of the end because the count sits in the block after the name.
        for (int block = 0; block + 1 < image.ExtensionBlockCount; ++block) {
            const ExtensionBlock& application = image.ExtensionBlocks[block];
            if (application.Function == APPLICATION_EXT_FUNC_CODE && application.ByteCount == 11
                && std::memcmp(application.Bytes, "NETSCAPE2.0", 11) == 0) {
                const ExtensionBlock& data = image.ExtensionBlocks[block + 1];
                // Low byte first, after an id byte: 01 2C 01 gives 300.
                animation.LoopCount = data.Bytes[1] | (data.Bytes[2] << 8);
            }
        }
        GraphicsControlBlock control{};
        // No colour index is -1, so a frame without a control block stays opaque.
        control.TransparentColor = -1;
        DGifSavedExtensionToGCB(gif, index, &control);
        // A frame's own table wins over the shared one.
        const ColorMapObject* table = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : gif->SColorMap;
        GifFrame frame{control.DelayTime, control.DisposalMode, image.ImageDesc.ColorMap != nullptr};
        const int pixels = image.ImageDesc.Width * image.ImageDesc.Height;
        for (int i = 0; i < pixels; ++i) {
            const int colour = image.RasterBits[i];
            const GifColorType rgb = table->Colors[colour];
            frame.Pixels.push_back(colour == control.TransparentColor
                                       ? 0u
                                       : 0xFF000000u | (std::uint32_t(rgb.Red) << 16) | (std::uint32_t(rgb.Green) << 8) | rgb.Blue);
        }
        animation.Frames.push_back(std::move(frame));
    }
    DGifCloseFile(gif, nullptr);
    return animation;
}

} // namespace varnhold::testing
