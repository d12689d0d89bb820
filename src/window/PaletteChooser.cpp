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

int PaletteChooser::entryWidth(int index) const
{
    // "As drawn" is the base's colours crossed out; every palette its own colours.
    const std::size_t colours = index == 0 ? palettes_.Base.size() : palettes_.Palettes[std::size_t(index - 1)].Colours.size();
    return 4 + Swatch * int(std::min<std::size_t>(colours, SwatchesShown));
}

QRect PaletteChooser::entryRectWithin(int index, int width) const
{
    // An entry that would reach past the right edge starts the next row, unless it is the first
    // of its row and would not fit on any.
    int left = 0;
    int top = 0;
    for (int i = 0;; ++i) {
        const int entry = entryWidth(i);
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
    const QRect last = entryRectWithin(entryCount() - 1, QWIDGETSIZE_MAX);
    return QSize(last.right() + 1, Height);
}

QSize PaletteChooser::minimumSizeHint() const
{
    int widest = 0;
    for (int index = 0; index < entryCount(); ++index)
        widest = std::max(widest, entryWidth(index));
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
    for (int index = 0; index < entryCount(); ++index) {
        const QRect entry = entryRect(index);
        const std::vector<Rgb>& colours = index == 0 ? palettes_.Base : palettes_.Palettes[std::size_t(index - 1)].Colours;
        for (int i = 0; i < std::min<int>(int(colours.size()), SwatchesShown); ++i)
            painter.fillRect(QRect(entry.left() + 2 + i * Swatch, entry.top() + 3, Swatch, Height - 6),
                             QColor(QRgb(colours[std::size_t(i)])));
        if (index == 0) {
            // The base crossed out: the colours as they are drawn, nothing replaced.
            painter.setPen(QColor(Qt::black));
            painter.drawLine(entry.left() + 2, entry.top() + Height - 4, entry.right() - 2, entry.top() + 3);
        }
        const bool chosen = nameOf(index).compare(chosen_, Qt::CaseInsensitive) == 0
                            && (index == 0 || !chosen_.isEmpty());
        painter.setPen(chosen ? QColor(QRgb(FrameColour)) : palette().color(QPalette::Mid));
        painter.drawRect(entry.adjusted(0, 0, -1, -1));
        if (chosen)
            painter.drawRect(entry.adjusted(1, 1, -2, -2));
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
