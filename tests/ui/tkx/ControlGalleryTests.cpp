/*
 * Builds a row of assorted controls for one family twice, one row enabled and one disabled, paints
 * both through the family's look and saves the picture as a PNG. The gallery owns the value tree
 * and the rows; the bound controls read the tree, so values are written and the message loop is
 * run before the snapshot. The test then compares the two rows pixel by pixel. It runs once per
 * family.
 */
#include "ui/tkx/Ostral5RotarySlider.h"
#include "ui/tkx/Ostral5TextSlider.h"
#include "tabs/ostral5/Ostral5XYPad.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/tkx/OstralRotarySlider.h"
#include "ui/tkx/OstralTextSlider.h"
#include "ui/tkx/TKX_Pad.h"
#include "ui/tkx/ZarnelButton.h"
#include "ui/tkx/ZarnelDetuneSlider.h"
#include "ui/tkx/ZarnelLedButton.h"
#include "ui/tkx/ZarnelPresetButton.h"
#include "ui/tkx/ZarnelRotarySlider.h"
#include "ui/tkx/ZarnelRotaryTextSlider.h"
#include "ui/tkx/ZarnelTextSlider.h"
#include "ui/tkx/ZarnelToggleButton.h"

#include "ui/tkx/ControlGestures.h"

#include <gtest/gtest.h>

#include <functional>

namespace korvane::test
{
namespace
{
enum class Family
{
    zarnel,
    ostral,
    ostral5
};

const juce::StringArray divisions{ "1/32", "1/16", "1/8", "1/4" };

/** Every control of one family's tabs in a row, each with a value to show. The row is laid out
    once it is inside the gallery, under the family's look, as a panel is inside its tab. */
class ControlRow : public juce::Component
{
public:
    // The order of the add calls is the layout: resized() finds the controls by index, so a
    // control added, removed or moved here needs the same change there. Whichever branch is taken,
    // two controls come first and one pad comes last, which keeps the count at 14.
    ControlRow (Family family, juce::ValueTree tree)
    {
        auto bound = [&] (const char* name) { return juce::StringArray{ name, "Value" }; };

        if (family == Family::zarnel)
        {
            auto* knob = add (std::make_unique<ZarnelRotarySlider>());
            knob->setRange (0.0, 127.0, 1.0);
            knob->setValueAndText (90.0, juce::dontSendNotification);
            knob->setCaption ("Cutoff");
            auto* text = add (std::make_unique<ZarnelTextSlider>());
            text->setValueNames (divisions);
            text->setRange (0.0, 3.0, 1.0);
            text->setValue (2.0, juce::dontSendNotification);
            text->setCaption ("Division");
        }
        else
        {
            OstralRotarySlider* knob;
            if (family == Family::ostral)
                knob = add (std::make_unique<OstralRotarySlider> (tree, bound ("Cutoff")));
            else
                knob = add (std::make_unique<Ostral5RotarySlider> (tree, bound ("Cutoff")));
            knob->setRange (0.0, 127.0, 1.0);
            knob->setCaption ("Cutoff");

            OstralTextSlider* text;
            if (family == Family::ostral)
                text = add (std::make_unique<OstralTextSlider> (tree, bound ("FilterType")));
            else
                text = add (std::make_unique<Ostral5TextSlider> (tree, bound ("FilterType")));
            text->setValueNames ({ "Reso LP", "Balanced LP", "Balanced HP", "Balanced Phase" });
            text->setRange (0.0, 3.0, 1.0);
            text->setCaption ("Type");
        }

        auto* bipolar = add (std::make_unique<ZarnelRotarySlider>());
        bipolar->setRange (-64.0, 63.0, 1.0);
        bipolar->setValueAndText (-30.0, juce::dontSendNotification);
        bipolar->setCaption ("Depth");

        auto* wave = add (std::make_unique<ZarnelRotaryTextSlider>());
        wave->setValueNames ({ "Sine", "Tri", "Square" });
        wave->setRange (0.0, 2.0, 1.0);
        wave->setValue (1.0, juce::dontSendNotification);
        wave->setCaption ("Wave");

        auto* detune = add (std::make_unique<ZarnelDetuneSlider>());
        // 31 lies seven steps above the middle step 24, so the knob reads +7.
        detune->setValue (31.0, juce::dontSendNotification);
        detune->setCaption ("Tune1");

        add (std::make_unique<ZarnelButton> ("Save"))->setHighlightOutline (family == Family::ostral);
        add (std::make_unique<ZarnelLedButton> ("Sync"))->setToggleState (true, juce::dontSendNotification);
        auto* below = add (std::make_unique<ZarnelLedButton> ("Osc"));
        below->setLayoutMode (2);
        add (std::make_unique<ZarnelToggleButton> ("Clock", "Off", "On"))->setToggleState (true, juce::dontSendNotification);

        // The four slots show different states: slot 0 is plain, slot 1 has the loaded highlight,
        // slot 2 is toggled on and slot 3 refuses drops. Preset numbers run from 1 to 4 while
        // slots run from 0 to 3.
        for (int slot = 0; slot < 4; ++slot)
        {
            auto* preset = add (std::make_unique<ZarnelPresetButton> (slot, juce::StringArray{ "Init", "Warm Pad", "Bass", "Lead" }[slot]));
            preset->setPresetNumber (slot + 1);
            preset->setLoadedHighlight (slot == 1);
            preset->setToggleState (slot == 2, juce::dontSendNotification);
            preset->setDropTargetAllowed (slot != 3);
            presets.add (preset);
        }

        if (family == Family::ostral5)
        {
            xy = add (std::make_unique<Ostral5XYPad>());
            xy->setLabelFont (WexenAppLayoutHelper::getInstance()->sharedFont);
            xy->getTree().setProperty ("X", 0.7, nullptr);
            xy->getTree().setProperty ("Y", 0.4, nullptr);
            xy->setXLabel ("Chorus");
            xy->setYLabel ("Delay");
        }
        else
        {
            auto* pad = add (std::make_unique<TKX_Pad>());
            pad->setPadX (0.3f);
            pad->setPadY (0.6f);
        }
    }

