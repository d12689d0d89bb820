#include "platform/widgets/Application.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace varnhold::testing {
// A window of its own process that makes a few changes and runs until it is killed
// (RecoveryTest.cpp); run instead of the tests when the parent asks for it.
bool IsEditingWindowChild();
int RunEditingWindowChild(int argc, char** argv);
} // namespace varnhold::testing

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
    if (varnhold::testing::IsEditingWindowChild())
        return varnhold::testing::RunEditingWindowChild(argc, argv);
    // Nor is a character kept for recovery anywhere but in a folder of the tests' own.
    QTemporaryDir state;
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    varnhold::Application application(argc, argv);
    // An error no test asked to record fails the test that is running rather than waiting, in a
    // box nobody can close, for a click.
    application.SetErrorPresenter([](const QString& message) { ADD_FAILURE() << "error box: " << message.toStdString(); });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
