/*
 * Turns the text of a GIMP palette into 24-bit colours, or throws Error at the first thing it
 * cannot accept, so a caller never gets part of a list. ReadGimpPalette checks that the path is a
 * regular file within the size limit and hands its bytes to DecodeGimpPalette, which walks the
 * lines and takes each colour's numbers through ReadChannel. Faults in the content go through
 * Refuse, which puts the file's name before the reason.
 */
#include "palettes/GimpPalette.h"

#include "platform/core/Error.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QList>

namespace varnhold {
namespace {

[[noreturn]] void Refuse(const QString& path, const QString& fault)
{
    throw Error(QCoreApplication::translate("varnhold::Palettes", "%1 is not a palette Varnhold can use: %2")
                    .arg(QFileInfo(path).fileName(), fault),
                path);
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// One number 0–255 at line[at], moving at past it; -1 when there is none.
int ReadChannel(const QByteArray& line, qsizetype& at)
{
    while (at < line.size() && IsBlank(line[at]))
        ++at;
    const qsizetype start = at;
    int value = 0;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') {
        value = value * 10 + (line[at] - '0');
        ++at;
        // Checked after each digit, so value never passes 2559 and a long run of digits cannot
        // overflow int.
        if (value > 255)
            return -1;
    }
    if (at == start)
        return -1;
    // The number must end here: "12a" is not a number.
    if (at < line.size() && !IsBlank(line[at]))
        return -1;
    return value;
}

} // namespace

std::vector<Rgb> DecodeGimpPalette(const QByteArray& bytes, const QString& path)
{
    QByteArray text = bytes;
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    const QList<QByteArray> lines = text.split('\n');
    const auto lineAt = [&](qsizetype index) {
        QByteArray line = lines[index];
        if (line.endsWith('\r'))
            line.chop(1);
        return line;
    };
    if (lines.isEmpty() || lineAt(0).trimmed() != "GIMP Palette")
        Refuse(path, QCoreApplication::translate("varnhold::Palettes", "it does not begin with \"GIMP Palette\""));

    std::vector<Rgb> colours;
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const QByteArray line = lineAt(index);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith('#') || trimmed.startsWith("Name:") || trimmed.startsWith("Columns:"))
            continue;
        // at runs on through the three calls and stops after blue, so "255 128 0 Orange" is read
        // without looking at the name. A channel that fails makes the later ones -1 too, which is
        // why testing blue alone is enough.
        qsizetype at = 0;
        const int red = ReadChannel(line, at);
        const int green = red < 0 ? -1 : ReadChannel(line, at);
        const int blue = green < 0 ? -1 : ReadChannel(line, at);
        if (blue < 0)
            Refuse(path, QCoreApplication::translate("varnhold::Palettes",
                                                     "line %1 is not three numbers from 0 to 255: \"%2\"")
                             .arg(index + 1)
                             .arg(QString::fromUtf8(trimmed.left(40))));
        if (int(colours.size()) == MaxPaletteColours)
            Refuse(path, QCoreApplication::translate("varnhold::Palettes", "it lists more than %1 colours")
                             .arg(MaxPaletteColours));
        // Red takes the highest of the three bytes: 255 128 0 becomes 0xFF8000.
        colours.push_back(Rgb(red) << 16 | Rgb(green) << 8 | Rgb(blue));
    }
    return colours;
}

std::vector<Rgb> ReadGimpPalette(const QString& path)
{
    QFile file(path);
    // The isFile test comes before open because opening a pipe could block.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        throw Error(QCoreApplication::translate("varnhold::Palettes", "Cannot open file %1").arg(path), path);
    if (file.size() > MaxPaletteFileBytes)
        Refuse(path, QCoreApplication::translate("varnhold::Palettes", "it is larger than %1 KiB")
                         .arg(MaxPaletteFileBytes / 1024));
    return DecodeGimpPalette(file.read(MaxPaletteFileBytes + 1), path);
}

} // namespace varnhold
