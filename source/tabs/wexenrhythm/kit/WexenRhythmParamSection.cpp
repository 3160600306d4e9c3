/*
 * Chooses the instrument's kit and asks it to save one. A press on a kit button starts a hold and
 * its release ends it; if the timer fires first, saveKit sends the request and hands the timer to
 * a light that runs along the buttons. A click or an incoming program change sets currentKit, and
 * chaseStep reads it afresh at each step to know where to stop. The buttons form a radio group, so
 * switching one on is enough to move the light.
 */
#include "WexenRhythmParamSection.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "tabs/wexenrhythm/common/RhythmUnits.h"
#include "ui/shell/ControlName.h"

#include <cstdio>

namespace
{
constexpr int kitGroup = 2;
constexpr int kitSaveCommand = 0x12, kitSaveSubCommand = 0x02;
} // namespace

WexenRhythmParamSection::WexenRhythmParamSection (WexenRhythmPageLink& link) : tab (link),
                                                                               mixer (link)
{
    // First, so that the selector lies above it; every press and release on it reaches the page.
    addAndMakeVisible (mixer);
    mixer.addMouseListener (this, true);

    kitLabel.setText ("KIT", juce::dontSendNotification);
    kitLabel.setFont (juce::Font (8.0f, juce::Font::plain));
    kitLabel.setJustificationType (juce::Justification::centred);
    kitLabel.setEditable (false, false, false);
    addAndMakeVisible (kitLabel);

    for (int i = 0; i < numKits; ++i)
    {
        auto* button = kitButtons.add (new juce::TextButton (juce::String (i + 1)));
        button->setName (juce::String (i + 1));
        button->setClickingTogglesState (true);
        button->setRadioGroupId (kitGroup);
        button->addListener (this);
        // The button handles its own mouse events, so the page has to listen to it to learn when a
        // hold begins and ends.
        button->addMouseListener (this, false);
        addAndMakeVisible (button);
    }
    kitButtons[0]->setToggleState (true, juce::dontSendNotification);

    for (auto* b : { &initButton, &reloadButton })
        addChildComponent (b);

    ControlName::give (kitLabel, "KIT");
    for (int i = 0; i < numKits; ++i)
        ControlName::give (*kitButtons[i], "KIT " + juce::String (i + 1));
    // Not the mixer's INIT, which lies on the same page.
    ControlName::give (initButton, "KIT INIT");
    ControlName::give (reloadButton, "KIT RELOAD");
}

WexenRhythmParamSection::~WexenRhythmParamSection()
{
    stopTimer();
}

//==============================================================================
void WexenRhythmParamSection::buttonClicked (juce::Button* button)
{
    const int kit = kitButtons.indexOf (static_cast<juce::TextButton*> (button));
    // The radio group also reports the button it turned off; without the toggle test one click
    // could send two program changes.
    if (kit < 0 || ! button->getToggleState())
        return;
    tab.sendMidiMessage (RhythmSender::voice, juce::MidiMessage::programChange (1, kit));
    currentKit = kit;
}

void WexenRhythmParamSection::mouseDown (const juce::MouseEvent& e)
{
    const int kit = kitButtons.indexOf (dynamic_cast<juce::TextButton*> (e.eventComponent));
    if (kit < 0)
        return;
    pendingSaveSlot = kit;
    // Restarting the timer at 2000 ms also suspends a running chase, whose steps come from the
    // same callback. Presses inside the mixer reach this method too, but have returned above.
    startTimer (saveHoldMs);
}

void WexenRhythmParamSection::mouseUp (const juce::MouseEvent&)
{
    pendingSaveSlot = -1;
    if (! chaseActive)
        stopTimer();
    else if (getTimerInterval() != chaseStepMs)
        startTimer (chaseStepMs); // a press during the chase held it; the chase goes on at its pace
}

void WexenRhythmParamSection::timerCallback()
{
    // saveKit turns the chase on, so its first step follows within this same call.
    if (juce::isPositiveAndBelow (pendingSaveSlot, numKits))
        saveKit (pendingSaveSlot);
    if (chaseActive)
        chaseStep();
}

