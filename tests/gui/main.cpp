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
    varnhold::Application application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
