#include "window/PaletteChooser.h"

#include "platform/core/ShownText.h"
#include "platform/widgets/ToolTips.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QToolTip>

#include <algorithm>

namespace varnhold {
namespace {

// Each colour a square this wide, at most this many shown of a palette, so that a long palette
// does not push the others off the row.
constexpr int Swatch = 6;
constexpr int SwatchesShown = 12;
constexpr int Gap = 4;
constexpr int Height = 16;
// Between two rows of a wrapped chooser.
constexpr int RowGap = 2;
constexpr Rgb FrameColour = 0xFF0000;
// A palette's name beside its swatches, where the row has room for every name: no longer than
// this, elided beyond.
constexpr int LongestName = 96;

} // namespace

PaletteChooser::PaletteChooser(QWidget* parent) : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    // Reached by Tab as the pickers are; Left and Right then choose.
    setFocusPolicy(Qt::StrongFocus);
    hide();
}

QString PaletteChooser::entryName(int index) const
{
    return index == 0 ? tr("As drawn") : ShownName(nameOf(index));
}

int PaletteChooser::chosenEntry() const
{
    if (chosen_.isEmpty())
        return 0;
    for (int index = 1; index < entryCount(); ++index)
        if (nameOf(index).compare(chosen_, Qt::CaseInsensitive) == 0)
            return index;
    return 0;
}

void PaletteChooser::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    if (step == 0 || event->modifiers() != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    const int next = chosenEntry() + step;
    if (next >= 0 && next < entryCount())
        emit paletteClicked(nameOf(next));
}

void PaletteChooser::setPalettes(const PaletteSet& palettes)
{
    palettes_ = palettes;
    setVisible(!palettes_.IsEmpty());
    updateGeometry();
    update();
}

void PaletteChooser::setChosen(const QString& name)
{
    if (name == chosen_)
        return;
    chosen_ = name;
    update();
}

QString PaletteChooser::nameOf(int index) const
{
    return index <= 0 ? QString() : palettes_.Palettes[std::size_t(index - 1)].Name;
}

int PaletteChooser::swatchesWidth(int index) const
{
    // "As drawn" is the base's colours crossed out; every palette its own colours.
    const std::size_t colours = index == 0 ? palettes_.Base.size() : palettes_.Palettes[std::size_t(index - 1)].Colours.size();
    return 4 + Swatch * int(std::min<std::size_t>(colours, SwatchesShown));
}

QString PaletteChooser::shownName(int index) const
{
    return fontMetrics().elidedText(index == 0 ? tr("As drawn") : ShownName(nameOf(index)), Qt::ElideRight, LongestName);
}

int PaletteChooser::entryWidth(int index, bool named) const
{
    return swatchesWidth(index) + (named ? Gap + fontMetrics().horizontalAdvance(shownName(index)) + 2 : 0);
}

int PaletteChooser::namedRowWidth() const
{
    int width = 0;
    for (int index = 0; index < entryCount(); ++index)
        width += (index > 0 ? Gap : 0) + entryWidth(index, true);
    return width;
}

bool PaletteChooser::namesShownWithin(int width) const
{
    return width >= namedRowWidth();
}

QRect PaletteChooser::entryRectWithin(int index, int width) const
{
    const bool named = namesShownWithin(width);
    // An entry that would reach past the right edge starts the next row, unless it is the first
    // of its row and would not fit on any.
    int left = 0;
    int top = 0;
    for (int i = 0;; ++i) {
        const int entry = entryWidth(i, named);
        if (left > 0 && left + entry > width) {
            left = 0;
            top += Height + RowGap;
        }
        if (i == index)
            return QRect(left, top, entry, Height);
        left += entry + Gap;
    }
}

QRect PaletteChooser::entryRect(int index) const
{
    return entryRectWithin(index, width());
}

QSize PaletteChooser::sizeHint() const
{
    // One row with every name, which the layout narrows to the swatches alone where it has no room.
    return QSize(namedRowWidth(), Height);
}

QSize PaletteChooser::minimumSizeHint() const
{
    int widest = 0;
    for (int index = 0; index < entryCount(); ++index)
        widest = std::max(widest, entryWidth(index, false));
    return QSize(widest, Height);
}

int PaletteChooser::heightForWidth(int width) const
{
    return entryRectWithin(entryCount() - 1, width).bottom() + 1;
}

int PaletteChooser::entryUnder(const QPoint& point) const
{
    for (int index = 0; index < entryCount(); ++index)
        if (entryRect(index).contains(point))
            return index;
    return -1;
}

bool PaletteChooser::event(QEvent* event)
{
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = entryUnder(help->pos());
        if (index >= 0)
            QToolTip::showText(help->globalPos(), PlainToolTip(entryName(index)),
                               this, entryRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void PaletteChooser::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool named = namesShownWithin(width());
    for (int index = 0; index < entryCount(); ++index) {
        const QRect entry = entryRect(index);
        if (named) {
            painter.setPen(palette().color(QPalette::WindowText));
            painter.drawText(QRect(entry.left() + swatchesWidth(index) + Gap, entry.top(), entry.width(), Height),
                             Qt::AlignLeft | Qt::AlignVCenter, shownName(index));
        }
        const std::vector<Rgb>& colours = index == 0 ? palettes_.Base : palettes_.Palettes[std::size_t(index - 1)].Colours;
        for (int i = 0; i < std::min<int>(int(colours.size()), SwatchesShown); ++i)
            painter.fillRect(QRect(entry.left() + 2 + i * Swatch, entry.top() + 3, Swatch, Height - 6),
                             QColor(QRgb(colours[std::size_t(i)])));
        if (index == 0) {
            // The base crossed out: the colours as they are drawn, nothing replaced.
            painter.setPen(QColor(Qt::black));
            painter.drawLine(entry.left() + 2, entry.top() + Height - 4, entry.left() + swatchesWidth(0) - 3,
                             entry.top() + 3);
        }
        const bool chosen = nameOf(index).compare(chosen_, Qt::CaseInsensitive) == 0
                            && (index == 0 || !chosen_.isEmpty());
        painter.setPen(chosen ? QColor(QRgb(FrameColour)) : palette().color(QPalette::Mid));
        // The frame around the swatches alone: the name beside them stays clear of it.
        const QRect swatches(entry.topLeft(), QSize(swatchesWidth(index), Height));
        painter.drawRect(swatches.adjusted(0, 0, -1, -1));
        if (chosen)
            painter.drawRect(swatches.adjusted(1, 1, -2, -2));
    }
    // The keyboard's place: a dotted line around the chosen entry.
    if (hasFocus()) {
        QPen focus(palette().color(QPalette::WindowText), 1, Qt::DotLine);
        painter.setPen(focus);
        painter.drawRect(entryRect(chosenEntry()).adjusted(-2, -2, 1, 1));
    }
}

void PaletteChooser::mousePressEvent(QMouseEvent* event)
{
    const int index = entryUnder(event->position().toPoint());
    if (index >= 0)
        emit paletteClicked(nameOf(index));
}

} // namespace varnhold