    void paint (juce::Graphics& g) override
    {
        g.fillAll (findColour (0x21070010));
        g.setColour (findColour (0x21070009));
        g.drawRect (getLocalBounds(), 1);
    }

    void resized() override
    {
        // Knobs and sliders, buttons stacked in pairs, the preset slots stacked, the pad last.
        int x = 10;
        // Runs through the controls in the order they were added: 0 to 4 knobs and sliders, 5 to 8
        // buttons, 9 to 12 presets, 13 the pad. The steps below share it, so a step must advance
        // it by exactly the controls it places.
        int i = 0;
        const int widths[] = { 70, 100, 70, 70, 70 };
        for (; i < 5; ++i)
        {
            controls[i]->setBounds (x, 15, widths[i], i == 1 ? 50 : 100);
            x += widths[i] + 10;
        }
        controls[i++]->setBounds (x, 15, 100, 30);
        controls[i++]->setBounds (x, 55, 100, 30);
        x += 110;
        controls[i++]->setBounds (x, 15, 60, 60);
        controls[i++]->setBounds (x, 80, 80, 44);
        x += 90;
        // Slots are 26 pixels apart and 24 high, which leaves 2 pixels between them; slot 3 ends
        // at 15 + 78 + 24 = 117, inside the row's 130.
        for (int slot = 0; slot < presets.size(); ++slot, ++i)
            presets[slot]->setBounds (x, 15 + 26 * slot, 170, 24);
        x += 180;
        controls[i]->setBounds (x, 10, 160, 112);
    }

    // Borrowed pointers: the controls array below owns the buttons and the pad. xy stays null
    // outside the Ostral5 family.
    juce::Array<ZarnelPresetButton*> presets;
    Ostral5XYPad* xy = nullptr;

private:
    template <class Control>
    Control* add (std::unique_ptr<Control> control)
    {
        auto* raw = control.get();
        addAndMakeVisible (*raw);
        controls.add (control.release());
        return raw;
    }

