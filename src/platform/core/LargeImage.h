#pragma once

#include "platform/core/Image.h"

#include <cstddef>

namespace varnhold {

// Makes white images as Image(width, height) does, in memory taken straight from the system in
// 2 MiB pages where the system allows them. Fresh memory costs a page fault for every page on its
// first write, and on a virtual machine a fault costs far more than the write: filling a
// library's strips a 4 KiB page at a time took longer than reading all their files. The images
// one arena makes lie end to end, so that the large pages between them are shared instead of
// each image's last one being cleared for a few bytes. Each image still lets go of its own
// memory when it goes; the arena only holds what no image was made in, until it goes itself.
// Images too small for even one large page are made as usual.
class LargeImageArena {
public:
    LargeImageArena() = default;
    ~LargeImageArena();
    LargeImageArena(const LargeImageArena&) = delete;
    LargeImageArena& operator=(const LargeImageArena&) = delete;

    Image MakeWhiteImage(int width, int height);

private:
    void releaseRest();

    unsigned char* next_ = nullptr;
    unsigned char* end_ = nullptr;
};

// One image from an arena of its own.
Image MakeLargeWhiteImage(int width, int height);

} // namespace varnhold
