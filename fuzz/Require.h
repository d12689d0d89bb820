#pragma once

#include <cstdlib>

namespace varnhold::fuzz {

// What a fuzz target requires of what the core gives back; a broken requirement aborts, which
// libFuzzer reports as a crash with the input that caused it.
inline void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace varnhold::fuzz
