/*
 * Turns a composed preview into the bytes of one animated WebP, held in memory. Each frame is
 * scaled up, copied into a single picture buffer that all frames reuse, and handed to libwebp's
 * animation encoder with its start time. A closing call gives the end time, after which the
 * encoder assembles the file and the bytes are copied out. Failures reported by libwebp leave
 * through Fail as an Error carrying the path.
 */
#include "previews/PreviewEncoders.h"

#include "compose/ScaleUp.h"
#include "platform/core/Error.h"
#include "platform/core/PngFile.h"
#include "previews/AnimatedPreview.h"

#include <QCoreApplication>

#include <webp/encode.h>
#include <webp/mux.h>

namespace varnhold {
namespace {

[[noreturn]] void Fail(const QString& path, const QString& why)
{
    throw Error(QCoreApplication::translate("varnhold::Previews", "Cannot encode WebP image %1: %2").arg(path, why),
                path);
}

// libwebp's objects, freed however the encoding ends.
struct Encoder {
    WebPAnimEncoder* Animation = nullptr;
    WebPPicture Picture;
    WebPData Data;
    // Data starts out empty, so the destructor can clear it even when encoding stops before
    // anything is assembled.
    Encoder() { WebPDataInit(&Data); }
    ~Encoder()
    {
        WebPPictureFree(&Picture);
        WebPDataClear(&Data);
        WebPAnimEncoderDelete(Animation);
    }
};

} // namespace

QByteArray EncodeWebP(const AnimatedPreview& preview, int scale, const QString& path)
{
    const int width = preview.Width * scale;
    const int height = preview.Height * scale;
    Encoder encoder;
    if (!WebPPictureInit(&encoder.Picture))
        Fail(path, QCoreApplication::translate("varnhold::Previews", "libwebp is not the version it was built with"));
    WebPAnimEncoderOptions options;
    WebPConfig config;
    if (!WebPAnimEncoderOptionsInit(&options) || !WebPConfigInit(&config))
        Fail(path, QCoreApplication::translate("varnhold::Previews", "libwebp is not the version it was built with"));
    // Once without looping, for ever (0) with it; a transparent ground for readers that clear to it.
    options.anim_params.loop_count = preview.Loop ? 0 : 1;
    options.anim_params.bgcolor = 0x00000000;
    // Every frame lossless: the artist's colours, exactly.
    options.allow_mixed = 0;
    config.lossless = 1;
    // Keeps the colour values under fully transparent pixels, which even lossless encoding may
    // otherwise change.
    config.exact = 1;
    encoder.Animation = WebPAnimEncoderNew(width, height, &options);
    if (!encoder.Animation)
        Fail(path, QCoreApplication::translate("varnhold::Previews", "out of memory"));
    // Set before WebPPictureAlloc, which goes by this flag and the size to allocate 32-bit ARGB
    // pixels rather than YUV planes.
    encoder.Picture.use_argb = 1;
    encoder.Picture.width = width;
    encoder.Picture.height = height;
    if (!WebPPictureAlloc(&encoder.Picture))
        Fail(path, QCoreApplication::translate("varnhold::Previews", "out of memory"));
    // Running start time in ms: frames of 100 and 150 ms are added at 0 and 100, and the closing
    // call gets 250.
    int timestamp = 0;
    for (const PreviewFrame& frame : preview.Frames) {
        const Image picture = ScaledUp(frame.Picture, scale);
        for (int y = 0; y < height; ++y) {
            const std::uint32_t* row = picture.ScanLine(y);
            // The stride counts pixels, not bytes, and may exceed the width.
            std::uint32_t* out = encoder.Picture.argb + std::size_t(y) * std::size_t(encoder.Picture.argb_stride);
            // libwebp's ARGB words are 0xAARRGGBB, as PngPixel gives them.
            for (int x = 0; x < width; ++x)
                out[x] = PngPixel(row[x]);
        }
        if (!WebPAnimEncoderAdd(encoder.Animation, &encoder.Picture, timestamp, &config))
            Fail(path, QString::fromUtf8(WebPAnimEncoderGetError(encoder.Animation)));
        timestamp += frame.Ms;
    }
    // The end of the last frame, which gives it its duration.
    if (!WebPAnimEncoderAdd(encoder.Animation, nullptr, timestamp, nullptr)
        || !WebPAnimEncoderAssemble(encoder.Animation, &encoder.Data))
        Fail(path, QString::fromUtf8(WebPAnimEncoderGetError(encoder.Animation)));
    // Copies the bytes, because encoder's destructor frees Data on return.
    return QByteArray(reinterpret_cast<const char*>(encoder.Data.bytes), qsizetype(encoder.Data.size));
}

} // namespace varnhold
