#pragma once

namespace varnhold {

// Tells Qt's accessibility how Varnhold's own controls read to a screen reader: a picker as a
// list of its cells, each named by its file, the picked one selected; a palette chooser as a
// list of its palettes, each named, the chosen one selected; the tile's views as pictures. Call
// once, before the window is made.
void InstallAccessibleControls();

} // namespace varnhold
