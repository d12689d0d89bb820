#pragma once

#include "platform/core/Image.h"

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

namespace varnhold {

// One frame of a layered picture: a picture of the frame's size for each layer, bottom first,
// transparent (the key) where the layer draws nothing.
struct LayeredFrame {
    // How long the frame shows, in milliseconds.
    int Ms = 100;
    std::vector<Image> Layers;
};

// A run of frames that plays as one animation, first and last frame included.
struct FrameTag {
    QString Name;
    int From = 0;
    int To = 0;
    bool Loop = true;
};

// What a layered file holds: named layers, bottom first, over one or more frames of one size, and
// the animations those frames play. Every frame holds a picture for every layer.
struct LayeredPicture {
    int Width = 0;
    int Height = 0;
    std::vector<QString> LayerNames;
    std::vector<LayeredFrame> Frames;
    std::vector<FrameTag> Tags;
    // The pixel of a frame the character stands on; nothing for a picture without one (a whole
    // sheet in one frame).
    std::optional<QPoint> Origin;
};

} // namespace varnhold
