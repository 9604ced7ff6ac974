// Loading an image that a content path names under the content root, vector images rendered to size.
#pragma once
#include <QImage>
#include <QSize>
#include <string_view>

namespace dd {

class ConfigDatabase;

// Loads an image (PNG, SVG, ...) that a content path names under the catalogue's content root; a null image
// when the path is refused, missing or not an image. A vector image is rendered at `render_size` when given.
QImage load_content_image(const ConfigDatabase& config, std::string_view path, QSize render_size = {});

}  // namespace dd
