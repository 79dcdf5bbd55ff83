// SPDX-License-Identifier: GPL-3.0-or-later
// The program's allocation of large blocks. A code text of tens of megabytes
// is written into memory the system has not handed over yet, and the system
// zeroes it page by page on first touch; asked for huge pages before that
// touch, it hands the same memory over several times faster (a 238 MB code
// text: 190 ms in 4 KB pages, 40 ms in 2 MB ones). Small blocks are left to
// the allocator as they are.
//
// Linked into the program and its benchmarks, not into the window tests; a
// build under AddressSanitizer keeps the sanitizer's own allocation.

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if !defined(__SANITIZE_ADDRESS__)

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Blocks this large come straight from the system, untouched.
constexpr std::size_t kLargeBlock = std::size_t{4} << 20;

void AdviseHugePages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t begin = (at + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t end = (at + size) & ~(kHugePage - 1);
    // Only advice: where the system has no huge pages to give, nothing changes.
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#endif
}

} // namespace

void* operator new(std::size_t size) {
    if (size == 0) size = 1;
    for (;;) {
        if (void* block = std::malloc(size)) {
            if (size >= kLargeBlock) AdviseHugePages(block, size);
            return block;
        }
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

#endif
