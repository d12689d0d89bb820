#include "platform/widgets/Application.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The window tests never need a desktop; listing the tests at build time has none either.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    varnhold::Application application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
