// Main of the end-to-end suite: the real program on Qt's xcb platform, on the display the
// test command's virtual X server provides, with fresh settings in a temporary home.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        // The test command runs the suite on a virtual X server of its own; a plain ctest
        // without a display reports it as skipped rather than failed.
        std::fprintf(
            stderr, "The end-to-end suite needs an X display (run it under scripts/xserver.sh).\n");
        return 77;
    }
    // A home of its own, so no stored settings of the person running the tests leak in and
    // nothing of theirs is overwritten.
    QTemporaryDir home;
    if (!home.isValid()) return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
