// The Qt environment's variables, arguments and per-user data folder.
#include "platform/qt_environment.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace dd {

namespace {

// Qt names the per-user folders after these.
void name_application() {
    QCoreApplication::setOrganizationName(QtEnvironment::ORGANISATION);
    QCoreApplication::setApplicationName(QtEnvironment::APPLICATION);
}

}  // namespace

QtEnvironment::QtEnvironment(std::optional<std::filesystem::path> data_dir_override) {
    // The names are set even when the folder is overridden, so Qt has them either way.
    name_application();
    data_dir_ = data_dir_override ? *data_dir_override : default_data_dir();
}

std::filesystem::path QtEnvironment::default_data_dir() {
    // Static, so it may run before any QtEnvironment exists and must set the names itself; Qt
    // builds the path from them.
    name_application();
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString();
}

std::optional<std::string> QtEnvironment::variable(const std::string& name) const {
    // Tells an unset variable (nullopt) from one set to nothing (an empty string).
    if (!qEnvironmentVariableIsSet(name.c_str())) return std::nullopt;
    return qEnvironmentVariable(name.c_str()).toStdString();
}

std::vector<std::string> QtEnvironment::arguments() const {
    std::vector<std::string> all;
    for (const QString& argument : QCoreApplication::arguments()) all.push_back(argument.toStdString());
    return all;
}

std::vector<std::string> QtEnvironment::user_arguments() const {
    std::vector<std::string> all = arguments();
    // The first argument is the program's name. The check matters because erasing from an empty
    // vector is undefined.
    if (!all.empty()) all.erase(all.begin());
    return all;
}

}  // namespace dd
