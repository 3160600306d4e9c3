#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
/** Prints, after the usual table, each benchmark's time as a ratio of its own floor.

    A family is the name before '<' (with any aggregate suffix after the '>'); its floors are the
    members whose names contain "Floor". A measure is compared with the floor of its family that
    names the same model (the first word inside the brackets, "Floor:" and the like left out:
    openTab<Trumil> with openTab<Floor:Trumil placeholder>), else with the floor of its family
    measured last before it. A measure that kept its thread busy for at least half of its wall
    time is CPU-bound and compared by CPU time, which a shared machine's other load does not
    lengthen; one timed by the wall clock, or that mostly waited (on another thread, on the
    disk), by wall time. */
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns (const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns (runs);
        for (const auto& run : runs)
        {
            const auto name = run.benchmark_name();
            if (run.error_occurred)
            {
                failed.push_back (name + ": " + run.error_message);
                continue;
            }
            const auto open = name.find ('<');
            const auto close = name.rfind ('>');
            // Repetitions add "_mean", "_median"... after the '>': each compares with its own kind.
            // Settings ("/iterations:4", "/real_time") say how it was measured, not what.
            const auto family = name.substr (0, open) + (close != std::string::npos ? aggregateOf (name.substr (close + 1)) : std::string());
            const auto model = modelOf (open != std::string::npos && close != std::string::npos && close > open
                                            ? name.substr (open + 1, close - open - 1)
                                            : std::string());
            const Times t{ run.GetAdjustedRealTime(), run.GetAdjustedCPUTime() };

            if (name.find ("Floor") != std::string::npos)
            {
                floorsByModel[{ family, model }] = t;
                latestFloor[family] = t;
                continue;
            }

            const Times* floor = nullptr;
            if (auto byModel = floorsByModel.find ({ family, model }); byModel != floorsByModel.end())
                floor = &byModel->second;
            else if (auto latest = latestFloor.find (family); latest != latestFloor.end())
                floor = &latest->second;
            if (floor != nullptr)
                ratios.push_back (ratioLine (name, t, *floor));
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& line : ratios)
            std::cout << line << "\n";
        std::cout.flush();
        for (const auto& line : failed)
            std::cerr << "korvane_bench: did not run to its end: " << line << std::endl;
    }

    /** Whether a benchmark stopped with an error (its instrument did not connect, its tab went...). */
    bool anyFailed() const { return ! failed.empty(); }

private:
    struct Times
    {
        double real = 0.0, cpu = 0.0;
    };

    /** What an aggregate adds to a name ("_mean", "_median"...), without the run's settings. */
    static std::string aggregateOf (const std::string& suffix)
    {
        for (const char* aggregate : { "_mean", "_median", "_stddev", "_cv" })
        {
            const std::string a (aggregate);
            if (suffix.size() >= a.size() && suffix.compare (suffix.size() - a.size(), a.size(), a) == 0)
                return a;
        }
        return {};
    }

    /** The first word of a bracket's text, past a leading "Floor" and its punctuation. */
    static std::string modelOf (std::string inner)
    {
        if (inner.rfind ("Floor", 0) == 0)
            inner = inner.substr (5);
        const auto first = inner.find_first_not_of (": ");
        if (first == std::string::npos)
            return {};
        inner = inner.substr (first);
        return inner.substr (0, inner.find_first_of (" ,"));
    }

    static std::string ratioLine (const std::string& name, const Times& measure, const Times& floor)
    {
        // A benchmark timed by the wall clock ("/real_time") waits on other threads by design.
        const bool cpuBound = name.find ("/real_time") == std::string::npos && measure.real > 0.0 && measure.cpu >= 0.5 * measure.real;
        const double m = cpuBound ? measure.cpu : measure.real, f = cpuBound ? floor.cpu : floor.real;
        std::ostringstream line;
        line << "ratio " << name << " / floor: ";
        if (f > 0.0)
            line << m / f << "x";
        else
            line << "-";
        line << (cpuBound ? " (cpu)" : " (wall)");
        return line.str();
    }

    std::map<std::pair<std::string, std::string>, Times> floorsByModel;
    std::map<std::string, Times> latestFloor;
    std::vector<std::string> ratios;
    std::vector<std::string> failed;
};
} // namespace

/** Exits non-zero when a benchmark stopped with an error. With KORVANE_BENCH_ONCE in the
    environment every case runs its shortest: one iteration (FixedIterations.h for those that fix
    their count), unless the command line asks for a minimum time of its own. */
int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    std::vector<char*> args (argv, argv + argc);
    std::string shortest = "--benchmark_min_time=0";
    if (std::getenv ("KORVANE_BENCH_ONCE") != nullptr)
        args.insert (args.begin() + 1, shortest.data()); // before the command line's own, which win
    int count = (int) args.size();
    args.push_back (nullptr);
    benchmark::Initialize (&count, args.data());
    if (benchmark::ReportUnrecognizedArguments (count, args.data()))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();
    return reporter.anyFailed() ? 1 : 0;
}
