// Resolving a content path and reading it as an image, or a null image when it is refused or unreadable.
#include "ui/content_image.h"

#include <QImageReader>
#include <system_error>

#include "services/config_db.h"

namespace dd {

QImage load_content_image(const ConfigDatabase& config, std::string_view path, QSize render_size) {
    const auto file = config.resolve_content_path(path);
    std::error_code error;
    if (!file || !std::filesystem::is_regular_file(*file, error)) return {};
    QImageReader reader(QString::fromStdString(file->string()));
    if (render_size.isValid() && reader.format() == "svg") {
        QSize natural = reader.size();
        if (natural.isValid()) render_size = natural.scaled(render_size, Qt::KeepAspectRatio);
        reader.setScaledSize(render_size);
    }
    return reader.read();
}

}  // namespace dd
