#include <QApplication>
#include <cstdio>
#include <string>
#include <vector>

#include "app/content_location.h"
#include "app/game_window.h"
#include "platform/launch_options.h"

namespace {

std::vector<std::string> user_arguments(const QStringList& arguments) {
    std::vector<std::string> all;
    for (qsizetype i = 1; i < arguments.size(); ++i) all.push_back(arguments[i].toStdString());
    return all;
}

// Help and version need no display, so they are answered before Qt starts.
bool asks_only_for_text(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help" || argument == "-h" || argument == "--version") return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (asks_only_for_text(argc, argv)) {
        std::vector<std::string> arguments(argv + 1, argv + argc);
        const dd::LaunchOptions options = dd::LaunchOptions::parse(arguments);
        if (options.action == dd::LaunchOptions::Action::help) {
            std::fputs(dd::LaunchOptions::usage().c_str(), stdout);
            return 0;
        }
        if (options.action == dd::LaunchOptions::Action::version) {
            std::printf("dustmarch %s\n", DD_VERSION);
            return 0;
        }
    }

    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const dd::LaunchOptions options = dd::LaunchOptions::parse(user_arguments(QCoreApplication::arguments()));
    if (options.action == dd::LaunchOptions::Action::refuse) {
        std::fprintf(stderr, "dustmarch: %s Try --help.\n", options.error.c_str());
        return 2;
    }
    const std::filesystem::path executable_dir = QCoreApplication::applicationDirPath().toStdString();
    dd::GameWindow window(options, dd::locate_content(options.content_root, executable_dir));
    window.show();
    return app.exec();
}
