// A Qt message handler that drops the XDG_RUNTIME_DIR warning and passes every other message on.
#include "platform/qt_runtime_dir_warning.h"

#include <QString>
#include <QtGlobal>

namespace dd {
namespace {

QtMessageHandler previous_handler = nullptr;

void filtered(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
    previous_handler(type, context, message);
}

}  // namespace

void drop_runtime_dir_warning() {
    if (previous_handler) return;
    previous_handler = qInstallMessageHandler(filtered);
}

}  // namespace dd
