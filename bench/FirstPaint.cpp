// The window as an artist starts it, in a process of its own, ended at its first paint with every
// picker in view filled: the caller times the whole process, from its start to that paint. The
// window is made as the program's own main makes it, the library read while the window is built;
// with "after-reading", as it was made before that, on a library read first.

#include "catalogue/Catalogue.h"
#include "document/Document.h"
#include "platform/widgets/Application.h"
#include "window/MainWindow.h"
#include "window/VariantPicker.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>

#include <cstdio>
#include <set>

namespace {

using namespace varnhold;

// Quits at the end of the first paint after which every filled picker in view has been painted
// with its strip.
class FirstPaintWatch : public QObject {
public:
    explicit FirstPaintWatch(const MainWindow& window) : window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || window_.document().library().isReadingLibrary())
            return false;
        for (Part part : AllParts)
            if (watched == window_.picker(part))
                painted_.insert(part);
        for (Part part : AllParts) {
            const bool filled = window_.document().library().strips()[part].CellWidth > 0;
            const bool inView = window_.pickerPanel(part)->geometry().bottom() < window_.height();
            if (filled && inView && !painted_.count(part))
                return false;
        }
        // Once this paint is done, not before it.
        QMetaObject::invokeMethod(qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        return false;
    }

private:
    const MainWindow& window_;
    std::set<Part> painted_;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool afterReading = argc == 4 && qstrcmp(argv[3], "after-reading") == 0;
    if (argc != 3 && !afterReading) {
        std::fprintf(stderr, "usage: varnhold_bench_first_paint LIBRARY SETTINGS-FILE [after-reading]\n");
        return 2;
    }
    Application application(argc, argv);
    MainWindowOptions options;
    options.LibraryFolder = QString::fromLocal8Bit(argv[1]);
    options.ScreenArea = QRect(0, 0, 1920, 1080);
    options.SettingsFile = QString::fromLocal8Bit(argv[2]);
    options.ReportStartupProblems = [](QWidget*, const QString&, const QString&) {};
    options.ReadLibraryWhileBuilding = !afterReading;
    MainWindow window(std::move(options));
    FirstPaintWatch watch(window);
    application.installEventFilter(&watch);
    window.show();
    return application.exec();
}
