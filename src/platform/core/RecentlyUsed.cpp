/*
 * Rebuilds the whole list in memory and puts it in place of the old file only after the old one
 * was read to its end without an error. Where there is no list yet, a new one with a single
 * bookmark is written. Otherwise one pass carries the old list from reader to writer and puts a
 * fresh bookmark where the file's own stood, or last if it had none. The helpers that take the
 * reader expect it on a start element and leave it on the matching end, so the main loop's next
 * read moves on to whatever follows.
 */
#include "platform/core/RecentlyUsed.h"

#include "platform/core/Error.h"
#include "platform/core/SaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace varnhold {
namespace {

// Elements are matched by this address, so a list may bind it to another prefix than ours.
const QString BookmarkNamespace = QStringLiteral("http://www.freedesktop.org/standards/desktop-bookmarks");
const QString MimeNamespace = QStringLiteral("http://www.freedesktop.org/standards/shared-mime-info");

// The time stamps the bookmark format asks: ISO 8601 in UTC, as GLib writes them.
QString Stamp(const QDateTime& when)
{
    // Qt gives milliseconds; the three literal zeros fill them up to six digits, so 42 ms reads
    // .042000Z.
    return when.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000Z"));
}

// What the list held of the file before: when it was added, and how often the application used it.
struct EarlierUse {
    QString Added;
    int Count = 0;
};

// Copies the element the reader stands on, and everything in it, to the writer.
void CopyElement(QXmlStreamReader& reader, QXmlStreamWriter& writer)
{
    int depth = 0;
    do {
        if (reader.isStartElement())
            ++depth;
        else if (reader.isEndElement())
            --depth;
        // The writer indents the list itself.
        if (!reader.isWhitespace())
            writer.writeCurrentToken(reader);
        // Tested before reading on: the reader must stay on the closing tag, or the main loop
        // would skip what comes after it. For a bookmark holding one title the depth goes 1, 2, 1,
        // 0.
        if (depth == 0)
            return;
        reader.readNext();
    } while (!reader.atEnd());
}

// Reads, without writing it, the file's own bookmark the reader stands on.
EarlierUse SkipOwnBookmark(QXmlStreamReader& reader, const QString& application)
{
    // Taken first, since the attributes are gone once the reader moves on.
    EarlierUse earlier{reader.attributes().value(QLatin1String("added")).toString()};
    int depth = 0;
    do {
        if (reader.isStartElement()) {
            ++depth;
            if (reader.namespaceUri() == BookmarkNamespace && reader.name() == QLatin1String("application")
                && reader.attributes().value(QLatin1String("name")) == application)
                earlier.Count = reader.attributes().value(QLatin1String("count")).toInt();
        } else if (reader.isEndElement() && --depth == 0) {
            return earlier;
        }
        reader.readNext();
    } while (!reader.atEnd());
    // Reached only when the XML breaks off inside the bookmark; the caller then finds the reader's
    // error and drops the new list.
    return earlier;
}

void WriteBookmark(QXmlStreamWriter& writer, const RecentlyUsedFile& file, const QString& href, const EarlierUse& earlier)
{
    const QString now = Stamp(file.When);
    writer.writeStartElement(QStringLiteral("bookmark"));
    writer.writeAttribute(QStringLiteral("href"), href);
    // The first adding is remembered: a file used again keeps its old stamp here, while the other
    // two move to now.
    writer.writeAttribute(QStringLiteral("added"), earlier.Added.isEmpty() ? now : earlier.Added);
    writer.writeAttribute(QStringLiteral("modified"), now);
    writer.writeAttribute(QStringLiteral("visited"), now);
    writer.writeStartElement(QStringLiteral("info"));
    writer.writeStartElement(QStringLiteral("metadata"));
    writer.writeAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
    writer.writeEmptyElement(MimeNamespace, QStringLiteral("mime-type"));
    // Attributes written after an empty element still belong to it, until the next element begins.
    writer.writeAttribute(QStringLiteral("type"), file.MimeType);
    writer.writeStartElement(BookmarkNamespace, QStringLiteral("applications"));
    writer.writeEmptyElement(BookmarkNamespace, QStringLiteral("application"));
    writer.writeAttribute(QStringLiteral("name"), file.Application);
    writer.writeAttribute(QStringLiteral("exec"), QLatin1Char('\'') + file.Exec + QLatin1Char('\''));
    writer.writeAttribute(QStringLiteral("modified"), now);
    // A new file starts at 1; one found with a count of 4 goes to 5.
    writer.writeAttribute(QStringLiteral("count"), QString::number(earlier.Count + 1));
    writer.writeEndElement(); // applications
    writer.writeEndElement(); // metadata
    writer.writeEndElement(); // info
    writer.writeEndElement(); // bookmark
}

void StartList(QXmlStreamWriter& writer)
{
    writer.writeStartElement(QStringLiteral("xbel"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    writer.writeNamespace(BookmarkNamespace, QStringLiteral("bookmark"));
    writer.writeNamespace(MimeNamespace, QStringLiteral("mime"));
}

} // namespace

QString RecentlyUsedListFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/recently-used.xbel");
}

bool AddToRecentlyUsed(const QString& listFile, const RecentlyUsedFile& file)
{
    const QString href = QUrl::fromLocalFile(QDir::cleanPath(QDir(file.Path).absolutePath())).toString(QUrl::FullyEncoded);
    QByteArray list;
    QXmlStreamWriter writer(&list);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();

    QFile existing(listFile);
    if (!existing.exists()) {
        StartList(writer);
        WriteBookmark(writer, file, href, {});
        writer.writeEndElement();
    } else {
        if (!existing.open(QIODevice::ReadOnly))
            return false;
        QXmlStreamReader reader(&existing);
        bool inList = false;
        bool written = false;
        while (!reader.atEnd()) {
            reader.readNext();
            // The writer has begun its own document already, and ends it after the loop.
            if (reader.isStartDocument() || reader.isEndDocument() || reader.isDTD())
                continue;
            if (reader.isWhitespace())
                continue;
            if (!inList) {
                // Before the list: only comments and instructions, which are not kept.
                if (reader.isComment() || reader.isProcessingInstruction())
                    continue;
                if (!reader.isStartElement() || reader.name() != QLatin1String("xbel"))
                    return false;
                inList = true;
                // Copies the root with its namespace declarations, so new bookmarks use the
                // prefixes the list already has.
                writer.writeCurrentToken(reader);
                continue;
            }
            if (reader.isStartElement() && reader.name() == QLatin1String("bookmark")
                && reader.attributes().value(QLatin1String("href")) == href) {
                WriteBookmark(writer, file, href, SkipOwnBookmark(reader, file.Application));
                written = true;
                continue;
            }
            // Nested elements are consumed whole by the helpers, so this is the root's own end and
            // the last place for a new bookmark.
            if (reader.isEndElement() && reader.name() == QLatin1String("xbel")) {
                if (!written)
                    WriteBookmark(writer, file, href, {});
                writer.writeCurrentToken(reader);
                continue;
            }
            if (reader.isStartElement())
                CopyElement(reader, writer);
            else
                writer.writeCurrentToken(reader);
        }
        // Malformed or cut-off XML shows only here, after much was copied; nothing has touched the
        // disk yet. An empty file is refused too.
        if (reader.hasError() || !inList)
            return false;
    }
    writer.writeEndDocument();
    try {
        // The result needs no check: without the folder, the write below throws and false is
        // returned.
        QDir().mkpath(QFileInfo(listFile).absolutePath());
        WriteFileReplacing(listFile, list);
    } catch (const Error&) {
        return false;
    }
    return true;
}

} // namespace varnhold
