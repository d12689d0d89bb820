#pragma once

#include "catalogue/Part.h"
#include "strips/StartupProblem.h"

#include <QScrollArea>

#include <vector>

class QLabel;
class QVBoxLayout;

namespace varnhold {

class PickerPanel;
class VariantPicker;
struct Strip;

// The pickers, one below the other in catalogue order ("Head" at the top), each under a line that
// names its part and, when its folder could not be read whole the last time, says so. The column
// scrolls up and down when the pickers are taller than it; extra width widens every picker.
class PickerColumn : public QScrollArea {
    Q_OBJECT

public:
    explicit PickerColumn(QWidget* parent = nullptr);

    VariantPicker* picker(Part part) const { return pickers_[part]; }
    PickerPanel* panel(Part part) const { return panels_[part]; }
    QLabel* nameLabel(Part part) const { return names_[part]; }
    // Hidden while everything in the part's folder reads.
    QLabel* problemMark(Part part) const { return problemMarks_[part]; }

    void setStrip(Part part, const Strip& strip);
    void setProblems(Part part, const std::vector<StartupProblem>& problems);
    // Scrolls the part's picker into view, and its picked cell into the picker's view.
    void scrollPickIntoView(Part part);

signals:
    void cellClicked(varnhold::Part part, int cell);
    // The previous (-1) or next (+1) variant, from the keyboard.
    void stepRequested(varnhold::Part part, int by);
    // The part's commands are asked for, at a place on the screen.
    void menuRequested(varnhold::Part part, const QPoint& globalPosition);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addPicker(Part part);
    // The stack of pickers is as wide as the column, so that the scroll bar, when it shows, stands
    // in the margin right of the pickers instead of narrowing them, and as tall as its pickers.
    void fitStack();

    QWidget* stack_;
    QVBoxLayout* stackLayout_;
    PerPart<PickerPanel*> panels_;
    PerPart<VariantPicker*> pickers_;
    PerPart<QLabel*> names_;
    PerPart<QLabel*> problemMarks_;
};

} // namespace varnhold
