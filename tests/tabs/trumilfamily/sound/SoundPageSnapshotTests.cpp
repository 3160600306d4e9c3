// Pictures of the oscillator, filter and LFO pages of both tabs, wide and compact, each showing the
// values listed below (the LFOs synced): build-tests/snapshots/pages/<model>-<page>-<layout>.png.
// Look at them: the wave pictures, names and the filter curve must match those values.

#include "SoundPageTestSupport.h"
#include "ui/shell/FamilyStyles.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;

template <class Page, typename Data>
void snapshot (const char* model, const char* name, const TabModel& tab, const Data& data,
               std::initializer_list<std::pair<int, int>> controllers, bool compact)
{
    SoundPageRig<Page> rig (tab, compact, compact ? 360 : 480, compact ? 220 : 300, data);
    rig.page.setLookAndFeel (FamilyStyles::sharedLookAndFeel (tab.modelCode));
    for (auto [controller, value] : controllers)
        rig.receive (controller, value);
    if constexpr (std::is_same_v<Page, TrumilFamilyLfoPage>)
        rig.page.setClockSync (true);

    const auto image = rig.page.createComponentSnapshot (rig.page.getLocalBounds(), true, 1.0f);
    const auto file = snapshotFolder ("pages").getChildFile (juce::String (model) + "-" + name + "-"
                                                             + (compact ? "compact" : "wide") + ".png");
    EXPECT_TRUE (savePng (image, file)) << file.getFullPathName();
    EXPECT_GT (file.getSize(), 1000) << file.getFullPathName();
    EXPECT_TRUE (rig.takeSent().isEmpty());
    rig.page.setLookAndFeel (nullptr);
}
} // namespace

TEST (SoundPageSnapshots, everyPageOfBothTabsIsDrawnWideAndCompact)
{
    for (bool compact : { false, true })
    {
        // Waves: SAW on 1 (50) and NOISE on 2 (100); DETUNE +1 octave (80); FINE +50 (95).
        snapshot<TrumilFamilyOscPage> ("Trumil", "osc", trumilModel(), trumilOscPage,
                                       { { 16, 50 }, { 17, 100 }, { 18, 90 }, { 19, 30 }, { 30, 80 }, { 31, 95 }, { 53, 127 } },
                                       compact);
        // Banks 3 (MATH) and MOD-SINE/NOISE; OSC-MODE 10 - HARD SYNC.
        snapshot<TrumilFamilyOscPage> ("WS2", "osc", ws2Model(), ws2OscPage,
                                       { { 37, 32 }, { 48, 127 }, { 16, 40 }, { 17, 5 }, { 18, 30 }, { 41, 72 }, { 30, 40 } },
                                       compact);
        // A low-pass with its peak at cutoff 80 and strong resonance; the WS2 a high-pass.
        snapshot<TrumilFamilyFilterPage> ("Trumil", "filter", trumilModel(), trumilFilterPage,
                                          { { 34, 80 }, { 35, 100 }, { 33, 0 } }, compact);
        snapshot<TrumilFamilyFilterPage> ("WS2", "filter", ws2Model(), ws2FilterPage,
                                          { { 34, 60 }, { 35, 40 }, { 33, 127 } }, compact);
        // Rates: LFO1 24 ("1BAR"), Trumil LFO2 104 ("Root"), WS2 LFO2 26 ("1/2T"); modes FREE, SNGL.
        snapshot<TrumilFamilyLfoPage> ("Trumil", "lfo1", trumilModel(), trumilLfo1Page,
                                       { { 36, 24 }, { 37, 100 }, { 39, 30 }, { 56, 43 } }, compact);
        snapshot<TrumilFamilyLfoPage> ("Trumil", "lfo2", trumilModel(), trumilLfo2Page,
                                       { { 47, 104 }, { 48, 20 }, { 50, 90 }, { 57, 86 } }, compact);
        snapshot<TrumilFamilyLfoPage> ("WS2", "lfo1", ws2Model(), ws2Lfo1Page, { { 36, 24 }, { 39, 60 }, { 56, 64 } }, compact);
        snapshot<TrumilFamilyLfoPage> ("WS2", "lfo2", ws2Model(), ws2Lfo2Page, { { 47, 26 }, { 50, 120 }, { 57, 127 } }, compact);
    }
}
} // namespace korvane::test
