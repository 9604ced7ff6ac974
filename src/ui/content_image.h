#pragma once
#include <QImage>
#include <QSize>
#include <filesystem>
#include <string_view>

namespace dd {

// Loads an image (PNG, SVG, ...) that a content path names under the content root; a null image when the
// path is refused, missing or not an image. A vector image is rendered at `render_size` when one is given.
QImage load_content_image(const std::filesystem::path& root, std::string_view path, QSize render_size = {});

}  // namespace dd
