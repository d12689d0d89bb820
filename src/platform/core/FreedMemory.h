#pragma once

namespace varnhold {

// Hands back to the system the memory the allocator holds freed: after a part is read again on a
// pool thread, the old strip is freed on one thread and the reading's own buffers on others, and
// each thread's arena keeps what it freed for its next allocation. Over a long session of
// rewrites that kept memory, never used again at once, is most of what the window grows by.
void ReturnFreedMemory();

} // namespace varnhold
