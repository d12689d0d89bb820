/*
 * Packs the first frame of a layered picture into a zip archive held in memory. The layer names
 * are turned into entry paths once, and both the stack description and the PNG entries use that
 * same list, so each layer's reference finds its picture. Entries are added in file order, then
 * the archive is closed and its bytes read back; a failing zip call ends in an Error naming the
 * path.
 */
#include "layered/OpenRasterFile.h"

#include "compose/ScaleUp.h"
#include "layered/LayeredPicture.h"
#include "platform/core/Error.h"
#include "platform/core/PngFile.h"

#include <QCoreApplication>
#include <QXmlStreamWriter>

#include <zip.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace varnhold {
namespace {

const QByteArray MimeType = QByteArrayLiteral("image/openraster");

// "Cloak (behind)" becomes "data/cloak-(behind).png". Names that differ only in case, or in space
// against hyphen, give the same path, and adding a second entry of the same name fails.
QString LayerFileName(const QString& layerName)
{
    return QStringLiteral("data/") + layerName.toLower().replace(QLatin1Char(' '), QLatin1Char('-'))
           + QStringLiteral(".png");
}

QByteArray StackXml(const LayeredPicture& picture, const std::vector<QString>& files, int scale)
{
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("image"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("0.0.6"));
    writer.writeAttribute(QStringLiteral("w"), QString::number(picture.Width * scale));
    writer.writeAttribute(QStringLiteral("h"), QString::number(picture.Height * scale));
    writer.writeStartElement(QStringLiteral("stack"));
    // The stack lists the topmost layer first; the picture holds them bottom first.
    for (std::size_t index = picture.LayerNames.size(); index-- > 0;) {
        writer.writeEmptyElement(QStringLiteral("layer"));
        writer.writeAttribute(QStringLiteral("name"), picture.LayerNames[index]);
        writer.writeAttribute(QStringLiteral("src"), files[index]);
        // Layer pictures span the whole frame, untrimmed, so none needs an offset.
        writer.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
        writer.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
        writer.writeAttribute(QStringLiteral("opacity"), QStringLiteral("1.0"));
        writer.writeAttribute(QStringLiteral("visibility"), QStringLiteral("visible"));
        writer.writeAttribute(QStringLiteral("composite-op"), QStringLiteral("svg:src-over"));
    }
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return xml;
}

// merged as the preview: grown by the largest whole scale up to `scale` that keeps it within
// the thumbnail's side, or, when even as drawn it is larger, every step-th pixel of it.
Image Thumbnail(const Image& merged, int scale)
{
    const int side = std::max(merged.Width(), merged.Height());
    if (side <= 0)
        return merged;
    // Whole-number division keeps the result within the limit: a side of 100 at scale 4 grows by
    // min(4, 256 / 100) = 2, to 200.
    if (side <= LargestThumbnailSide)
        return ScaledUp(merged, std::max(1, std::min(scale, LargestThumbnailSide / side)));
    // Rounded up, so that the side cannot exceed the limit: 600 gives a step of 3 and a side of
    // 200. A narrow side may divide to 0, hence the minimum of 1 below.
    const int step = (side + LargestThumbnailSide - 1) / LargestThumbnailSide;
    Image thumbnail(std::max(1, merged.Width() / step), std::max(1, merged.Height() / step));
    for (int y = 0; y < thumbnail.Height(); ++y)
        for (int x = 0; x < thumbnail.Width(); ++x)
            thumbnail.ScanLine(y)[x] = merged.ScanLine(y * step)[x * step];
    return thumbnail;
}

struct ZipSourceFree {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// Builds the archive in memory; each entry's bytes must outlive the archive until it is closed.
class ZipInMemory {
public:
    explicit ZipInMemory(const QString& path) : path_(path)
    {
        zip_error_init(&error_);
        buffer_.reset(zip_source_buffer_create(nullptr, 0, 0, &error_));
        if (!buffer_)
            Fail();
        // Kept after the archive is closed: the finished bytes are read back from it.
        zip_source_keep(buffer_.get());
        archive_ = zip_open_from_source(buffer_.get(), ZIP_TRUNCATE, &error_);
        if (!archive_)
            Fail();
    }
    // An archive still open here was never finished, so it is discarded without being written.
    // This runs before the members go, while the entry bytes and the buffer still exist.
    ~ZipInMemory()
    {
        if (archive_)
            zip_discard(archive_);
        zip_error_fini(&error_);
    }
    ZipInMemory(const ZipInMemory&) = delete;
    ZipInMemory& operator=(const ZipInMemory&) = delete;