    juce::OwnedArray<juce::Component> controls;
};

/** One family's controls enabled above and disabled below, on the family's look. */
class ControlGallery : public juce::Component
{
public:
    ControlGallery (Family family, juce::LookAndFeel& look)
    {
        tree.appendChild (juce::ValueTree ("Cutoff").setProperty ("MessageID", 34, nullptr), nullptr);
        setLookAndFeel (&look);
        enabledRow = std::make_unique<ControlRow> (family, tree);
        disabledRow = std::make_unique<ControlRow> (family, tree);
        addAndMakeVisible (*enabledRow);
        addAndMakeVisible (*disabledRow);
        // setSize() calls resized() at once, and that dereferences both rows, so they have to
        // exist by now.
        setSize (1180, 270);

        // The bound controls take their values from the tree, and their enabled state from its
        // versions, once the message loop runs.
        tree.getChildWithName ("Cutoff").setProperty ("Value", 90, nullptr);
        tree.getChildWithName ("FilterType").setProperty ("Value", 2, nullptr);
        settle();
        // One call covers the whole row, because a JUCE component counts as enabled only while its
        // parents are too.
        disabledRow->setEnabled (false);
    }

    ~ControlGallery() override
    {
        enabledRow = nullptr;
        disabledRow = nullptr;
        setLookAndFeel (nullptr);
    }

    void paint (juce::Graphics& g) override { g.fillAll (findColour (0x21070019)); }

    void resized() override
    {
        enabledRow->setBounds (0, 0, 1180, 130);
        // Starts at 140, which leaves a 10 pixel gap under the first row; the test cuts the
        // picture at these same numbers.
        disabledRow->setBounds (0, 140, 1180, 130);
    }

    juce::ValueTree tree{ "GraphTree" };
    std::unique_ptr<ControlRow> enabledRow, disabledRow;
};

juce::File snapshotFolder()
{
    // Two levels up from the executable: a program at build/tests/app saves into
    // build/snapshots/tkx. createDirectory() also makes missing parents and accepts a folder that
    // is already there.
    auto folder = juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                      .getParentDirectory()
                      .getParentDirectory()
                      .getChildFile ("snapshots")
                      .getChildFile ("tkx");
    folder.createDirectory();
    return folder;
}
} // namespace

struct GalleryCase
{
    const char* name;
    Family family;
    // A function rather than a reference, so the layout helper is fetched when a test runs and not
    // while the cases are being registered.
    std::function<juce::LookAndFeel&()> look;
};

class ControlGalleryTest : public ::testing::TestWithParam<GalleryCase>
{
};

TEST_P (ControlGalleryTest, everyControlIsPaintedEnabledAndDisabledAndSaved)
{
    ControlGallery gallery (GetParam().family, GetParam().look());
    const auto image = gallery.createComponentSnapshot (gallery.getLocalBounds(), true, 1.0f);

    const auto file = snapshotFolder().getChildFile (juce::String ("tkx-") + GetParam().name + ".png");
    // FileOutputStream appends to an existing file, so a picture from an earlier run has to go
    // first.
    file.deleteFile();
    {
        // The inner block closes the stream, so that everything is written before the file's size
        // is read.
        juce::FileOutputStream out (file);
        juce::PNGImageFormat png;
        ASSERT_TRUE (out.openedOk() && png.writeImageToStream (image, out));
    }
    EXPECT_GT (file.getSize(), 5000);

    // The disabled row draws no arcs, so the two rows differ.
    const auto enabled = image.getClippedImage ({ 0, 0, 1180, 130 });
    const auto disabled = image.getClippedImage ({ 0, 140, 1180, 130 });
    int differing = 0;
    for (int y = 0; y < 130; ++y)
        for (int x = 0; x < 1180; ++x)
            differing += enabled.getPixelAt (x, y) != disabled.getPixelAt (x, y) ? 1 : 0;
    EXPECT_GT (differing, 50);
    EXPECT_FALSE (gallery.disabledRow->getChildComponent (0)->isEnabled());
}

// The case name becomes both the test's suffix and part of the file name, as in tkx-Zarnel.png, so
// it must be unique and use characters GoogleTest accepts. Ostral and Ostral5 share one look and
// differ in their controls.
INSTANTIATE_TEST_SUITE_P (
    Families, ControlGalleryTest,
    ::testing::Values (
        GalleryCase{ "Zarnel", Family::zarnel,
                     []() -> juce::LookAndFeel& { return WexenAppLayoutHelper::getInstance()->zarnelLookAndFeel; } },
        GalleryCase{ "Ostral", Family::ostral,
                     []() -> juce::LookAndFeel& { return WexenAppLayoutHelper::getInstance()->ostralLookAndFeel; } },
        GalleryCase{ "Ostral5", Family::ostral5,
                     []() -> juce::LookAndFeel& { return WexenAppLayoutHelper::getInstance()->ostralLookAndFeel; } }),
    [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
