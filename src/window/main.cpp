#include "platform/core/FileSystem.h"
#include "platform/widgets/Application.h"
#include "window/MainWindow.h"

int main(int argc, char** argv)
{
    varnhold::Application application(argc, argv);

    varnhold::MainWindowOptions options;
    // Everything Varnhold reads lies beside the executable.
    options.ProgramFolder = varnhold::WithTrailingSeparator(QCoreApplication::applicationDirPath());
    varnhold::MainWindow window(std::move(options));
    window.show();
    return application.exec();
}
