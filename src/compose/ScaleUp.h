#pragma once

namespace varnhold {

class Image;

// The whole scales a tile, a sheet or a layered file is written at: 1 is as drawn.
constexpr int SmallestScale = 1;
constexpr int LargestScale = 16;

// Draws source into target, which is source's size times scale, every pixel a scale × scale
// block of its colour: pixel art grows with hard edges, never smoothed. Transparent pixels stay
// transparent, and drawn white stays drawn.
void ScaleUpInto(Image& target, const Image& source, int scale);

// source with every pixel a scale × scale block; source itself at scale 1. A picture that would
// hold more than any image may (MaxImagePixels) throws Error saying how large it would be.
Image ScaledUp(const Image& source, int scale);

} // namespace varnhold
