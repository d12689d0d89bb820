#pragma once

#include "catalogue/PartState.h"
#include "catalogue/PerPart.h"
#include "platform/core/Image.h"
#include "platform/widgets/SaveDialog.h"
#include "strips/StartupProblem.h"

#include <QWidget>

#include <functional>
#include <vector>

class QGroupBox;
class QListWidget;
class QPainter;
class QPushButton;
class QScrollArea;

namespace varnhold {

class PaintBox;

// What the window takes from outside: main gives the real folder and the desktop's services,
// a test gives a fixture folder and records what the window asked for.
struct MainWindowOptions {
    // Where the part folders and "Background.bmp" lie; the executable's folder when empty.
    QString ProgramFolder;
    // Opens a folder in the file manager.
    std::function<void(const QString& folder)> OpenFolder;
    // Tells the artist, once the window is open, what start-up could not read.
    std::function<void(QWidget* window, const QString& report)> ReportStartupProblems;
};

// The one window: pickers on the left; the three views, the nudge pad, the draw-order list and
// the two commands on the right. Its handlers change the state below, recompose and repaint.
class MainWindow : public QWidget {
public:
    explicit MainWindow(MainWindowOptions options);
    ~MainWindow() override;

    // Ends in a path separator.
    QString ProgramFolder;
    PartState Parts;
    Image TileImage;
    Image BackgroundImage;
    Image TestImage;

    PaintBox* Preview_PaintBox = nullptr;
    PaintBox* Test_PaintBox = nullptr;
    PaintBox* TestZoomed_PaintBox = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button5 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QListWidget* DrawOrder_ListBox = nullptr;
    QPushButton* Button6 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* OpenProgamFolder_Button = nullptr;
    QPushButton* ExportTile_Button = nullptr;
    SaveDialog SaveDialog1;

    PerPart<QScrollArea*> PickerPanels;
    PerPart<PaintBox*> PickerSurfaces;

    // Everything start-up could not read, in the order it was met.
    const std::vector<StartupProblem>& StartupProblems() const { return startupProblems_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The window itself and its fixed controls, one function per group (WindowLayout.cpp).
    void SetUpForm();
    void CreateViews();
    void CreatePositionGroup();
    void CreateDrawingOrderGroup();
    void CreateCommandButtons();
    void CreateSaveDialog();
    void SetTabOrder();

    void FormCreate();
    void FormKeyDown(const QKeyEvent& key);
    void FormClose();
    void ReportStartupProblems();

    // Pickers (Pickers.cpp).
    void CreatePicker(int part);
    void PickerPaint(PaintBox& surface, QPainter& painter, const QRect& exposed);
    void PickerMouseDown(PaintBox& surface, Qt::MouseButton button, Qt::KeyboardModifiers shift,
                         const QPoint& position);

    // Views (Views.cpp). Preview_PaintBoxPaint is the one refresh every command ends with.
    void Preview_PaintBoxPaint();
    void ComposeTile();
    QStringList DrawOrderRows() const;
    int SelectedDrawOrderRow() const;

    // Nudge pad and draw order (EditingControls.cpp).
    void Button1Click(QObject& sender);
    void Button6Click(QObject& sender);

    // Export and program folder (Export.cpp).
    void ExportTile_ButtonClick();
    void OpenProgamFolder_ButtonClick();

    MainWindowOptions options_;
    std::vector<StartupProblem> startupProblems_;
    int nextPickerTop_ = 0;
    bool startupReported_ = false;
};

} // namespace varnhold
