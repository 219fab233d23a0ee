// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

void prefault(void *data, qsizetype size)
{
#ifdef MADV_POPULATE_WRITE
    const auto pageSize = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = start & ~(pageSize - 1);
    const std::uintptr_t end = (start + std::uintptr_t(size) + pageSize - 1) & ~(pageSize - 1);
    if (size <= 0)
        return;
    // Large pages (2 MiB) where the buffer spans whole ones: the answers of a
    // large log fill a few of them rather than thousands of small ones. Where
    // the system has none free, or gives none to programs, small pages stay.
    ::madvise(reinterpret_cast<void *>(first), end - first, MADV_HUGEPAGE);
    // Pages already backed stay as they are, contents and all.
    ::madvise(reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

} // namespace platform
