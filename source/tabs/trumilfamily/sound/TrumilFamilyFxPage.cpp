/*
 * Lets the user edit four effect amounts and keeps each amount's box, bar and controller in step
 * through the page's binding. The constructor sets the controls up and then attaches them, so the
 * node names, boxes(), bars() and the controllers from 12 on must agree in order. The sync state
 * set by setDelayClockSync only decides which of the overlaid delay time controls is visible, and
 * resized applies it again after placing them.
 */
#include "TrumilFamilyFxPage.h"

namespace TrumilFamily::FxPages
{
const FxPageData trumil{ .timeDivBar = true, .timeDivNamedAtStart = false };
const FxPageData ws2{ .timeDivBar = false, .timeDivNamedAtStart = true };
} // namespace TrumilFamily::FxPages

namespace
{
constexpr const char* effectNodes[] = { "Distort", "Delay", "Time", "Feedback" };
static_assert (std::size (effectNodes) == TrumilFamilyFxPage::numEffects);
} // namespace

const char* TrumilFamilyFxPage::divisionName (int value) noexcept
{
    static constexpr const char* names[] = { "1/16", "1/12", "1/8", "1/8D", "1/4", "1/2", "3/4", "4/4", "6/4" };
    // Nine names share 128 values, about 14.2 each: 14 gives 0.98 and so "1/16", 15 gives 1.05 and
    // so "1/12", 127 gives 8.93 and so "6/4". The limit keeps the index inside the array for
    // values outside 0 to 127.
    const auto index = (int) ((float) juce::jlimit (0, 127, value) * (1.0f / 128.0f) * 9.0f);
    return names[index];
}

TrumilFamilyFxPage::TrumilFamilyFxPage (const TrumilFamily::PageContext& context, const TrumilFamily::FxPageData& pageData)
    : TrumilFamilySynthPage (context, TrumilFamily::Sender::fx),
      data (pageData)
{
    setUpBox (distortSlider, "DISTORT", 0, 127);
    setUpBox (delaySlider, "DELAY", 0, 127);
    setUpBox (timeSlider, "TIME", 0, 127);

    addShown (timeDivSlider);
    timeDivSlider.setCaption ("TIME DIV");
    timeDivSlider.setRange (0, 127, 1.0);
    if (! data.timeDivNamedAtStart)
        timeDivSlider.setValueAndText (0, juce::dontSendNotification);
    // Value 0 is set either before or after this loop, and that alone decides whether its name is
    // known when its text is written.
    for (int v = 0; v < 128; ++v)
        timeDivSlider.setValueName (v, divisionName (v));
    if (data.timeDivNamedAtStart)
        timeDivSlider.setValueAndText (0, juce::dontSendNotification);

    setUpBox (feedbackSlider, "FEEDBACK", 0, 127);

    for (auto* bar : { &distortBar, &delayBar, &timeBar, &timeDivBar, &feedbackBar })
    {
        if (bar == &timeDivBar && ! data.timeDivBar)
            continue;
        addHidden (*bar);
        bar->setSliderStyle (juce::Slider::LinearBarVertical);
        bar->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        bar->setRange (0, 127, 1.0);
        bar->setValue (0, juce::dontSendNotification);
    }

    addMask (mask);

    // Each effect's box and bar show one value, TIME's also TIME DIV and its bar: an edit of any
    // of them goes out once and moves the others.
    for (int i = 0; i < numEffects; ++i)
    {
        // One index ties the lists together: i = 2 is "Time", controller 14, timeSlider and
        // timeBar.
        const char* node = effectNodes[i];
        binding.add ({ node, ControlBinding::Target::controller, firstController + i });
        binding.attach (*boxes()[(size_t) i], node, showsValue (*boxes()[(size_t) i]));
        binding.attach (*bars()[(size_t) i], node);
    }
    // TIME DIV has no controller of its own; 14 - 12 = 2 picks the "Time" node again.
    binding.attach (timeDivSlider, effectNodes[timeController - firstController], showsValue (timeDivSlider));
    if (data.timeDivBar)
        binding.attach (timeDivBar, effectNodes[timeController - firstController]);

    // Each bar edits its box's node; it is known apart from the box.
    for (auto [bar, name] : { std::pair<juce::Slider*, const char*> (&distortBar, "DistortBar"), { &delayBar, "DelayBar" }, { &timeBar, "TimeBar" }, { &timeDivBar, "TimeDivBar" }, { &feedbackBar, "FeedbackBar" } })
        ControlName::give (*bar, name);
}

TrumilFamilyFxPage::~TrumilFamilyFxPage() = default;

void TrumilFamilyFxPage::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    binding.receive (message);
}

void TrumilFamilyFxPage::setDelayClockSync (bool on)
{
    delaySynced = on;
    applyDelayVisibility();
}

void TrumilFamilyFxPage::applyDelayVisibility()
{
    const bool compact = isCompact();
    timeSlider.setVisible (! delaySynced);
    timeDivSlider.setVisible (delaySynced);
    for (auto* bar : bars())
        bar->setVisible (compact);
    // bars() holds timeBar but not timeDivBar, so the loop has just shown timeBar by the
    // arrangement alone. This has to come after it to hand the place to timeDivBar while synced.
    if (data.timeDivBar)
    {
        timeBar.setVisible (compact && ! delaySynced);
        timeDivBar.setVisible (compact && delaySynced);
    }
}

void TrumilFamilyFxPage::resized()
{
    const int w = getWidth(), h = getHeight();

    if (isCompact())
    {
        const int barBottom = nint (((float) h / 12.0f) * 8.0f);
        for (int i = 0; i < numEffects; ++i)
        {
            bars()[(size_t) i]->setBounds (column (i, numEffects, 0, barBottom));
            boxes()[(size_t) i]->setBounds (column (i, numEffects, barBottom, h));
        }
    }
    else
    {
        const float e = (float) h * 0.0625f;
        // Quarters of the height: 160 gives e = 10 and rows at 0, 40, 80 and 120. The last edge is
        // h itself, so rounding leaves no strip at the bottom.
        const int rows[] = { 0, nint (4.0f * e), nint (8.0f * e), nint (12.0f * e), h };
        for (int i = 0; i < numEffects; ++i)
            boxes()[(size_t) i]->setBounds (span (0, rows[i], w, rows[i + 1]));
    }

    // Both copies need the loops above to have placed TIME's controls.
    timeDivBar.setBounds (timeBar.getBounds());
    timeDivSlider.setBounds (timeSlider.getBounds());
    applyDelayVisibility();
    mask.setBounds (getLocalBounds());
}
