// The game's entry point: the command line judged before Qt starts, then the application and its window.
#include <QApplication>
#include <QIcon>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include "app/game_window.h"
#include "platform/content_location.h"
#include "platform/display_presence.h"
#include "platform/launch_options.h"
#include "platform/program_messages.h"
#include "platform/qt_environment.h"
#include "platform/qt_runtime_dir_warning.h"

namespace {

// The window icon, when the content has one: a missing file would only make Qt complain on standard error.
void set_window_icon(const std::filesystem::path& content_root) {
    const std::filesystem::path icon = content_root / dd::APP_ICON;
    std::error_code error;
    if (std::filesystem::is_regular_file(icon, error))
        QGuiApplication::setWindowIcon(QIcon(QString::fromStdString(icon.string())));
}

}  // namespace

int main(int argc, char** argv) {
    // Judged before Qt starts, so help, version, a refused command line and a missing display need no display.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const dd::LaunchOptions options = dd::LaunchOptions::parse(dd::LaunchOptions::without_toolkit_options(arguments));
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
            std::fputs(dd::refusal_line("dustmarch", options.error).c_str(), stderr);
            return 2;
        case dd::LaunchOptions::Action::run:
            break;
    }
    std::error_code error;
    if (options.content_root && !std::filesystem::is_directory(*options.content_root, error)) {
        std::fputs(dd::error_line("dustmarch", "No content folder at " + options.content_root->string() + ".").c_str(),
                   stderr);
        return 2;
    }
    if (!dd::display_present(std::getenv, arguments)) {
        std::fputs(dd::no_display_message("dustmarch").c_str(), stderr);
        return 1;
    }

    dd::drop_runtime_dir_warning();
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    // The desktop file's name ties the window to its launcher entry and icon (Wayland asks for it).
    QGuiApplication::setDesktopFileName(DD_APP_ID);
    const std::filesystem::path content_root = dd::locate_content(options.content_root);
    set_window_icon(content_root);
    dd::GameWindow window(options, content_root);
    window.start();
    return app.exec();
}
