// The Trumil and WS2 librarian pages at the wide size (1100 x 600), each beside the floor of
// painting an empty component of that size in the same run:
//  - building a page over the local libraries, with its first layout and first painted frame;
//  - laying a built page out again alone.
// A 60 Hz frame is 16.7 ms on one core.
#include <benchmark/benchmark.h>
#include "library/SharedLocalLibraries.h"
#include "support/RecordingPageLink.h"
#include "support/RecordingTabLink.h"
#include "support/TestSupport.h"
#include "tabs/trumilfamily/librarian/TrumilPresetSection.h"
#include "tabs/trumilfamily/common/TrumilFamilyModel.h"
#include "tabs/trumilfamily/librarian/WexenSynth2PresetSection.h"
#include "ui/shell/FamilyStyles.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <memory>

namespace
{
constexpr int width = 1100, height = 600;

struct Trumil
{
    using Page = TrumilPresetSection;
    static constexpr int code = 120;
    static const TrumilFamily::TabModel& model() { return TrumilFamily::trumilModel(); }
};

struct Ws2
{
    using Page = WexenSynth2PresetSection;
    static constexpr int code = 104;
    static const TrumilFamily::TabModel& model() { return TrumilFamily::ws2Model(); }
};

/** What a page is built from, in a temporary home: a recording tab link and page link, the
    process's libraries and the family's look. */
template <typename Twin>
struct PageRig
{
    PageRig()
    {
        WexenAppLayoutHelper::getInstance()->compactLayout = false;
        link.libraries = &*libraries;
        parent.setLookAndFeel (FamilyStyles::sharedLookAndFeel (Twin::code));
        parent.setSize (width, height);
    }
    ~PageRig() { parent.setLookAndFeel (nullptr); }

    std::unique_ptr<typename Twin::Page> build()
    {
        const TrumilFamily::PageContext context{ { link, -1, *WexenAppLayoutHelper::getInstance(), link.libraries },
                                                 Twin::model(),
                                                 pageLink };
        auto page = std::make_unique<typename Twin::Page> (context);
        parent.addAndMakeVisible (*page);
        return page;
    }

    korvane::test::TempHome home;
    SharedLocalLibraries libraries;
    korvane::test::RecordingTabLink link{ Twin::code };
    korvane::test::RecordingPageLink pageLink;
    juce::Component parent;
};

void paintFrame (juce::Component& c, juce::Image& frame)
{
    juce::Graphics g (frame);
    c.paintEntireComponent (g, true);
}

template <typename Twin>
void LibrarianPageBuild (benchmark::State& state)
{
    PageRig<Twin> rig;
    juce::Image frame (juce::Image::ARGB, width, height, true);
    for (auto _ : state)
    {
        auto page = rig.build();
        page->setBounds (0, 0, width, height);
        paintFrame (*page, frame);
        benchmark::DoNotOptimize (frame.getPixelAt (width / 2, height / 2));
        state.PauseTiming();
        rig.parent.removeChildComponent (page.get());
        page = nullptr;
        state.ResumeTiming();
    }
}

template <typename Twin>
void LibrarianPageRelayout (benchmark::State& state)
{
    PageRig<Twin> rig;
    auto page = rig.build();
    page->setBounds (0, 0, width, height);
    for (auto _ : state)
    {
        page->resized();
        benchmark::DoNotOptimize (page->getLastLayout().masks.size());
    }
    rig.parent.removeChildComponent (page.get());
}

struct Floor
{
};

template <typename>
void LibrarianPageFloor (benchmark::State& state)
{
    juce::Component empty;
    empty.setSize (width, height);
    juce::Image frame (juce::Image::ARGB, width, height, true);
    for (auto _ : state)
    {
        paintFrame (empty, frame);
        benchmark::DoNotOptimize (frame.getPixelAt (width / 2, height / 2));
    }
}

// One family per measure, each with its floor, so the reporter prints both ratios.
BENCHMARK (LibrarianPageBuild<Trumil>)->Name ("LibrarianPageBuild<Trumil>")->Unit (benchmark::kMillisecond);
BENCHMARK (LibrarianPageBuild<Ws2>)->Name ("LibrarianPageBuild<Ws2>")->Unit (benchmark::kMillisecond);
BENCHMARK (LibrarianPageFloor<Floor>)->Name ("LibrarianPageBuild<Floor>")->Unit (benchmark::kMillisecond);
BENCHMARK (LibrarianPageRelayout<Trumil>)->Name ("LibrarianPageRelayout<Trumil>")->Unit (benchmark::kMillisecond);
BENCHMARK (LibrarianPageRelayout<Ws2>)->Name ("LibrarianPageRelayout<Ws2>")->Unit (benchmark::kMillisecond);
BENCHMARK (LibrarianPageFloor<Floor>)->Name ("LibrarianPageRelayout<Floor>")->Unit (benchmark::kMillisecond);
} // namespace
