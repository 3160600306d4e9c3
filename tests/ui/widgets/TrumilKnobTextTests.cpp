// The values of the Trumil and WS2 knob controls are read inside their rings at every shape the
// pages give them: a long value, or a ring small for the digits, makes the text smaller, and it
// never crosses the ring.

#include "support/TextFit.h"
#include "ui/shell/lookandfeel/TrumilLookAndFeel.h"
#include "ui/widgets/TrumilBoxSlider.h"
#include "ui/widgets/TrumilDetuneSlider.h"
#include "ui/widgets/TrumilTextSlider.h"

#include <gtest/gtest.h>

namespace korvane::test
{
namespace
{
/** One of each control, the widest value each shows, in the family's style. */
struct Controls : public juce::Component
{
    Controls()
    {
        setLookAndFeel (&style);
        box.setRange (-63.0, 63.0, 1.0);
        box.setValueAndText (-63.0, juce::dontSendNotification);
        largeBox.setRange (-63.0, 63.0, 1.0);
        largeBox.setLargeText();
        largeBox.setValueOnly (true);
        largeBox.setValueAndText (-63.0, juce::dontSendNotification);
        names.setRange (0.0, 2.0, 1.0);
        names.setValueNames ({ "FREE", "SYNC", "KEY" });
        names.setValueAndText (0.0, juce::dontSendNotification);
        detune.setValueAndText (2.0, juce::dontSendNotification); // "-4" over "MAJ3"
        for (auto* c : std::initializer_list<juce::Component*>{ &box, &largeBox, &names, &detune })
            addAndMakeVisible (c);
    }

    ~Controls() override { setLookAndFeel (nullptr); }

    void lay (int w, int h)
    {
        setBounds (0, 0, 4 * w, h);
        int x = 0;
        for (auto* c : std::initializer_list<juce::Component*>{ &box, &largeBox, &names, &detune })
        {
            c->setBounds (x, 0, w, h);
            x += w;
        }
    }

    TrumilLookAndFeel style;
    TrumilBoxSlider box, largeBox;
    TrumilTextSlider names;
    TrumilDetuneSlider detune;
};
} // namespace

TEST (TrumilKnobText, everyValueStaysInsideItsRingWhateverTheControlsShape)
{
    // Square, wide and low, tall and narrow, small: what the normal and the compact pages give.
    const std::pair<int, int> shapes[] = { { 58, 58 }, { 100, 40 }, { 266, 30 }, { 40, 90 }, { 26, 26 }, { 110, 110 } };
    for (const auto& [w, h] : shapes)
    {
        Controls controls;
        controls.lay (w, h);
        const auto misfits = findTextMisfits (controls);
        EXPECT_TRUE (misfits.isEmpty()) << w << "x" << h << ":\n"
                                        << misfits.joinIntoString ("\n");
        // A value alone in its box has a ring as large as the box lets it, and reads large in it.
        EXPECT_GE (controls.largeBox.getValueLabel().getFont().getHeight(), 0.25f * (float) juce::jmin (w, h)) << w << "x" << h;
    }
}
} // namespace korvane::test
