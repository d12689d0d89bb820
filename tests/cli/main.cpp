#include <QCoreApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

// QProcess, which runs the binary under test, wants an application object.
int main(int argc, char** argv)
{
    // The window tests here keep their settings in a test folder, never in the user's.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
