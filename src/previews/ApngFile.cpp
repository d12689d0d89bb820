#include "previews/PreviewEncoders.h"

#include "compose/ScaleUp.h"
#include "platform/core/Error.h"
#include "platform/core/PngFile.h"
#include "previews/AnimatedPreview.h"

#include <QCoreApplication>

#include <zlib.h>

#include <cstdint>
#include <vector>

namespace varnhold {
namespace {

// PNG's numbers are big-endian.
void AppendUint32(QByteArray& bytes, std::uint32_t value)
{
    const char big[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    bytes.append(big, 4);
}

void AppendUint16(QByteArray& bytes, std::uint16_t value)
{
    const char big[] = {char(value >> 8), char(value)};
    bytes.append(big, 2);
}

// A chunk: its data's length, its type, its data and the CRC of type and data.
void AppendChunk(QByteArray& file, const char (&type)[5], const QByteArray& data)
{
    AppendUint32(file, std::uint32_t(data.size()));
    const qsizetype start = file.size();
    file.append(type, 4);
    file.append(data);
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(file.constData() + start), uInt(file.size() - start));
    AppendUint32(file, std::uint32_t(crc));
}

// The frame's rows as PNG's image data: 8-bit RGBA, each row told as its difference from the
// pixel before (filter "Sub"), which turns pixel art's runs into zeros, then deflated.
QByteArray FrameData(const Image& picture, const QString& path)
{
    const int width = picture.Width();
    const std::size_t stride = 1 + 4 * std::size_t(width);
    std::vector<unsigned char> raw(stride * std::size_t(picture.Height()));
    for (int y = 0; y < picture.Height(); ++y) {
        unsigned char* out = raw.data() + stride * std::size_t(y);
        out[0] = 1;
        const std::uint32_t* row = picture.ScanLine(y);
        std::uint32_t before = 0;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pixel = PngPixel(row[x]);
            const unsigned char rgba[] = {std::uint8_t(pixel >> 16), std::uint8_t(pixel >> 8), std::uint8_t(pixel),
                                          std::uint8_t(pixel >> 24)};
            const unsigned char left[] = {std::uint8_t(before >> 16), std::uint8_t(before >> 8), std::uint8_t(before),
                                          std::uint8_t(before >> 24)};
            for (int channel = 0; channel < 4; ++channel)
                out[1 + 4 * std::size_t(x) + std::size_t(channel)] = std::uint8_t(rgba[channel] - left[channel]);
            before = pixel;
        }
    }
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray deflated(qsizetype(size), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(deflated.data()), &size, raw.data(), uLong(raw.size()), Z_DEFAULT_COMPRESSION)
        != Z_OK)
        throw Error(
            QCoreApplication::translate("varnhold::Previews", "Cannot encode APNG image %1: out of memory").arg(path),
            path);
    deflated.truncate(qsizetype(size));
    return deflated;
}

} // namespace

QByteArray EncodeApng(const AnimatedPreview& preview, int scale, const QString& path)
{
    if (preview.Frames.empty())
        throw Error(QCoreApplication::translate("varnhold::Previews", "Cannot encode APNG image %1: it has no frames")
                        .arg(path),
                    path);
    const std::uint32_t width = std::uint32_t(preview.Width * scale);
    const std::uint32_t height = std::uint32_t(preview.Height * scale);
    QByteArray file("\x89PNG\r\n\x1a\n", 8);

    QByteArray header;
    AppendUint32(header, width);
    AppendUint32(header, height);
    // 8 bits a channel, RGBA; deflate, adaptive filters, no interlace.
    header.append("\x08\x06\x00\x00\x00", 5);
    AppendChunk(file, "IHDR", header);

    // Before the first image data, or readers take the file for a still PNG. Plays once without
    // looping, for ever (0) with it.
    QByteArray control;
    AppendUint32(control, std::uint32_t(preview.Frames.size()));
    AppendUint32(control, preview.Loop ? 0 : 1);
    AppendChunk(file, "acTL", control);

    // fcTL and fdAT count in one sequence from 0, so that a reader can tell a chunk out of order.
    std::uint32_t sequence = 0;
    for (std::size_t frame = 0; frame < preview.Frames.size(); ++frame) {
        QByteArray frameControl;
        AppendUint32(frameControl, sequence++);
        AppendUint32(frameControl, width);
        AppendUint32(frameControl, height);
        AppendUint32(frameControl, 0);
        AppendUint32(frameControl, 0);
        // The delay as a fraction of a second: ms thousandths, which a frame's ms (at most 60,000)
        // always fits in 16 bits.
        AppendUint16(frameControl, std::uint16_t(preview.Frames[frame].Ms));
        AppendUint16(frameControl, 1000);
        // Each frame replaces the whole picture, transparent pixels included ("source" blending),
        // so nothing of the frame before shows through, and nothing is left to dispose of.
        frameControl.append("\x00\x00", 2);
        AppendChunk(file, "fcTL", frameControl);

        const QByteArray data = FrameData(ScaledUp(preview.Frames[frame].Picture, scale), path);
        if (frame == 0) {
            // The first frame is the still image too, as a plain PNG reader shows it.
            AppendChunk(file, "IDAT", data);
            continue;
        }
        QByteArray frameData;
        AppendUint32(frameData, sequence++);
        frameData.append(data);
        AppendChunk(file, "fdAT", frameData);
    }
    AppendChunk(file, "IEND", {});
    return file;
}

} // namespace varnhold