void WexenRhythmParamSection::saveKit (int slot)
{
    tab.sendMidiMessage (RhythmSender::voice, RhythmMessages::sysEx ({ kitSaveCommand, kitSaveSubCommand, slot }));
    tab.sendMidiMessage (RhythmSender::voice, RhythmMessages::sysEx ({ 0x06, 0x1a, 0x32, 0x05 }));
    std::fprintf (stderr, "Sending Kit save request : %d\n", slot);
    std::fflush (stderr);

    light (slot);
    // Cleared before the timer runs again; otherwise the next tick, 45 ms later, would send the
    // save a second time.
    pendingSaveSlot = -1;
    stopTimer();

    chaseActive = true;
    // Starts one past the current kit: from kit 2 at 3, from the last kit (7) or from noKit at 0.
    chaseIndex = currentKit >= 0 && currentKit < numKits - 1 ? currentKit + 1 : 0;
    light (chaseIndex);
    startTimer (chaseStepMs);
}

void WexenRhythmParamSection::chaseStep()
{
    // With no kit to come back to, one round and the light goes out.
    if (currentKit == noKit && chaseIndex == numKits - 1)
    {
        for (auto* b : kitButtons)
            b->setToggleState (false, juce::dontSendNotification);
        chaseActive = false;
        stopTimer();
        return;
    }

    // Wraps from 7 to 0. A program change during the chase moves the goal, since currentKit is
    // compared at each step.
    chaseIndex = (chaseIndex + 1) % numKits;
    light (chaseIndex);
    if (chaseIndex == currentKit)
    {
        chaseActive = false;
        stopTimer();
    }
}

// Silent, so that moving the light sends no program change. kit must be 0 to 7, as the index is
// not checked.
void WexenRhythmParamSection::light (int kit)
{
    kitButtons[kit]->setToggleState (true, juce::dontSendNotification);
}

void WexenRhythmParamSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    mixer.handleIncomingMidiMessage (message, numBytes);

    if (! message.isProgramChange())
        return;
    const int program = message.getProgramChangeNumber();
    // Programs 0 to 7 choose a kit and 127 clears the choice; 8 to 126 leave the selector as it
    // is.
    if (program < numKits)
    {
        currentKit = program;
        light (program);
    }
    else if (program == clearKitProgram && currentKit >= 0)
    {
        kitButtons[currentKit]->setToggleState (false, juce::dontSendNotification);
        currentKit = noKit;
    }
}

//==============================================================================
void WexenRhythmParamSection::resized()
{
    const int w = getWidth(), h = getHeight();
    const bool compact = tab.isCompactLayout();
    const auto u = RhythmUnits::forPage (getLocalBounds(), compact);

    mixer.setBounds (getLocalBounds());
    kitLabel.setVisible (! compact);

    if (compact)
    {
        for (int i = 0; i < numKits; ++i)
        {
            // Both edges are rounded from the full width, so neighbours share an edge without
            // gaps. At a width of 403 the first button spans 0 to 50 and the second 50 to 101.
            const int left = juce::roundToInt ((float) i * (float) w / 8.0f);
            const int right = juce::roundToInt ((float) (i + 1) * (float) w / 8.0f);
            kitButtons[i]->setBounds (left, u.y (24), right - left, u.y (26) - u.y (24));
        }
        return;
    }

    const int left = u.x (10.5f);
    kitLabel.setBounds (left, u.y (8), w - left, u.y (10) - u.y (8));
    kitLabel.setFont (juce::Font ((float) kitLabel.getHeight() * 0.5f, juce::Font::plain));
    for (int i = 0; i < numKits; ++i)
    {
        const int top = u.y (10.0f + 7.0f * (float) i);
        // The last button runs to the bottom of the page and takes up what rounding leaves over.
        const int bottom = i < numKits - 1 ? u.y (17.0f + 7.0f * (float) i) : h;
        kitButtons[i]->setBounds (left, top, w - left, juce::jmax (0, bottom - top));
    }
}
