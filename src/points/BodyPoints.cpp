/*
 * Turns a picture of coloured marker pixels into a table of positions, one map from point name to
 * pixel for each cell of the sheet. ReadBodyPoints chooses the picture file and hands it to
 * FindBodyPoints, which first scans the cells and only then fills unmarked cells of mirrored rows,
 * since that step reads positions the scan has stored. What is wrong with the picture goes into
 * the caller's list of problems, while the table comes back with gaps for which At gives nothing.
 */
#include "points/BodyPoints.h"

#include "animation/LibraryLayout.h"
#include "platform/core/Error.h"
#include "platform/core/FileSystem.h"
#include "platform/core/ImageFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace varnhold {
namespace {

// At most this many frames are named in one problem; the rest are counted.
constexpr int FramesNamed = 4;

// Columns count from 0 in the code and from 1 in messages, so column 0 reads as frame 1. The row
// is not checked here and must be a valid index into rows.
QString FrameName(const std::vector<SheetRow>& rows, int row, int column)
{
    return QCoreApplication::translate("varnhold::Points", "%1 frame %2")
        .arg(NameOfRow(rows[std::size_t(row)]))
        .arg(column + 1);
}

// Returns at the first marker found. The rectangle must lie within the picture, which
// FindBodyPoints ensures by checking the picture's size before it calls this.
bool HasMarker(const Image& picture, int left, int top, int width, int height, const std::map<Rgb, QString>& pointOf)
{
    for (int y = top; y < top + height; ++y) {
        const std::uint32_t* line = picture.ScanLine(y);
        for (int x = left; x < left + width; ++x)
            if (!IsKeyPixel(line[x]) && pointOf.contains(line[x] & 0xFFFFFF))
                return true;
    }
    return false;
}

} // namespace

// Cells lie row after row in one vector. Both factors are widened before they are multiplied, so
// the product is not worked out in int.
BodyPoints::BodyPoints(int rows, int columns) : columns_(columns), cells_(std::size_t(rows) * std::size_t(columns))
{
}

std::optional<QPoint> BodyPoints::At(const QString& point, int row, int column) const
{
    // The number of rows is not kept, so the cell count bounds the row. The column needs its own
    // test: with 4 columns, row 0 and column 5 would otherwise reach index 5, which is row 1,
    // column 1. A default-made table has 0 columns and so refuses every cell.
    if (row < 0 || column < 0 || column >= columns_ || std::size_t(row) * columns_ + column >= cells_.size())
        return std::nullopt;
    const std::map<QString, QPoint>& cell = cells_[std::size_t(row) * columns_ + std::size_t(column)];
    const auto found = cell.find(point);
    if (found == cell.end())
        return std::nullopt;
    return found->second;
}

void BodyPoints::Mark(const QString& point, int row, int column, QPoint pixel)
{
    // A mark outside the table is dropped without a word, by the same test as in At. Within it, a
    // second mark of the same point in a cell replaces the first.
    if (row < 0 || column < 0 || column >= columns_ || std::size_t(row) * columns_ + column >= cells_.size())
        return;
    cells_[std::size_t(row) * columns_ + std::size_t(column)][point] = pixel;
}

QString MirroredPointName(const QString& point, const LibraryLayout& layout)
{
    // Splitting at the underscores trades whole words only: a point "cleft_chin" keeps its name.
    // One pass changes a word at most once, so a "left" that became "right" is not turned back.
    QStringList words = point.split(QLatin1Char('_'));
    bool traded = false;
    for (QString& word : words) {
        if (word == QLatin1String("left")) {
            word = QStringLiteral("right");
            traded = true;
        } else if (word == QLatin1String("right")) {
            word = QStringLiteral("left");
            traded = true;
        }
    }
    const QString other = words.join(QLatin1Char('_'));
    return traded && layout.Points.contains(other) ? other : point;
}

