#include "platform/core/LargeImage.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <sys/mman.h>

namespace varnhold {
namespace {

constexpr std::size_t SmallPage = 4096;
constexpr std::size_t LargePage = 2 * 1024 * 1024;
// Room for the strips of a whole library of a thousand variants a part, reserved at once; only
// what is written to is ever taken from the system.
constexpr std::size_t ReservedAtOnce = 64 * 1024 * 1024;

std::size_t RoundUp(std::size_t value, std::size_t step)
{
    return (value + step - 1) / step * step;
}

struct Mapping {
    void* At;
    std::size_t Length;
};

void Unmap(void* info)
{
    const auto* mapping = static_cast<Mapping*>(info);
    ::munmap(mapping->At, mapping->Length);
    delete mapping;
}

// length bytes of address space that start at a multiple of a large page, or none.
unsigned char* Reserve(std::size_t length)
{
    void* reserved = ::mmap(nullptr, length + LargePage, PROT_READ | PROT_WRITE,
                            MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (reserved == MAP_FAILED)
        return nullptr;
    const auto reservedAt = reinterpret_cast<std::uintptr_t>(reserved);
    const std::uintptr_t start = RoundUp(reservedAt, LargePage);
    if (start > reservedAt)
        ::munmap(reserved, start - reservedAt);
    const std::uintptr_t end = reservedAt + length + LargePage;
    if (end > start + length)
        ::munmap(reinterpret_cast<void*>(start + length), end - (start + length));
    auto* at = reinterpret_cast<unsigned char*>(start);
    ::madvise(at, length, MADV_HUGEPAGE);
    return at;
}

} // namespace

LargeImageArena::~LargeImageArena()
{
    releaseRest();
}

void LargeImageArena::releaseRest()
{
    if (next_ < end_)
        ::munmap(next_, std::size_t(end_ - next_));
    next_ = end_ = nullptr;
}

Image LargeImageArena::MakeWhiteImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return Image(width, height);
    const qsizetype bytesPerLine = qsizetype(width) * 4;
    const std::size_t bytes = std::size_t(bytesPerLine) * std::size_t(height);
    if (bytes < LargePage)
        return Image(width, height);

    // Each image ends on a small page, so that letting go of it never takes its neighbour's.
    const std::size_t length = RoundUp(bytes, SmallPage);
    if (std::size_t(end_ - next_) < length) {
        releaseRest();
        const std::size_t reserve = std::max(ReservedAtOnce, RoundUp(length, LargePage));
        next_ = Reserve(reserve);
        if (!next_)
            return Image(width, height);
        end_ = next_ + reserve;
    }
    unsigned char* at = next_;
    next_ += length;

    QImage image(at, width, height, bytesPerLine, QImage::Format_RGB32, Unmap, new Mapping{at, length});
    image.fill(0xFFFFFFFFu);
    // Shared, not copied: the image is opaque RGB32, every pixel the key as an Image holds it, and
    // this is its only other holder. Not looked at again pixel by pixel: a library's strips are
    // tens of megabytes.
    return Image::FromHeldPixels(image);
}

Image MakeLargeWhiteImage(int width, int height)
{
    LargeImageArena arena;
    return arena.MakeWhiteImage(width, height);
}

} // namespace varnhold
