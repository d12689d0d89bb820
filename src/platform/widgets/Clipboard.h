#pragma once

namespace varnhold {

class Image;

// Puts the tile on the clipboard as a picture with its transparency, for pasting into a painting
// program or a chat: white where no part is drawn is transparent, and the opaque white a PNG
// variant draws stays white, as in an exported PNG.
void CopyTileToClipboard(const Image& tile);

} // namespace varnhold
