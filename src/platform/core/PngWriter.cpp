#include "platform/core/PngWriter.h"

#include "platform/core/Error.h"
#include "platform/core/Image.h"
#include "platform/core/PngFile.h"

#include <QCoreApplication>

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>

namespace varnhold {

struct PngWriter::State {
    png_structp Png = nullptr;
    png_infop Info = nullptr;
    Sink Write;
    // libpng's own words for what failed, or the sink's.
    char Failure[256] = {};
    QString SinkFailure;

    bool Send(const char* bytes, std::size_t size)
    {
        SinkFailure = Write(bytes, size);
        return SinkFailure.isEmpty();
    }
};

namespace {

// libpng reports a failure by a long jump back into the function that called it, so the three
// functions that call it hold nothing that would need destroying, and say false instead.

[[noreturn]] void KeepFailure(png_structp png, png_const_charp message)
{
    auto* state = static_cast<PngWriter::State*>(png_get_error_ptr(png));
    std::snprintf(state->Failure, sizeof state->Failure, "%s", message);
    png_longjmp(png, 1);
}

void IgnoreWarning(png_structp, png_const_charp) {}

void SendBytes(png_structp png, png_bytep bytes, std::size_t size)
{
    if (!static_cast<PngWriter::State*>(png_get_io_ptr(png))->Send(reinterpret_cast<const char*>(bytes), size))
        png_error(png, QT_TRANSLATE_NOOP("varnhold::Platform", "cannot write"));
}

void FlushNothing(png_structp) {}

bool BeginPng(PngWriter::State* state, int width, int height)
{
    if (setjmp(png_jmpbuf(state->Png)))
        return false;
    png_set_write_fn(state->Png, state, SendBytes, FlushNothing);
    png_set_IHDR(state->Png, state->Info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Pixel art is runs of one colour, which run-length matching finds at a fraction of the cost
    // of a full search, each row told as its difference from the pixel before. On a sheet of ten
    // thousand tiles this took a third of the time of libpng's defaults and made the file a tenth
    // larger.
    png_set_compression_strategy(state->Png, Z_RLE);
    png_set_filter(state->Png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    // Larger pieces than libpng's 8 KiB: a sheet of twenty megabytes then takes a hundredth of
    // the writes.
    png_set_compression_buffer_size(state->Png, 1024 * 1024);
    png_write_info(state->Png, state->Info);
    // Rows are handed over as 32-bit pixels 0xAARRGGBB in the machine's order.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(state->Png);
#else
    png_set_swap_alpha(state->Png);
#endif
    return true;
}

bool WritePngRow(PngWriter::State* state, const std::uint32_t* row)
{
    if (setjmp(png_jmpbuf(state->Png)))
        return false;
    png_write_row(state->Png, reinterpret_cast<png_const_bytep>(row));
    return true;
}

bool EndPng(PngWriter::State* state)
{
    if (setjmp(png_jmpbuf(state->Png)))
        return false;
    png_write_end(state->Png, nullptr);
    return true;
}

} // namespace

PngWriter::PngWriter(int width, int height, Sink sink, const QString& path)
    : state_(new State), path_(path), width_(width), height_(height), row_(std::size_t(std::max(width, 0)))
{
    state_->Write = std::move(sink);
    state_->Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, state_, KeepFailure, IgnoreWarning);
    if (state_->Png)
        state_->Info = png_create_info_struct(state_->Png);
    if (!state_->Png || !state_->Info) {
        png_destroy_write_struct(&state_->Png, &state_->Info);
        delete state_;
        throw Error(
            QCoreApplication::translate("varnhold::Platform", "Cannot encode PNG image %1: out of memory").arg(path),
            path);
    }
    if (width <= 0 || height <= 0 || !BeginPng(state_, width, height)) {
        if (width <= 0 || height <= 0)
            std::snprintf(state_->Failure, sizeof state_->Failure, "%s",
                          QT_TRANSLATE_NOOP("varnhold::Platform", "it has no pixels"));
        const QString message
            = state_->SinkFailure.isEmpty()
                  ? QCoreApplication::translate("varnhold::Platform", "Cannot encode PNG image %1: %2")
                        .arg(path, QCoreApplication::translate("varnhold::Platform", state_->Failure))
                  : state_->SinkFailure;
        png_destroy_write_struct(&state_->Png, &state_->Info);
        delete state_;
        throw Error(message, path);
    }
}

PngWriter::~PngWriter()
{
    png_destroy_write_struct(&state_->Png, &state_->Info);
    delete state_;
}

void PngWriter::Fail()
{
    if (!state_->SinkFailure.isEmpty())
        throw Error(state_->SinkFailure, path_);
    throw Error(QCoreApplication::translate("varnhold::Platform", "Cannot encode PNG image %1: %2")
                    .arg(path_, QCoreApplication::translate("varnhold::Platform", state_->Failure)),
                path_);
}

void PngWriter::WriteRows(const Image& rows, int top, int bottom)
{
    if (rows.Width() != width_ || top < 0 || bottom > rows.Height() || bottom - top > height_ - rowsWritten_)
        throw Error(QCoreApplication::translate("varnhold::Platform",
                                                "Cannot encode PNG image %1: rows that do not fit the picture")
                        .arg(path_),
                    path_);
    for (int y = top; y < bottom; ++y) {
        const std::uint32_t* from = rows.ScanLine(y);
        for (int x = 0; x < width_; ++x)
            row_[std::size_t(x)] = PngPixel(from[x]);
        if (!WritePngRow(state_, row_.data()))
            Fail();
        ++rowsWritten_;
    }
}

void PngWriter::Finish()
{
    if (rowsWritten_ != height_)
        throw Error(QCoreApplication::translate("varnhold::Platform",
                                                "Cannot encode PNG image %1: %2 of its %3 rows were written")
                        .arg(path_)
                        .arg(rowsWritten_)
                        .arg(height_),
                    path_);
    if (!EndPng(state_))
        Fail();
}

QByteArray EncodeSheetPng(const Image& picture, const QString& path)
{
    QByteArray bytes;
    PngWriter png(picture.Width(), picture.Height(),
                  [&bytes](const char* data, std::size_t size) {
                      bytes.append(data, qsizetype(size));
                      return QString();
                  },
                  path);
    png.WriteRows(picture, 0, picture.Height());
    png.Finish();
    return bytes;
}

} // namespace varnhold
