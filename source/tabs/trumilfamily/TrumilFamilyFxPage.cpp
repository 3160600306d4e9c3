/*
 * Edits four effect amounts, each held by a box and by a bar that is shown in the compact layout,
 * and sends them as consecutive controllers from firstController. The delay time has a second
 * face, TIME DIV, which names the same 0..127 value as a note length and takes the place of TIME
 * while the delay is clock-synced. Only the four boxes send; bars and TIME DIV pass their edits on
 * until a box hears them. Incoming controllers fill every face of a value silently.
 */
#include "TrumilFamilyFxPage.h"

namespace TrumilFamily::FxPages
{
const FxPageData trumil{ .timeDivBar = true, .timeDivNamedAtStart = false };
const FxPageData ws2{ .timeDivBar = false, .timeDivNamedAtStart = true };
} // namespace TrumilFamily::FxPages

const char* TrumilFamilyFxPage::divisionName (int value) noexcept
{
    // Dividing by 128 and not 127 keeps the top value inside the table: 127 gives 8.93, so index
    // 8, "6/4". Each name covers about 14 values: 14 gives 0.98 and stays "1/16", while 15 gives
    // 1.05 and becomes "1/12". The clamp keeps other input from indexing outside the nine names.
    static constexpr const char* names[] = { "1/16", "1/12", "1/8", "1/8D", "1/4", "1/2", "3/4", "4/4", "6/4" };
    const auto index = (int) ((float) juce::jlimit (0, 127, value) * (1.0f / 128.0f) * 9.0f);
    return names[index];
}

TrumilFamilyFxPage::TrumilFamilyFxPage (const TrumilFamily::PageContext& context, const TrumilFamily::FxPageData& pageData)
    : TrumilFamilySynthPage (context, TrumilFamily::Sender::fx),
      data (pageData)
{
    setUpBox (distortSlider, "DISTORT", 0, 127, *this);
    setUpBox (delaySlider, "DELAY", 0, 127, *this);
    setUpBox (timeSlider, "TIME", 0, 127, *this);

    addShown (timeDivSlider);
    timeDivSlider.nameLabel.setText ("TIME DIV", juce::dontSendNotification);
    timeDivSlider.setRange (0, 127, 1.0);
    timeDivSlider.addListener (this);
    // The data row decides whether the starting 0 is written before the division names exist or
    // after them; the order of these two steps around the loop is the whole difference.
    if (! data.timeDivNamedAtStart)
        timeDivSlider.setValueAndText (0, juce::dontSendNotification);
    for (int v = 0; v < 128; ++v)
        timeDivSlider.setValueName (v, divisionName (v));
    if (data.timeDivNamedAtStart)
        timeDivSlider.setValueAndText (0, juce::dontSendNotification);

    setUpBox (feedbackSlider, "FEEDBACK", 0, 127, *this);

    for (auto* bar : { &distortBar, &delayBar, &timeBar, &timeDivBar, &feedbackBar })
    {
        // Without this bar in the data row, timeDivBar is never added to the page, and
        // applyDelayVisibility leaves it alone.
        if (bar == &timeDivBar && ! data.timeDivBar)
            continue;
        addHidden (*bar);
        bar->setSliderStyle (juce::Slider::LinearBarVertical);
        bar->setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
        bar->setRange (0, 127, 1.0);
        bar->setValue (0, juce::dontSendNotification);
        bar->addListener (this);
    }

    addMask (mask);
}

TrumilFamilyFxPage::~TrumilFamilyFxPage()
{
    for (auto* box : boxes())
        box->removeListener (this);
    for (auto* bar : { &distortBar, &delayBar, &timeBar, &timeDivBar, &feedbackBar })
        bar->removeListener (this);
    timeDivSlider.removeListener (this);
}

void TrumilFamilyFxPage::sliderValueChanged (juce::Slider* slider)
{
    const int v = (int) slider->getValue();

    for (int i = 0; i < numEffects; ++i)
    {
        if (slider == boxes()[(size_t) i])
        {
            bars()[(size_t) i]->setValue (v, juce::dontSendNotification);
            return sendController (firstController + i, v);
        }
        // A bar sends nothing itself: its box does, when it hears its own change.
        if (slider == bars()[(size_t) i])
            return (void) boxes()[(size_t) i]->setValueAndText (v, juce::sendNotificationAsync);
    }

    // An edit of TIME DIV reaches the instrument in steps: it moves timeBar with a notification,
    // timeBar moves the time box, and the box sends the controller. An edit of timeDivBar starts
    // one step earlier, at timeDivSlider. The silent setValue on timeDivBar keeps the two from
    // calling each other in a circle.
    if (slider == &timeDivSlider)
    {
        timeDivBar.setValue (v, juce::dontSendNotification);
        timeBar.setValue (v, juce::sendNotificationAsync);
    }
    else if (slider == &timeDivBar)
    {
        timeDivSlider.setValueAndText (v, juce::sendNotificationAsync);
    }
}

void TrumilFamilyFxPage::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    const auto cc = controlChangeOf (message);
    if (! cc || cc->controller < firstController || cc->controller >= firstController + numEffects)
        return;

    // The range check above has to come first, since this difference is used as an index into the
    // boxes and bars.
    const auto i = (size_t) (cc->controller - firstController);
    boxes()[i]->setValueAndText (cc->value, juce::dontSendNotification);
    bars()[i]->setValue (cc->value, juce::dontSendNotification);
    if (cc->controller == timeController)
    {
        timeDivSlider.setValueAndText (cc->value, juce::dontSendNotification);
        timeDivBar.setValue (cc->value, juce::dontSendNotification);
    }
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
    // This loop also shows timeBar. If the row has a TIME DIV bar, the block below then picks one
    // of the two; otherwise timeBar stays in both modes and only the box under it changes.
    for (auto* bar : bars())
        bar->setVisible (compact);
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
        // The last edge is h itself, so the bottom row takes up any rounding: h = 480 gives edges
        // 0, 120, 240, 360 and 480.
        const int rows[] = { 0, nint (4.0f * e), nint (8.0f * e), nint (12.0f * e), h };
        for (int i = 0; i < numEffects; ++i)
            boxes()[(size_t) i]->setBounds (span (0, rows[i], w, rows[i + 1]));
    }

    // Both faces of the time share one place, so this copy must follow the layout of the time box
    // and bar. The visibility is applied again because a new size may have changed isCompact.
    timeDivBar.setBounds (timeBar.getBounds());
    timeDivSlider.setBounds (timeSlider.getBounds());
    applyDelayVisibility();
    mask.setBounds (getLocalBounds());
}
