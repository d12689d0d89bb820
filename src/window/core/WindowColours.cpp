#include "window/core/WindowColours.h"

#include <algorithm>
#include <cmath>

namespace varnhold {
namespace {

constexpr QRgb ClassicWindow = 0xAAAAAA;
constexpr QRgb ClassicList = 0xCCCCCC;
constexpr QRgb DarkRed = 0x800000;
constexpr QRgb LightRed = 0xFF8080;
constexpr QRgb DeepBlue = 0x0000C0;
constexpr QRgb LightBlue = 0x8AB4FF;

// WCAG 2's relative luminance of an sRGB colour.
double Luminance(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The colour moved towards black or white, whichever is further from against, a step at a time,
// until it reads on it.
QColor ReadableOn(QColor colour, const QColor& against)
{
    const bool darken = Luminance(against) > 0.18;
    for (int step = 0; step < 20 && ContrastRatio(colour, against) < ReadableContrast; ++step)
        colour = darken ? colour.darker(115) : colour.lighter(115);
    if (ContrastRatio(colour, against) < ReadableContrast)
        colour = darken ? QColor(Qt::black) : QColor(Qt::white);
    return colour;
}

// A theme whose own pairs do not all read (Fusion's selection, white on a light blue, is 3.7 to
// 1) has the weaker one mended: the text where a theme's text stands on its grounds, the
// selection's ground where its text stands on it, so that the theme still looks like itself.
QPalette Readable(QPalette palette)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const auto& [text, ground] : {std::pair{QPalette::WindowText, QPalette::Window},
                                           std::pair{QPalette::Text, QPalette::Base},
                                           std::pair{QPalette::Text, QPalette::AlternateBase},
                                           std::pair{QPalette::ButtonText, QPalette::Button},
                                           std::pair{QPalette::ToolTipText, QPalette::ToolTipBase}})
            palette.setColor(group, text, ReadableOn(palette.color(group, text), palette.color(group, ground)));
        palette.setColor(group, QPalette::Highlight,
                         ReadableOn(palette.color(group, QPalette::Highlight),
                                    palette.color(group, QPalette::HighlightedText)));
    }
    return palette;
}

} // namespace

double ContrastRatio(const QColor& one, const QColor& other)
{
    const double lighter = std::max(Luminance(one), Luminance(other));
    const double darker = std::min(Luminance(one), Luminance(other));
    return (lighter + 0.05) / (darker + 0.05);
}

bool IsDarkPalette(const QPalette& palette)
{
    return Luminance(palette.color(QPalette::WindowText)) > Luminance(palette.color(QPalette::Window));
}

WindowColours DefaultWindowColours(const QPalette& desktop)
{
    return IsDarkPalette(desktop) ? WindowColours::Desktop : WindowColours::Classic;
}

QString WindowColoursName(WindowColours colours)
{
    return colours == WindowColours::Classic ? QStringLiteral("classic") : QStringLiteral("desktop");
}

std::optional<WindowColours> WindowColoursNamed(const QString& name)
{
    if (name == QLatin1String("classic"))
        return WindowColours::Classic;
    if (name == QLatin1String("desktop"))
        return WindowColours::Desktop;
    return std::nullopt;
}

QPalette PaletteOfWindowColours(WindowColours colours, const QPalette& desktop)
{
    if (colours == WindowColours::Desktop)
        return Readable(desktop);
    // A light theme's fields, buttons and selection stay as they are; a dark theme's are put
    // back to light ones, so that nothing dark stands on the grey.
    QPalette classic = IsDarkPalette(desktop) ? QPalette(QColor(0xEFEFEF), QColor(ClassicWindow)) : desktop;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        classic.setColor(group, QPalette::Window, QColor(ClassicWindow));
        classic.setColor(group, QPalette::WindowText, Qt::black);
        classic.setColor(group, QPalette::Text, Qt::black);
        classic.setColor(group, QPalette::ButtonText, Qt::black);
        classic.setColor(group, QPalette::Base, Qt::white);
        classic.setColor(group, QPalette::AlternateBase, QColor(0xF5F5F5));
        classic.setColor(group, QPalette::ToolTipBase, QColor(0xFFFFDC));
        classic.setColor(group, QPalette::ToolTipText, Qt::black);
        classic.setColor(group, QPalette::PlaceholderText, QColor(0x595959));
        classic.setColor(group, QPalette::Highlight, QColor(0x30609A));
        classic.setColor(group, QPalette::HighlightedText, Qt::white);
        classic.setColor(group, QPalette::Link, QColor(0x0000A0));
        classic.setColor(group, QPalette::LinkVisited, QColor(0x600080));
    }
    classic.setColor(QPalette::Disabled, QPalette::Window, QColor(ClassicWindow));
    classic.setColor(QPalette::Disabled, QPalette::Base, QColor(0xEFEFEF));
    return Readable(classic);
}

QColor ListGround(WindowColours colours, const QPalette& palette)
{
    return colours == WindowColours::Classic ? QColor(ClassicList) : palette.color(QPalette::Base);
}

QColor FocusColourOn(const QPalette& palette)
{
    return QColor(IsDarkPalette(palette) ? LightBlue : DeepBlue);
}

QColor ProblemColourOn(const QPalette& palette)
{
    return QColor(IsDarkPalette(palette) ? LightRed : DarkRed);
}

} // namespace varnhold
