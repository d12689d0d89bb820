#include "platform/widgets/Application.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The window tests never need a desktop; listing the tests at build time has none either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Whatever a window keeps between runs goes to a test folder, never to the user's settings.
    QStandardPaths::setTestModeEnabled(true);
    // The window speaks English, whatever the language of the desktop the tests run on.
    qputenv("LANGUAGE", "en");
    // The tests answer Qt's own file dialogs, whatever the desktop they run on offers.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    varnhold::Application application(argc, argv);
    // An error no test asked to record fails the test that is running rather than waiting, in a
    // box nobody can close, for a click.
    application.SetErrorPresenter([](const QString& message) { ADD_FAILURE() << "error box: " << message.toStdString(); });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
