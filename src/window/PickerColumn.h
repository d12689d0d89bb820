#pragma once

#include "catalogue/Part.h"
#include "library/StartupProblem.h"
#include "window/core/PickerGeometry.h"

#include <QHash>
#include <QList>
#include <QStringList>
#include <QScrollArea>
#include <QUrl>

#include <vector>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace varnhold {

class PaletteChooser;
class PickerPanel;
class VariantPicker;
struct PaletteSet;
struct Ramp;
struct Strip;

// The pickers, one below the other in catalogue order ("Head" at the top), each under a line that
// names its part, offers its palettes when it has any and, when its folder could not be read whole
// the last time, says so. Above them, when the library has ramps, a line for each ramp offering
// its palettes. The column scrolls up and down when the pickers are taller than it; extra width
// widens every picker.
class PickerColumn : public QScrollArea {
    Q_OBJECT

public:
    explicit PickerColumn(QWidget* parent = nullptr);

    VariantPicker* picker(Part part) const { return pickers_[part]; }
    PickerPanel* panel(Part part) const { return panels_[part]; }
    QLabel* nameLabel(Part part) const { return names_[part]; }
    // Hidden while everything in the part's folder reads.
    QLabel* problemMark(Part part) const { return problemMarks_[part]; }
    // Hidden for a part without palettes.
    PaletteChooser* paletteChooser(Part part) const { return paletteChoosers_[part]; }
    // The ramp's chooser (its name in any letter case), or null when the library has no such ramp.
    PaletteChooser* rampChooser(const QString& ramp) const;
    // Hidden while every ramp reads.
    QLabel* rampProblemMark() const { return rampProblemMark_; }
    // The lock beside the part's name above its picker, checked while the part is kept
    // through Random.
    QToolButton* keepButton(Part part) const { return keepButtons_[part]; }
    void setKept(Part part, bool kept);

    void setStrip(Part part, const Strip& strip);
    void setProblems(Part part, const std::vector<StartupProblem>& problems);
    // What the part's pick or palette names that the library does not hold now, one sentence
    // each; the mark beside the part's name hides when there is none.
    void setMissing(Part part, const QStringList& missing);
    // The same for the ramps' palettes, beside "Ramps".
    void setMissingRampPalettes(const QStringList& missing);
    // Hidden while the pick and palette are there.
    QLabel* missingMark(Part part) const { return missingMarks_[part]; }
    QLabel* rampMissingMark() const { return rampMissingMark_; }
    void setPalettes(Part part, const PaletteSet& palettes);
    // The ramps to offer, and what could not be read of them; the ramps' lines show only when
    // there is either.
    void setRamps(const std::vector<Ramp>& ramps, const std::vector<StartupProblem>& problems);
    // Every picker shows a checkerboard behind transparency, or none.
    void setCheckerboardShown(bool shown);
    // Scrolls the part's picker into view, and its picked cell into the picker's view.
    void scrollPickIntoView(Part part);
    // Every picker shows each strip pixel as a zoom × zoom block, 2 to 4.
    int pickerZoom() const { return pickerZoom_; }
    void setPickerZoom(int zoom);

signals:
    void cellClicked(varnhold::Part part, int cell);
    // A palette of the part, or of a ramp, is asked for; empty for as drawn.
    void paletteClicked(varnhold::Part part, const QString& palette);
    void rampPaletteClicked(const QString& ramp, const QString& palette);
    // The previous (-1) or next (+1) variant, from the keyboard.
    void stepRequested(varnhold::Part part, int by);
    // The part's commands are asked for, at a place on the screen.
    void menuRequested(varnhold::Part part, const QPoint& globalPosition);
    // Files, or anything else with an address, dropped on the part's picker.
    void filesDropped(varnhold::Part part, const QList<QUrl>& urls);
    // The part's lock was clicked: it is to be kept through Random, or let go, whichever it is not.
    void keepClicked(varnhold::Part part);
    // The pickers' zoom changed, by a command or by Ctrl with the wheel.
    void pickerZoomChanged(int zoom);

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The marks and locks drawn in the colours of the palette now: another theme was chosen.
    void followPalette();
    void addRampsSection();
    void addPicker(Part part);
    // The stack of pickers is as wide as the column, so that the scroll bar, when it shows, stands
    // in the margin right of the pickers instead of narrowing them, and as tall as its pickers.
    void fitStack();
    // Each panel as high as its magnified strip, and the scroll bar below it when it scrolls.
    void fitPanelHeights();
    // The picked cell in the middle of the part's panel when it can be, else where it fits.
    void scrollPickedCellIntoPanel(Part part);
    // Ctrl with the wheel, wherever over the column it turns: the pickers' size by whole notches.
    void zoomByWheel(QWheelEvent* event);
    // The ramps' lines show while there are ramps, or something to say about them.
    void updateRampsSection();

    QWidget* stack_;
    QVBoxLayout* stackLayout_;
    PerPart<PickerPanel*> panels_;
    PerPart<VariantPicker*> pickers_;
    PerPart<QLabel*> names_;
    PerPart<QToolButton*> keepButtons_;
    PerPart<QLabel*> problemMarks_;
    PerPart<QLabel*> missingMarks_;
    PerPart<PaletteChooser*> paletteChoosers_;
    QWidget* rampsSection_ = nullptr;
    QVBoxLayout* rampRows_ = nullptr;
    QLabel* rampProblemMark_ = nullptr;
    QLabel* rampMissingMark_ = nullptr;
    bool hasRamps_ = false;
    // One line a ramp, in the order of their names; lines beyond the ramps there are now wait
    // hidden for a library read again with more.
    std::vector<std::pair<QLabel*, PaletteChooser*>> rampLines_;
    std::vector<QString> rampNames_;
    // The line of each ramp by its case-folded name, the first when two differ only in case: the
    // window looks up every ramp's chooser after every pick.
    QHash<QString, std::size_t> rampLineByName_;
    int pickerZoom_ = DefaultPickerZoom;
    // Wheel turns smaller than a notch, kept until they add up to one.
    int wheelTurn_ = 0;
};

} // namespace varnhold
