#pragma once

#include "core/MidiDevice.h"
#include "core/devices/RhythmState.h"
#include "plugin/KorvanePluginAudioProcessorEditor.h"
#include "support/FindControl.h"
#include "support/ModelTabFixture.h"
#include "support/OffscreenWindow.h"
#include "support/sim/SimulatedWexenRhythm.h"
#include "tabs/wexenrhythm/WexenRhythmSection.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <memory>
#include <optional>

namespace korvane::test
{
inline juce::String pageName (RhythmPage page)
{
    constexpr const char* names[] = { "manager", "kit", "pattern", "anim", "live", "settings", "rhythm" };
    return names[(size_t) page];
}

/** The plug-in window with a simulated Wexen Rhythm connected and its tab open, recording every
    hand-over of the tab to a page ("pattern B0 66 45 (3)"). */
class RhythmTabTest : public ModelTabFixture
{
protected:
    RhythmTabTest()
    {
        WexenAppLayoutHelper::getInstance()->compactLayout = false;
        instrument = &addModel (DeviceModel::wexenRhythm);
        rhythm = instrument->modelState<SimulatedWexenRhythm>();
    }

    ~RhythmTabTest() override
    {
        if (auto* t = tab())
            t->watchPageDeliveries (nullptr);
        WexenAppLayoutHelper::getInstance()->compactLayout = false;
        windowHolder = nullptr;
        editor = nullptr;
    }

    /** Opens the window at the given size, connects the drum machine and waits for its tab. */
    bool open (int width = 1100, int height = 700)
    {
        if (rhythm == nullptr || connectTab<WexenRhythmSection> (50, width, height) == nullptr)
            return false;
        tab()->watchPageDeliveries ([this] (RhythmPage page, const juce::MidiMessage& m, int numBytes) {
            deliveries.add (pageName (page) + " " + toHex (m) + " (" + juce::String (numBytes) + ")");
        });
        instrument->clearReceived();
        return true;
    }

    WexenRhythmSection* tab() const { return tabAs<WexenRhythmSection>(); }
    /** The page in a slot of the tab, as its class. */
    template <typename Page>
    Page* pageAs (RhythmPage which) const
    {
        return tab() != nullptr ? dynamic_cast<Page*> (tab()->getPage (which)) : nullptr;
    }
    /** The tab's play button and its "CLOCK" caption. */
    WexenImageTextButton& playButton() const { return control<WexenImageTextButton> (*tab(), "PLAY"); }
    juce::Label& clockLabel() const { return control<juce::Label> (*tab(), "CLOCK"); }
    RhythmState* state() { return device() != nullptr ? device()->rhythmState.get() : nullptr; }

    /** Lets the instrument's messages arrive and the tab's inbox hand them over. */
    void deliver (int ms = 60)
    {
        settle (ms);
        if (auto* t = tab())
            t->getInbox()->deliver();
    }

    /** What the plug-in wrote to the instrument since the tab opened (or the last clear). */
    juce::StringArray written()
    {
        juce::StringArray hex;
        for (const auto& m : instrument->received())
            hex.add (toHex (m));
        return hex;
    }

    void clearAll()
    {
        instrument->clearReceived();
        deliveries.clear();
    }

    //==============================================================================
    /** A window around the editor, so that mouse and key events go through the framework's own
        dispatch: to the component under the pointer, its mouse listeners and its parents. */
    OffscreenWindow& window()
    {
        if (windowHolder == nullptr)
        {
            windowHolder = std::make_unique<OffscreenWindow> (editor->getLocalBounds());
            windowHolder->addAndMakeVisible (*editor);
        }
        return *windowHolder;
    }

    /** A point of a component (its centre by default) in the window's pixels. */
    juce::Point<float> pointOf (juce::Component& c, std::optional<juce::Point<float>> local = {})
    {
        return window().getLocalPoint (&c, local.value_or (c.getLocalBounds().getCentre().toFloat()));
    }

    void mouseAt (juce::Point<float> where, bool buttonDown)
    {
        window().getPeer()->handleMouseEvent (juce::MouseInputSource::InputSourceType::mouse, where,
                                              buttonDown ? juce::ModifierKeys::leftButtonModifier : juce::ModifierKeys(),
                                              juce::MouseInputSource::defaultPressure,
                                              juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
    }

    /** Moves there with the button up, then presses: what a user does before a press. */
    void pressAt (juce::Point<float> where)
    {
        mouseAt (where, false);
        mouseAt (where, true);
    }
    void dragTo (juce::Point<float> where) { mouseAt (where, true); }
    void releaseAt (juce::Point<float> where) { mouseAt (where, false); }

    void press (juce::Component& c) { pressAt (pointOf (c)); }
    void release (juce::Component& c) { releaseAt (pointOf (c)); }
    void click (juce::Component& c)
    {
        press (c);
        release (c);
        // Far from anything, so that the next click is no double click.
        mouseAt ({ 1.0f, 1.0f }, false);
    }

    /** A key press as the window hands it over: to the focused tab, then up its parents. */
    bool pressKey (const juce::KeyPress& key)
    {
        auto& w = window();
        tab()->grabKeyboardFocus();
        return w.getPeer()->handleKeyPress (key);
    }

    /** Resizes the plug-in window (and the window around it, once there is one). */
    void resizeEditor (int width, int height)
    {
        editor->setSize (width, height);
        if (windowHolder != nullptr)
            windowHolder->setSize (width, height);
    }

    /** The alert's message, in lower case (the window shows it in capitals). */
    juce::String alertText() const
    {
        return editor->getAlertWindow() != nullptr ? editor->getAlertWindow()->getMessageLabel().getText().toLowerCase() : juce::String();
    }

    /** Whether an alert covers the window now (a click then reaches the alert alone). */
    bool alertShowing() const { return editor->getAlertWindow() != nullptr && editor->getAlertWindow()->isVisible(); }

    /** Presses the alert's first button, as a user does to read on. */
    void dismissAlert()
    {
        ASSERT_TRUE (alertShowing());
        click (*editor->getAlertWindow()->getButton (0));
        ASSERT_FALSE (alertShowing());
    }

    /** Switches the layout service's compact decision and lays the tab out again. */
    void setCompact (bool compact)
    {
        WexenAppLayoutHelper::getInstance()->compactLayout = compact;
        tab()->resized();
    }

    SimulatedInstrument* instrument = nullptr;
    /** What the simulated drum machine keeps and plays (its model's own state). */
    SimulatedWexenRhythm* rhythm = nullptr;
    juce::StringArray deliveries;

private:
    std::unique_ptr<OffscreenWindow> windowHolder;
};
} // namespace korvane::test
