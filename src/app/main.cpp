#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "app/game_window.h"
#include "platform/content_location.h"
#include "platform/launch_options.h"
#include "platform/qt_environment.h"

int main(int argc, char** argv) {
    // Judged before Qt starts, so help, version and a refused command line need no display.
    const dd::LaunchOptions options =
        dd::LaunchOptions::parse(dd::LaunchOptions::without_toolkit_options({argv + 1, argv + argc}));
    switch (options.action) {
        case dd::LaunchOptions::Action::help:
            std::fputs(dd::LaunchOptions::usage(dd::locate_content(std::nullopt), dd::QtEnvironment::default_data_dir())
                           .c_str(),
                       stdout);
            return 0;
        case dd::LaunchOptions::Action::version:
            std::printf("dustmarch %s\n", DD_VERSION);
            return 0;
        case dd::LaunchOptions::Action::refuse:
            std::fprintf(stderr, "dustmarch: %s Try --help.\n", options.error.c_str());
            return 2;
        case dd::LaunchOptions::Action::run:
            break;
    }

    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    // The desktop file's name ties the window to its launcher entry and icon (Wayland asks for it).
    QGuiApplication::setDesktopFileName(DD_APP_ID);
    const std::filesystem::path content_root = dd::locate_content(options.content_root);
    QGuiApplication::setWindowIcon(QIcon(QString::fromStdString((content_root / dd::APP_ICON).string())));
    dd::GameWindow window(options, content_root);
    window.start();
    return app.exec();
}
