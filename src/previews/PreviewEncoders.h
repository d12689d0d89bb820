#pragma once

#include <QByteArray>
#include <QString>

namespace varnhold {

struct AnimatedPreview;

// A frame's ms as a GIF delay, which counts hundredths of a second: rounded to the nearest, a
// half up, and never below 2, for browsers show a delay of 0 or 1 as a tenth of a second.
int GifDelay(int ms);

// The most colours a GIF frame may draw: its colour table holds 256, one of them transparent.
constexpr int MaxGifColours = 255;

// The encoded file of preview, every pixel a scale × scale block; path names it in errors. Each
// throws Error naming path.
//
// A GIF holds every frame whole, cleared to transparent before the next: one colour table for the
// whole animation when its colours fit, else a table a frame. A frame of more than MaxGifColours
// colours is refused, naming the frame, rather than reduced: a GIF that changed the artist's
// colours would pass for the character.
QByteArray EncodeGif(const AnimatedPreview& preview, int scale, const QString& path);
// An APNG (PNG with acTL, fcTL and fdAT chunks): every frame whole, its delay in milliseconds.
// The first frame is the picture a reader without animation shows.
QByteArray EncodeApng(const AnimatedPreview& preview, int scale, const QString& path);
// A lossless animated WebP made by libwebp's animation encoder, every colour kept.
QByteArray EncodeWebP(const AnimatedPreview& preview, int scale, const QString& path);

} // namespace varnhold
