#pragma once

#include <cstddef>

namespace korvane::test
{
/** Counts heap allocations made on the calling thread while it lives (the test binary replaces
    the global operator new for this). Used to prove the audio callback allocates nothing. */
class ScopedAllocationCounter
{
public:
    ScopedAllocationCounter();
    ~ScopedAllocationCounter();

    std::size_t count() const;

private:
    bool wasCounting;
    std::size_t startCount;
};
} // namespace korvane::test
