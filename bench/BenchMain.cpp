#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <iostream>
#include <map>

namespace
{
/** Prints, after the usual table, each benchmark's time as a ratio of its family's floor.
    A family is the name before '<' (with any aggregate suffix after the '>'); its floor is the
    member whose name contains "Floor". */
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns (const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns (runs);
        for (const auto& run : runs)
        {
            const auto name = run.benchmark_name();
            // Repetitions add "_mean", "_median"... after the '>': each compares with its own kind.
            const auto close = name.rfind ('>');
            const auto family = name.substr (0, name.find ('<')) + (close != std::string::npos ? name.substr (close + 1) : std::string());
            const double t = run.GetAdjustedRealTime();
            if (name.find ("Floor") != std::string::npos)
                floors[family] = t;
            else
                others.emplace_back (name, family, t);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [name, family, t] : others)
            if (auto f = floors.find (family); f != floors.end() && f->second > 0)
                std::cout << "ratio " << name << " / floor: " << t / f->second << "x\n";
    }

private:
    std::map<std::string, double> floors;
    std::vector<std::tuple<std::string, std::string, double>> others;
};
} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();
    return 0;
}
