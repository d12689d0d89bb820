#pragma once

#include "platform/core/Rect.h"

#include <optional>

namespace varnhold {

class Image;

// The smallest rectangle holding every pixel the layer draws; nothing when it draws none.
std::optional<Rect> DrawnBox(const Image& layer);

} // namespace varnhold
