#include "platform/core/FreedMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace varnhold {

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    // Every arena, down to what each still uses.
    ::malloc_trim(0);
#endif
}

} // namespace varnhold
