#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Widget tests run on the real widgets without a display.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The default profile lives in a scratch config folder: no test writes the user's own.
    QTemporaryDir configDir;
    qputenv("XDG_CONFIG_HOME", configDir.path().toLocal8Bit());
    // Recovery copies go to a scratch state folder as well.
    QTemporaryDir stateDir;
    qputenv("XDG_STATE_HOME", stateDir.path().toLocal8Bit());
    // An exchange with a control its dialog lacks stops the run (the programs started by tests too).
    qputenv("VELMARK_CHECK_CONTROLS", "1");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
