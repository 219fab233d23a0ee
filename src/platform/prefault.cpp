// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Vindrel developers

#include "platform/prefault.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace platform {

namespace {

// The large page of x86-64 and of 64-bit ARM with 4 KiB pages.
constexpr std::uintptr_t LargePageSize = 2 * 1024 * 1024;

} // namespace

void prefault(void *data, qsizetype size)
{
#ifdef MADV_POPULATE_WRITE
    const auto pageSize = std::uintptr_t(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = start & ~(pageSize - 1);
    const std::uintptr_t end = (start + std::uintptr_t(size) + pageSize - 1) & ~(pageSize - 1);
    if (size <= 0)
        return;
    // Large pages for the whole ones the buffer spans: the answers of a large
    // log fill a few of them rather than thousands of small ones. Only those:
    // the memory around a small buffer keeps its small pages, so that no
    // large page is ever spent on a few bytes. Where the system has none
    // free, or gives none to programs, small pages stay.
    const std::uintptr_t firstLarge = (start + LargePageSize - 1) & ~(LargePageSize - 1);
    const std::uintptr_t endLarge = (start + std::uintptr_t(size)) & ~(LargePageSize - 1);
    if (firstLarge < endLarge)
        ::madvise(reinterpret_cast<void *>(firstLarge), endLarge - firstLarge, MADV_HUGEPAGE);
    // Pages already backed stay as they are, contents and all.
    ::madvise(reinterpret_cast<void *>(first), end - first, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

} // namespace platform
