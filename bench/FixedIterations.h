#pragma once

#include <benchmark/benchmark.h>

#include <cstdlib>

/** The iterations of a benchmark that fixes its own count: that count, or one when the
    environment has KORVANE_BENCH_ONCE, under which the test command runs every case once to its
    end (korvane_bench then takes the shortest time for the others too). */
inline benchmark::IterationCount fixedIterations (benchmark::IterationCount count)
{
    return std::getenv ("KORVANE_BENCH_ONCE") != nullptr ? 1 : count;
}
