#pragma once

#include "strips/DrawCentred.h"
#include "strips/Strip.h"

#include <QString>

#include <algorithm>
#include <vector>

namespace varnhold::testing {

// A strip holding the variants, laid out as the loader lays them: the empty cell 0, then each
// variant centred in a cell one pixel larger on every side than the largest, from "1.bmp" on.
inline Strip StripOf(const std::vector<Image>& variants)
{
    int widest = 0;
    int tallest = 0;
    for (const Image& v : variants) {
        widest = std::max(widest, v.Width());
        tallest = std::max(tallest, v.Height());
    }
    const int cw = widest + 2;
    const int ch = tallest + 2;
    Strip strip;
    strip.Pixels = Image(cw * int(variants.size() + 1), ch);
    for (std::size_t i = 0; i < variants.size(); ++i)
        DrawCentred(variants[i], strip.Pixels, cw * int(i + 1), cw, ch);
    strip.CellWidth = cw;
    std::vector<QString> files{QString()};
    for (std::size_t i = 0; i < variants.size(); ++i)
        files.push_back(QStringLiteral("%1.bmp").arg(i + 1));
    strip.SetCellFiles(files);
    return strip;
}

} // namespace varnhold::testing
