// The window on a library, closed with Ctrl+Q as the artist closes it, in a process of its own:
// prints, as JSON, when the keys were pressed on the steady clock, so that the caller can time
// what is left of the process's life. With "reading", F5 is pressed first, so that the library
// is being read again when the window closes.

#include "platform/widgets/Application.h"
#include "window/MainWindow.h"

#include <QTest>
#include <QTimer>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    using namespace varnhold;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc != 4) {
        std::fprintf(stderr, "usage: varnhold_bench_quit LIBRARY idle|reading SETTINGS-FILE\n");
        return 2;
    }
    const bool reading = qstrcmp(argv[2], "reading") == 0;

    // As the program's own main makes them, in the same order, so they go in the same order.
    Application application(argc, argv);
    MainWindowOptions options;
    options.LibraryFolder = QString::fromLocal8Bit(argv[1]);
    options.ScreenArea = QRect(0, 0, 1920, 1080);
    options.SettingsFile = QString::fromLocal8Bit(argv[3]);
    options.ReportStartupProblems = [](QWidget*, const QString&, const QString&) {};
    MainWindow window(std::move(options));
    window.show();
    QTimer::singleShot(0, &window, [&window, reading] {
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window)) {
            std::fprintf(stderr, "the window never became active\n");
            QCoreApplication::exit(1);
            return;
        }
        if (reading)
            QTest::keyClick(&window, Qt::Key_F5);
        const auto pressed = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("{\"pressed_ns\": %lld}\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(pressed).count()));
        std::fflush(stdout);
        QTest::keyClick(&window, Qt::Key_Q, Qt::ControlModifier);
    });
    return application.exec();
}
