// Renders the application icon to a PNG at a whole-number magnification, at build time.
//
// The icon is pixel art drawn as one-pixel-high rectangles on a 32×32 grid, so rendering it is
// filling rectangles scaled by nearest neighbour: exactly what a pixel artist expects of a
// magnified picture, and no SVG library is needed for it. Anything in the file beyond that
// (a path, a transform, a fractional coordinate) is refused rather than drawn wrong.

#include <QColor>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// Reads an attribute that must be a whole number of icon pixels.
int WholeAttribute(const QXmlStreamReader& xml, const char* name)
{
    bool ok = false;
    const int value = xml.attributes().value(QLatin1String(name)).toInt(&ok);
    if (!ok)
        throw QStringLiteral("line %1: %2 is not a whole number").arg(xml.lineNumber()).arg(QLatin1String(name));
    return value;
}

QImage Render(const QString& svgPath, int size)
{
    QFile file(svgPath);
    if (!file.open(QIODevice::ReadOnly))
        throw QStringLiteral("cannot open %1: %2").arg(svgPath, file.errorString());
    QXmlStreamReader xml(&file);
    QImage image;
    int scale = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString element = xml.name().toString();
        if (element == QLatin1String("svg")) {
            const int width = WholeAttribute(xml, "width");
            if (width <= 0 || width != WholeAttribute(xml, "height") || size % width != 0)
                throw QStringLiteral("the icon must be square and divide %1 pixels evenly").arg(size);
            scale = size / width;
            image = QImage(size, size, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
        } else if (element == QLatin1String("rect")) {
            if (image.isNull())
                throw QStringLiteral("line %1: a rectangle outside the svg element").arg(xml.lineNumber());
            const QColor colour(xml.attributes().value(QLatin1String("fill")).toString());
            if (!colour.isValid())
                throw QStringLiteral("line %1: fill is not a colour").arg(xml.lineNumber());
            QPainter painter(&image);
            painter.fillRect(WholeAttribute(xml, "x") * scale, WholeAttribute(xml, "y") * scale,
                             WholeAttribute(xml, "width") * scale, WholeAttribute(xml, "height") * scale, colour);
        } else if (element != QLatin1String("title")) {
            throw QStringLiteral("line %1: <%2> is not drawn by this renderer").arg(xml.lineNumber()).arg(element);
        }
    }
    if (xml.hasError())
        throw QStringLiteral("%1: %2").arg(svgPath, xml.errorString());
    if (image.isNull())
        throw QStringLiteral("%1 holds no svg element").arg(svgPath);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: %s ICON.svg SIZE OUT.png\n", argv[0]);
        return 2;
    }
    try {
        const QImage image = Render(arguments[1], arguments[2].toInt());
        QSaveFile out(arguments[3]);
        if (!out.open(QIODevice::WriteOnly) || !image.save(&out, "PNG") || !out.commit())
            throw QStringLiteral("cannot write %1: %2").arg(arguments[3], out.errorString());
    } catch (const QString& message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    return 0;
}