    // Queues one entry; libzip reads its bytes only when the archive is closed.
    void Add(const QString& name, const QByteArray& bytes, bool compressed)
    {
        // The source is told not to own its data, so this copy keeps the bytes alive. Growth of
        // the vector moves the QByteArray objects but not the heap data they point to.
        held_.push_back(bytes);
        zip_source_t* source = zip_source_buffer(archive_, held_.back().constData(), zip_uint64_t(held_.back().size()), 0);
        if (!source)
            FailInArchive();
        const zip_int64_t index = zip_file_add(archive_, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
        // A successful add hands the source to the archive; after a failed one it still belongs to
        // the caller.
        if (index < 0) {
            zip_source_free(source);
            FailInArchive();
        }
        if (zip_set_file_compression(archive_, zip_uint64_t(index), compressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) != 0)
            FailInArchive();
    }

    // Call once, after the last Add: closing writes the archive into the buffer source and frees
    // the archive handle.
    QByteArray Finish()
    {
        if (zip_close(archive_) != 0)
            FailInArchive();
        // zip_close has freed the handle, so the destructor must not discard it. When closing
        // fails the handle stays valid and the destructor does discard it.
        archive_ = nullptr;
        zip_source_t* buffer = buffer_.get();
        if (zip_source_open(buffer) != 0)
            FailInSource();
        QByteArray bytes;
        // The position at the end gives the size, then reading starts over from the front.
        if (zip_source_seek(buffer, 0, SEEK_END) == 0) {
            const zip_int64_t size = zip_source_tell(buffer);
            if (size >= 0 && zip_source_seek(buffer, 0, SEEK_SET) == 0) {
                bytes.resize(qsizetype(size));
                if (zip_source_read(buffer, bytes.data(), zip_uint64_t(size)) != size)
                    bytes.clear();
            }
        }
        zip_source_close(buffer);
        // A failed seek, an unknown size and a short read all leave bytes empty, so this one check
        // catches them.
        if (bytes.isEmpty())
            FailInSource();
        return bytes;
    }

private:
    [[noreturn]] void Fail()
    {
        throw Error(QCoreApplication::translate("varnhold::Layered", "%1: cannot make the OpenRaster archive: %2")
                        .arg(path_, QString::fromUtf8(zip_error_strerror(&error_))),
                    path_);
    }
    // Copies the archive's error into error_, the only place Fail looks, while the archive is
    // still open.
    [[noreturn]] void FailInArchive()
    {
        zip_error_set(&error_, zip_error_code_zip(zip_get_error(archive_)), zip_error_code_system(zip_get_error(archive_)));
        Fail();
    }
    [[noreturn]] void FailInSource()
    {
        zip_error_set(&error_, zip_error_code_zip(zip_source_error(buffer_.get())),
                      zip_error_code_system(zip_source_error(buffer_.get())));
        Fail();
    }

    QString path_;
    zip_error_t error_;
    std::unique_ptr<zip_source_t, ZipSourceFree> buffer_;
    zip_t* archive_ = nullptr;
    std::vector<QByteArray> held_;
};

} // namespace

// Encodes merged at full scale and leaves the rest to the overload below.
QByteArray EncodeOpenRaster(const LayeredPicture& picture, const Image& merged, int scale, const QString& path)
{
    return EncodeOpenRaster(picture, merged, EncodePng(ScaledUp(merged, scale)), scale, path);
}

// mergedPng stands in only for the full-size picture; the thumbnail is still made from merged, so
// both must show the same image.
QByteArray EncodeOpenRaster(const LayeredPicture& picture, const Image& merged, const QByteArray& mergedPng, int scale,
                            const QString& path)
{
    // One path per layer name, at the same index as its name and its picture.
    std::vector<QString> files;
    for (const QString& name : picture.LayerNames)
        files.push_back(LayerFileName(name));
    ZipInMemory zip(path);
    // Readers know the file by its first entry: stored, so that its text stands at a fixed place.
    zip.Add(QStringLiteral("mimetype"), MimeType, false);
    zip.Add(QStringLiteral("stack.xml"), StackXml(picture, files, scale), true);
    // PNGs are compressed already: stored, they cost no time a second time.
    if (!picture.Frames.empty())
        for (std::size_t index = 0; index < files.size() && index < picture.Frames.front().Layers.size(); ++index)
            zip.Add(files[index], EncodePng(ScaledUp(picture.Frames.front().Layers[index], scale)), false);
    zip.Add(QStringLiteral("mergedimage.png"), mergedPng, false);
    zip.Add(QStringLiteral("Thumbnails/thumbnail.png"), EncodePng(Thumbnail(merged, scale)), false);
    return zip.Finish();
}

} // namespace varnhold
