/*
 * Shows four effect values and a sync switch, and lets the binding carry them between controls and
 * controllers. Construction works by index: position i joins an effect's node name, box, bar and
 * controller number. A received message is first searched for the LFO page's half of the sync
 * value, which is stored in lfoSyncOn, and is then handed to the binding. The bars are built,
 * bound and placed in both layouts; resized only decides whether they are seen.
 */
#include "WexenSynthFxSection.h"
#include "WexenSynthPage.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/WexenAppLayoutHelper.h"

using namespace WexenSynthPage;

namespace
{
// The order fixes the controller numbers: entry i is bound to firstController + i, so DISTORT is
// 12 and FEEDBACK 15. Moving a name here would send its effect to another controller.
constexpr const char* effectNodes[] = { "DISTORT", "DELAY", "TIME", "FEEDBACK" };
} // namespace

WexenSynthFxSection::WexenSynthFxSection (WexenSynthPageLink& sendPath, int index)
    : tab (sendPath),
      deviceIndex (index),
      binding (sendPath, senderId, 0xb0)
{
    addAndMakeVisible (titleLabel);
    styleLabel (titleLabel, "FX");
    addAndMakeVisible (syncLabel);
    styleLabel (syncLabel, "SYNC");

    // The named members own the controls; the boxes and bars arrays hold plain pointers to the
    // same objects for the loops, in the order of effectNodes.
    std::unique_ptr<WexenBoxSlider>* boxMembers[] = { &distortSlider, &delaySlider, &timeSlider, &feedbackSlider };
    for (size_t i = 0; i < 4; ++i)
    {
        *boxMembers[i] = std::make_unique<WexenBoxSlider>();
        boxes[i] = boxMembers[i]->get();
        addAndMakeVisible (*boxes[i]);
        setUpBox (*boxes[i], effectNodes[i]);
    }

    std::unique_ptr<juce::Slider>* barMembers[] = { &distortBar, &delayBar, &timeBar, &feedbackBar };
    for (size_t i = 0; i < 4; ++i)
    {
        *barMembers[i] = std::make_unique<juce::Slider> (juce::Slider::LinearBarVertical, juce::Slider::NoTextBox);
        bars[i] = barMembers[i]->get();
        addAndMakeVisible (*bars[i]);
        bars[i]->setRange (0.0, 127.0, 1.0);
        bars[i]->setValue (0.0, juce::dontSendNotification);
    }
    // Hidden until resized has seen which layout is in use.
    for (auto* bar : bars)
        bar->setVisible (false);

    syncButton = std::make_unique<juce::TextButton> ("OFF");
    addAndMakeVisible (*syncButton);
    syncButton->setClickingTogglesState (true);
    syncButton->setToggleState (false, juce::dontSendNotification);

    // An effect's box and its bar show one value; an edit of either goes out once.
    for (size_t i = 0; i < 4; ++i)
    {
        binding.add ({ effectNodes[i], ControlBinding::Target::controller, firstController + (int) i });
        binding.attach (*boxes[i], effectNodes[i], showsValue (*boxes[i]));
        binding.attach (*bars[i], effectNodes[i]);
        ControlName::give (*bars[i], juce::String (effectNodes[i]) + " BAR");
    }
    ControlName::give (titleLabel, "TITLE");
    ControlName::give (syncLabel, "SYNC CAPTION");

    // SYNC is this page's switch; the LFO page's, as last received, goes out with it.
    binding.add ({ "SYNC", ControlBinding::Target::controller, syncController }, syncSwitchRule (false, lfoSyncOn));
    binding.attach (*syncButton, "SYNC");
    binding.onChange = [this] (const juce::String& node, int value, bool) {
        if (node == "SYNC")
            showSync (value != 0);
    };
}

WexenSynthFxSection::~WexenSynthFxSection() = default;

void WexenSynthFxSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (pageColour));
}

void WexenSynthFxSection::resized()
{
    const int w = getWidth(), h = getHeight();
    const bool compact = tab.getLayoutService().compactLayout;
    const float quarter = (float) w * 0.25f;
    // Neighbouring columns share these rounded edges, so they meet without gaps and the last one
    // ends at w. b7 halves the fourth column for the sync label and button: at width 800 the edges
    // are 0, 200, 400, 600 and 800, and b7 is 700.
    const int edges[5] = { 0, nearest (quarter), nearest (2.0f * quarter), nearest (3.0f * quarter), w };
    const int b7 = nearest (3.5f * quarter);
    const int r = nearest ((float) h / (compact ? 13.0f : 5.0f));

    titleLabel.setBounds (0, 0, edges[3], r);
    syncLabel.setBounds (edges[3], 0, juce::jmax (0, b7 - edges[3]), r);
    syncButton->setBounds (b7, 0, juce::jmax (0, w - b7), r);

    // In the compact layout the bars take rows 1 to 8 and the boxes start at row 9 of 13;
    // otherwise the boxes follow directly under the title, in the last four of five rows.
    const int boxTop = compact ? 9 * r : r;
    for (size_t i = 0; i < 4; ++i)
    {
        const int x = edges[i], width = juce::jmax (0, edges[i + 1] - edges[i]);
        bars[i]->setVisible (compact);
        bars[i]->setBounds (x, r, width, 8 * r);
        boxes[i]->setBounds (x, boxTop, width, juce::jmax (0, h - boxTop));
    }

    setHalfHeightFont (titleLabel);
    setHalfHeightFont (syncLabel);
}

void WexenSynthFxSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    int controller = 0, value = 0;
    if (! readController (message, numBytes, nullptr, controller, value))
        return;

    // One controller value carries both switches. The LFO page's half is stored before the binding
    // handles the message, because the binding's SYNC node stands for this page's half alone. If
    // readSync refuses the value, lfoSyncOn keeps its last state.
    bool lfoOn = false, fxOn = false;
    if (controller == syncController && readSync (value, lfoOn, fxOn))
        lfoSyncOn = lfoOn;
    binding.receive (message);
}

void WexenSynthFxSection::showSync (bool on)
{
    syncButton->setButtonText (on ? "AUTO" : "OFF");
}
