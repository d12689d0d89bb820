#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace varnhold {

class Image;

// Writes a PNG with an alpha channel a few rows at a time, so that a picture larger than any
// Image may be (a sheet of thousands of tiles) never has to be held whole. The encoded bytes go
// to the sink as they are made.
class PngWriter {
public:
    // Takes the next encoded bytes; returns an empty string when they were written, else why not.
    using Sink = std::function<QString(const char* bytes, std::size_t size)>;

    // Begins a width × height picture; path names it in errors. Throws Error.
    PngWriter(int width, int height, Sink sink, const QString& path);
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // Writes the next rows: row y of the picture from each image row top..bottom - 1, all of the
    // image's width, which is the picture's. Pixels are as Image holds them and as EncodePng
    // writes them: transparent where IsKeyPixel, opaque in their colour everywhere else.
    // Throws Error.
    void WriteRows(const Image& rows, int top, int bottom);
    // Ends the picture once every row is written. Throws Error.
    void Finish();

    // What a failure in libpng leaves for the next call to report.
    struct State;

private:
    [[noreturn]] void Fail();

    State* state_ = nullptr;
    QString path_;
    int width_ = 0;
    int height_ = 0;
    int rowsWritten_ = 0;
    std::vector<std::uint32_t> row_;
};

// The whole picture as a PNG written by PngWriter, as sheets are: Qt's image writer first loads
// every image plugin installed, which costs a fresh process more than composing and encoding a
// whole character's sheet. path names the file in errors. Throws Error.
QByteArray EncodeSheetPng(const Image& picture, const QString& path);

} // namespace varnhold
