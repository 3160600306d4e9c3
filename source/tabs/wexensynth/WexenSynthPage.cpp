#include "WexenSynthPage.h"
#include "ui/widgets/WexenBoxSlider.h"

#include <cmath>
#include <cstdio>

namespace WexenSynthPage
{
void styleLabel (juce::Label& label, const juce::String& text, juce::uint32 background)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (juce::Font (8.0f, juce::Font::plain));
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (false, false, false);
    label.setColour (juce::Label::textColourId, juce::Colour (textColour));
    label.setColour (juce::Label::backgroundColourId, juce::Colour (background));
    label.setColour (juce::Label::outlineColourId, juce::Colour (outlineColour));
}

void setHalfHeightFont (juce::Label& label, float factor)
{
    label.setFont (juce::Font (juce::jlimit (0.1f, 10000.0f, (float) label.getHeight() * factor), juce::Font::plain));
}

void setUpBox (WexenBoxSlider& box, const juce::String& name, juce::Slider::Listener& listener, double minimum,
               double maximum, double value)
{
    setUpBox (box, name, minimum, maximum, value);
    box.addListener (&listener);
}

void setUpBox (WexenBoxSlider& box, const juce::String& name, double minimum, double maximum, double value)
{
    box.setCaption (name);
    box.setRange (minimum, maximum, 1.0);
    // A box starts at its range's minimum, so a start value equal to it would not show.
    if (! box.setValueAndText (value, juce::dontSendNotification))
        box.setValueText (ValueBox::valueText (box.getValue()));
}

std::function<void (int)> showsValue (WexenBoxSlider& box)
{
    return [&box] (int value) { box.setValueAndText (value, juce::dontSendNotification); };
}

int nearest (float value) noexcept
{
    return (int) std::nearbyint (value);
}

juce::MidiMessage controllerMessage (int controller, int value)
{
    return juce::MidiMessage (0xb0, controller & 0x7f, value & 0x7f, 0.0);
}

bool isMakerSysEx (const juce::MidiMessage& message) noexcept
{
    const auto* data = message.getRawData();
    return message.getRawDataSize() >= 4 && data[1] == 0x00 && data[2] == 0x21 && data[3] == 0x07;
}

void logMakerSysEx (const char* pageClass)
{
    std::fprintf (stderr, "[%s] Got Sysex.\n", pageClass);
    std::fflush (stderr);
}

namespace
{
/** What a page's handler acts on: a Control Change its caller says is three bytes long. */
bool isController (const juce::MidiMessage& message, int numBytes) noexcept
{
    return numBytes == 3 && message.getRawDataSize() >= 3 && (message.getRawData()[0] & 0xf0) == 0xb0;
}
} // namespace

bool readController (const juce::MidiMessage& message, int numBytes, const char* pageClass, int& controller, int& value)
{
    if (pageClass != nullptr && isMakerSysEx (message))
    {
        logMakerSysEx (pageClass);
        return false;
    }

    if (! isController (message, numBytes))
        return false;

    controller = message.getRawData()[1];
    value = message.getRawData()[2];
    return true;
}

int rangeIndex (const int* highestValues, int count, int value) noexcept
{
    int index = 0;
    while (index < count - 1 && value > highestValues[index])
        ++index;
    return index;
}

int syncValue (bool lfoSyncOn, bool fxSyncOn) noexcept
{
    return 20 + (lfoSyncOn ? 30 : 0) + (fxSyncOn ? 60 : 0);
}

ControlBinding::Rule syncSwitchRule (bool lfoPage, const bool& otherSwitchOn)
{
    return { [lfoPage, &otherSwitchOn] (int on) {
                return lfoPage ? syncValue (on != 0, otherSwitchOn) : syncValue (otherSwitchOn, on != 0);
            },
             [lfoPage] (int wire) -> std::optional<int> {
                 bool lfoOn = false, fxOn = false;
                 if (! readSync (wire, lfoOn, fxOn))
                     return std::nullopt;
                 return (lfoPage ? lfoOn : fxOn) ? 1 : 0;
             } };
}

bool readSync (int value, bool& lfoSyncOn, bool& fxSyncOn) noexcept
{
    if (value < 20 || (value - 20) % 30 != 0 || value > 110)
        return false;
    const int steps = (value - 20) / 30;
    lfoSyncOn = (steps & 1) != 0;
    fxSyncOn = (steps & 2) != 0;
    return true;
}

} // namespace WexenSynthPage
