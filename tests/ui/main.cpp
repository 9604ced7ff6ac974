#include <QApplication>
#include <gtest/gtest.h>

#include "platform/qt_runtime_dir_warning.h"
#include "ui/scale.h"

// Widgets need an application object before any test makes one; sizes are checked in units at factor 1.
// Test discovery runs the binary outside CTest's environment, so the offscreen platform is the default here.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    dd::drop_runtime_dir_warning();
    QApplication app(argc, argv);
    dd::scale::set_factor(1.0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
