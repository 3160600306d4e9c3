#pragma once

#include "tabs/frame/ControlBinding.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

class WexenBoxSlider;

/** What every page of the Wexen Synth tab shares: the look of its labels and value boxes, the
    rounding of its layouts, the Control Change it sends and the checks of what it is handed.

    Every page sends one Control Change per gesture through its send path and sets its controls
    without notification from what the tab hands it, so nothing received is sent back. A page
    takes only three-byte Control Changes; some pages write a log line for the maker's SysEx and
    do nothing else with it. */
namespace WexenSynthPage
{
constexpr juce::uint32 pageColour = 0xFF04283D;
constexpr juce::uint32 titleColour = 0xFF001C2D;
constexpr juce::uint32 outlineColour = 0xFF005586;
constexpr juce::uint32 textColour = 0xFFFFFFFF;

/** A title or caption: plain font of height 8 until the first layout, centred, not editable, white
    text on the given background with the page outline. */
void styleLabel (juce::Label& label, const juce::String& text, juce::uint32 background = titleColour);

/** A label's font, half its height (0.1 to 10000), as every layout sets it. */
void setHalfHeightFont (juce::Label& label, float factor = 0.5f);

/** A value box with its caption, range (step 1), listener and value, shown without notification. */
void setUpBox (WexenBoxSlider& box, const juce::String& name, juce::Slider::Listener& listener, double minimum = 0.0,
               double maximum = 127.0, double value = 0.0);
/** The same for a box a page's binding attaches. */
void setUpBox (WexenBoxSlider& box, const juce::String& name, double minimum = 0.0, double maximum = 127.0, double value = 0.0);

/** How a box shows a bound value: without notification. */
std::function<void (int)> showsValue (WexenBoxSlider& box);

/** The nearest whole pixel, a half going to the even neighbour (the layouts' rounding). */
int nearest (float value) noexcept;

/** The Control Change B0 cc value, built afresh for each send (the send path puts the
    instrument's channel in). */
juce::MidiMessage controllerMessage (int controller, int value);

/** A message of four bytes or more whose bytes 1 to 3 are the maker's manufacturer ID. */
bool isMakerSysEx (const juce::MidiMessage& message) noexcept;

/** Writes "[<page class>] Got Sysex." to standard error, flushed. */
void logMakerSysEx (const char* pageClass);

/** How a page's handler begins: a maker SysEx is logged under the page's class (when it names
    one) and goes no further; a Control Change handed with its three bytes gives its controller
    and value (true); nothing else is the page's (false). */
bool readController (const juce::MidiMessage& message, int numBytes, const char* pageClass, int& controller,
                     int& value);

/** The entry (0 to count - 1) whose range holds the value, given the highest value of every
    entry but the last in ascending order. */
int rangeIndex (const int* highestValues, int count, int value) noexcept;

/** Controller 86 carries the sync switches of the LFO and the effects page: 20, plus 30 while the
    LFO page's is on, plus 60 while the effects page's is on. */
constexpr int syncController = 86;
int syncValue (bool lfoSyncOn, bool fxSyncOn) noexcept;
/** The two switches of a received value; false, and nothing written, for any value but the four. */
bool readSync (int value, bool& lfoSyncOn, bool& fxSyncOn) noexcept;

/** How the LFO page (lfoPage) or the effects page binds its own switch on the sync controller:
    sent with the other page's switch as last received (otherSwitchOn), read back as its own, and
    a value that is none of the four not read at all. */
ControlBinding::Rule syncSwitchRule (bool lfoPage, const bool& otherSwitchOn);
} // namespace WexenSynthPage
