#pragma once

// What memory the test process holds, read from the system, for tests that bound what a load
// may cost.

#include <QByteArray>
#include <QFile>

#if defined(__SANITIZE_ADDRESS__)
#define VARNHOLD_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VARNHOLD_ADDRESS_SANITIZER 1
#endif
#endif

namespace varnhold::testing {

// A field of /proc/self/status given in kB ("VmSize:", "VmHWM:"), in bytes; -1 when unreadable.
inline long long ProcessStatusBytes(const QByteArray& field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').front().toLongLong() * 1024;
    return -1;
}

// The address space the process already holds (libraries, heap, stacks), in bytes.
inline long long AddressSpaceInUse()
{
    return ProcessStatusBytes("VmSize:");
}

// The highest resident set the process has had, in bytes; a forked child starts from its own.
inline long long PeakResident()
{
    return ProcessStatusBytes("VmHWM:");
}

} // namespace varnhold::testing