BodyPoints FindBodyPoints(const Image& picture, const LibraryLayout& layout, const QString& path,
                          std::vector<StartupProblem>& problems)
{
    const QString file = QFileInfo(path).fileName();
    const std::vector<SheetRow> rows = layout.Rows();
    BodyPoints points(int(rows.size()), layout.ColumnCount());
    if (layout.Points.empty())
        return points;
    // The scan below takes cell positions from the layout and reads them straight from the
    // picture's lines, so a smaller picture would be read past its edge. The table returned here
    // has its full size but no marks.
    if (picture.Width() != layout.SheetWidth() || picture.Height() != layout.SheetHeight()) {
        problems.push_back(
            {std::nullopt, path,
             QCoreApplication::translate("varnhold::Points",
                                         "%1 is %2 × %3 pixels; it marks the points of the sheet, so it is %4 × %5, "
                                         "laid out as the sheet")
                 .arg(file)
                 .arg(picture.Width())
                 .arg(picture.Height())
                 .arg(layout.SheetWidth())
                 .arg(layout.SheetHeight())});
        return points;
    }
    // Turned round from name to colour, for a lookup by pixel. This relies on each point having
    // its own colour: of two alike, only the later name would be found.
    std::map<Rgb, QString> pointOf;
    for (const auto& [name, colour] : layout.Points)
        pointOf[colour] = name;

    // Per point, the frames it is missing from and those it is marked twice in.
    std::map<QString, QStringList> missing;
    std::map<QString, QStringList> twice;
    const int width = layout.TileWidth;
    const int height = layout.TileHeight;
    // Cells to fill from their source row once the scan is over, because that row may lie further
    // down the sheet.
    std::vector<std::pair<int, int>> derived;
    for (int row = 0; row < int(rows.size()); ++row) {
        // Only the frames the row's animation has are looked at; cells to the right of them stay
        // empty and are not reported as missing.
        const int frames = layout.AnimationOfRow(row).Frames;
        const bool mirrored = layout.MirrorSourceRow(row).has_value();
        for (int column = 0; column < frames; ++column) {
            const int left = column * width;
            const int top = row * height;
            // It is all or nothing for a cell: a single marker in a mirrored cell means the artist
            // marked it by hand, and its other points then count as missing instead of being
            // borrowed.
            if (mirrored && !HasMarker(picture, left, top, width, height, pointOf)) {
                derived.emplace_back(row, column);
                continue;
            }
            // Positions are relative to the cell and come in reading order, top to bottom and left
            // to right. With three markers of a point, the message below therefore names the upper
            // two.
            std::map<QString, std::vector<QPoint>> found;
            for (int y = 0; y < height; ++y) {
                const std::uint32_t* line = picture.ScanLine(top + y);
                for (int x = 0; x < width; ++x) {
                    if (IsKeyPixel(line[left + x]))
                        continue;
                    const auto point = pointOf.find(line[left + x] & 0xFFFFFF);
                    if (point != pointOf.end())
                        found[point->second].push_back(QPoint(x, y));
                }
            }
            // Goes through the layout's points, not the ones found, so that absent ones are
            // noticed. A point marked more than once is not stored, so At gives nothing for it, as
            // for a missing one.
            for (const auto& [name, colour] : layout.Points) {
                const auto marks = found.find(name);
                if (marks == found.end())
                    missing[name] << FrameName(rows, row, column);
                else if (marks->second.size() > 1)
                    twice[name] << QCoreApplication::translate("varnhold::Points", "%1 (at %2, %3 and %4, %5)")
                                       .arg(FrameName(rows, row, column))
                                       .arg(marks->second[0].x())
                                       .arg(marks->second[0].y())
                                       .arg(marks->second[1].x())
                                       .arg(marks->second[1].y());
                else
                    points.Mark(name, row, column, marks->second.front());
            }
        }
    }
    // In a tile 32 wide, "hand_left" of a mirrored cell is read from "hand_right" of the source
    // cell in the same column; found at x 10, it is stored at 32 - 1 - 10 = 21. A point the source
    // cell lacks stays unset here, without a further problem.
    for (const auto& [row, column] : derived) {
        const int source = *layout.MirrorSourceRow(row);
        for (const auto& [name, colour] : layout.Points)
            if (const std::optional<QPoint> pixel = points.At(MirroredPointName(name, layout), source, column))
                points.Mark(name, row, column, MirroredPixel(*pixel, width));
    }

    // Six frames give the first four by name and then "2 more".
    const auto frames = [](const QStringList& list) {
        QStringList named = list.mid(0, FramesNamed);
        if (list.size() > FramesNamed)
            named << QCoreApplication::translate("varnhold::Points", "%1 more").arg(list.size() - FramesNamed);
        return named.join(QStringLiteral(", "));
    };
    // Reported after the whole scan, so that each point makes one problem listing its frames
    // instead of one problem a frame.
    for (const auto& [name, list] : twice)
        problems.push_back(
            {std::nullopt, path,
             QCoreApplication::translate("varnhold::Points",
                                         "%1 marks the point \"%2\" twice in %3; a cell has one marker a point, and "
                                         "neither is used")
                 .arg(file, name, frames(list))});
    for (const auto& [name, list] : missing)
        problems.push_back(
            {std::nullopt, path,
             QCoreApplication::translate("varnhold::Points",
                                         "%1 does not mark the point \"%2\" in %3; what follows it is not drawn there")
                 .arg(file, name, frames(list))});
    return points;
}

BodyPoints ReadBodyPoints(const QString& libraryFolder, const LibraryLayout& layout,
                          std::vector<StartupProblem>& problems)
{
    if (layout.Points.empty())
        return {};
    // The first name with a file decides. If that file cannot be loaded, its error becomes the
    // problem and no later name is tried.
    for (const QString& name : PointsPictureNames) {
        const QString path = libraryFolder + name;
        if (!FileExists(path))
            continue;
        try {
            return FindBodyPoints(LoadPictureFile(path), layout, path, problems);
        } catch (const Error& error) {
            problems.push_back({std::nullopt, path, error.Message()});
            return BodyPoints(layout.RowCount(), layout.ColumnCount());
        }
    }
    // Reached only when none of the names exists; the first of them is the one the message asks
    // for.
    problems.push_back(
        {std::nullopt, libraryFolder + PointsPictureNames.front(),
         QCoreApplication::translate("varnhold::Points",
                                     "%1 names points, but there is no %2 beside the part folders to mark them in")
             .arg(LibraryLayoutFileName, PointsPictureNames.front())});
    return BodyPoints(layout.RowCount(), layout.ColumnCount());
}

} // namespace varnhold
