#pragma once

#include "catalogue/Catalogue.h"
#include "platform/widgets/Application.h"
#include "platform/widgets/PaintBox.h"
#include "support/Fixtures.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QScrollArea>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace varnhold::testing {

// A program folder for one test: the part folders it is given, and nothing the artist owns.
class ProgramFolderFixture {
public:
    // Every part folder, empty, as a fresh installation without variants has them.
    ProgramFolderFixture()
    {
        for (int part = 1; part <= PartCount; ++part)
            folder_.MakeFolder(QLatin1String(PartNames[part]));
    }

    QString Path() const { return folder_.Path(); }
    QString File(const QString& name) const { return folder_.File(name); }
    QString PartFolder(int part) const { return folder_.Path() + QLatin1String(PartNames[part]) + QLatin1Char('/'); }

    // Writes the variants into the part's folder as "01.bmp", "02.bmp", … in that order.
    void AddVariants(int part, const std::vector<Image>& variants)
    {
        for (std::size_t i = 0; i < variants.size(); ++i)
            WriteBmp(PartFolder(part) + QStringLiteral("%1.bmp").arg(i + 1, 2, 10, QLatin1Char('0')), variants[i]);
    }
    void RemovePartFolder(int part) { QDir(PartFolder(part)).removeRecursively(); }
    void SetBackground(const Image& background) { WriteBmp(File(QStringLiteral("Background.bmp")), background); }

private:
    TempFolder folder_;
};

// The real window over a fixture folder, shown offscreen, with what it reports recorded.
struct RunningWindow {
    std::vector<QString> Reports;
    std::vector<QString> OpenedFolders;
    std::unique_ptr<MainWindow> Window;

    explicit RunningWindow(const QString& programFolder)
    {
        MainWindowOptions options;
        options.ProgramFolder = programFolder;
        options.OpenFolder = [this](const QString& folder) { OpenedFolders.push_back(folder); };
        options.ReportStartupProblems = [this](QWidget*, const QString& report) { Reports.push_back(report); };
        Window = std::make_unique<MainWindow>(std::move(options));
        Window->show();
        // Lets the window's first events (the start-up report among them) run.
        QCoreApplication::processEvents();
    }

    MainWindow& operator*() const { return *Window; }
    MainWindow* operator->() const { return Window.get(); }
};

// Clicks a picker at surface coordinate x, as the artist would.
inline void ClickPicker(MainWindow& window, int part, int x)
{
    QTest::mouseClick(window.PickerSurfaces[part], Qt::LeftButton, Qt::NoModifier, QPoint(x, 1));
}

// Clicks cell `cell` of the part's picker in its middle.
inline void PickVariant(MainWindow& window, int part, int cell)
{
    const int cellWidth = window.Parts.CellWidth[part];
    ClickPicker(window, part, 2 * cell * cellWidth + cellWidth);
}

inline QStringList ListRows(const MainWindow& window)
{
    QStringList rows;
    for (int row = 0; row < window.DrawOrder_ListBox->count(); ++row)
        rows << window.DrawOrder_ListBox->item(row)->text();
    return rows;
}

inline QString SelectedRowText(const MainWindow& window)
{
    const QList<QListWidgetItem*> selected = window.DrawOrder_ListBox->selectedItems();
    return selected.isEmpty() ? QString() : selected.constFirst()->text();
}

inline void SelectRow(MainWindow& window, const QString& text)
{
    const QList<QListWidgetItem*> found = window.DrawOrder_ListBox->findItems(text, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    const QRect row = window.DrawOrder_ListBox->visualItemRect(found.constFirst());
    QTest::mouseClick(window.DrawOrder_ListBox->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
}

// A widget as it shows itself now, as 24-bit colours.
inline QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline Rgb PixelAt(const QImage& image, int x, int y)
{
    return image.pixel(x, y) & 0xFFFFFF;
}

// Replaces the error box for the life of the object and keeps what it would have shown.
class RecordedErrors {
public:
    RecordedErrors()
        : replaced_(App().SetErrorPresenter([this](const QString& message) { Messages.push_back(message); }))
    {
    }
    ~RecordedErrors() { App().SetErrorPresenter(std::move(replaced_)); }

    std::vector<QString> Messages;

private:
    Application::ErrorPresenter replaced_;

    static Application& App() { return *static_cast<Application*>(QCoreApplication::instance()); }
};

} // namespace varnhold::testing
