/*
 * Replaces the program's global new and delete with versions built on malloc and free, and tallies
 * allocations on threads that have counting switched on. A ScopedAllocationCounter switches it on
 * for its own thread and notes the tally at its start; count() is the rise since then. Every
 * delete form can be a plain free, because memory from malloc and from aligned_alloc both goes
 * back that way.
 */
#include "AllocationCounter.h"

#include <cstdlib>
#include <new>
#include <execinfo.h>

namespace
{
thread_local bool counting = false;
thread_local std::size_t allocations = 0;

void* allocate (std::size_t size)
{
    if (counting)
    {
        ++allocations;
        // KORVANE_TRACE_ALLOC=1 prints where each counted allocation comes from.
        if (std::getenv ("KORVANE_TRACE_ALLOC") != nullptr)
        {
            // Off while the stack is printed: an allocation through operator new in there would
            // otherwise be counted and traced in turn, without end.
            counting = false;
            void* frames[32];
            backtrace_symbols_fd (frames, backtrace (frames, 32), 2);
            counting = true;
        }
    }
    // malloc (0) may return null, which would be taken for a failure, so an empty request asks for
    // one byte.
    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* allocateAligned (std::size_t size, std::align_val_t alignment)
{
    if (counting)
        ++allocations;
    const auto a = static_cast<std::size_t> (alignment);
    // aligned_alloc wants a multiple of the alignment: 40 bytes aligned to 32 become (71 / 32) *
    // 32 = 64.
    if (void* p = std::aligned_alloc (a, ((size + a - 1) / a) * a))
        return p;
    throw std::bad_alloc();
}
} // namespace

void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return allocate (size);
    }
    catch (...)
    {
        return nullptr;
    }
}
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept
{
    try
    {
        return allocate (size);
    }
    catch (...)
    {
        return nullptr;
    }
}
void* operator new (std::size_t size, std::align_val_t a) { return allocateAligned (size, a); }
void* operator new[] (std::size_t size, std::align_val_t a) { return allocateAligned (size, a); }
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }
void operator delete (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }

namespace korvane::test
{
ScopedAllocationCounter::ScopedAllocationCounter()
    : wasCounting (counting),
      startCount (allocations)
{
    counting = true;
}

ScopedAllocationCounter::~ScopedAllocationCounter()
{
    // Goes back to the earlier value, not to false, so an outer counter keeps counting after an
    // inner one ends.
    counting = wasCounting;
}

std::size_t ScopedAllocationCounter::count() const
{
    // The tally is never reset, so counters can nest: started at 5 and 7, with the tally now at 9,
    // they report 4 and 2.
    return allocations - startCount;
}
} // namespace korvane::test
