#pragma once

#include "library/StartupProblem.h"
#include "platform/core/Image.h"

#include <QPoint>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace varnhold {

struct LibraryLayout;

// Where each point of the body is in each frame of the sheet, as the artist marked it in the
// points picture: one marker pixel a point a cell, in the point's colour, the picture laid out as
// the aligned sheet. A cell of a mirrored row without any marker takes its points from the row it
// is mirrored from, flipped left to right, each under its name with left and right traded
// (MirroredPointName): facing the other way, the right hand is where the left one was.
class BodyPoints {
public:
    BodyPoints() = default;
    BodyPoints(int rows, int columns);

    // The pixel of the point within the cell, nothing where it is not marked.
    std::optional<QPoint> At(const QString& point, int row, int column) const;
    void Mark(const QString& point, int row, int column, QPoint pixel);

    friend bool operator==(const BodyPoints&, const BodyPoints&) = default;

private:
    int columns_ = 0;
    std::vector<std::map<QString, QPoint>> cells_;
};

// The name a point has facing the other way: each word "left" of it "right" and each "right"
// "left" ("hand_right" gives "hand_left"), when the layout names such a point; the name itself
// otherwise ("head").
QString MirroredPointName(const QString& point, const LibraryLayout& layout);

// A pixel of a cell tileWidth wide seen in the mirror: x counted from the other side.
inline QPoint MirroredPixel(QPoint pixel, int tileWidth)
{
    return {tileWidth - 1 - pixel.x(), pixel.y()};
}

// The points the picture marks, for the layout's points. Each thing the artist must mend is one
// problem naming path, the frame and what is wrong: a picture not of the sheet's size, two markers
// of one point in one cell (neither is used), a point not marked in some frame of an animation.
// Colours no point is named by are left alone, so that a faint copy of the body may lie under the
// markers.
BodyPoints FindBodyPoints(const Image& picture, const LibraryLayout& layout, const QString& path,
                          std::vector<StartupProblem>& problems);

// The points picture under libraryFolder (ending in a separator) read and its points found; no
// points and one problem when it is missing or cannot be read. A layout without points has none,
// and no problem.
BodyPoints ReadBodyPoints(const QString& libraryFolder, const LibraryLayout& layout,
                          std::vector<StartupProblem>& problems);

} // namespace varnhold
