#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

/** Small helpers shared by the device parsers. Every reader takes the whole message, F0 to F7. */
namespace ParserSupport
{
constexpr int restoreDone = 4;

/** A Control Change on channel 1 to 16 (a channel outside is clamped), controller and value
    masked to seven bits. */
juce::MidiMessage controlChange (int channel, int controller, int value);

/** The four Control Changes 99, 98, 38, 6 of one NRPN as NrpnMap::layOut lays it out, on the
    status byte given (NrpnMap::controllerStatus of the instrument's channel), in the order the
    instruments and the tab's NRPN assembly expect (data LSB before data MSB, so the value is
    14-bit). */
void makeNrpnGroup (juce::uint8 status, int parameterMsb, int parameterLsb, int dataMsb, int dataLsb,
                    juce::MidiMessage (&group)[4]);

/** Bytes from position start up to (not including) the first F7 or the end, one character each. */
juce::String readName (const juce::uint8* data, int size, int start);

/** Writes one line to standard error and flushes it. */
void logLine (const juce::String& line);

/** Writes value at position index of the array: overwritten inside, appended at its end. Positions
    further out are refused (returns false), so an array never grows with a gap. */
template <typename ElementType, typename ValueType>
bool writeAt (juce::Array<ElementType>& array, int index, ValueType value)
{
    if (index < 0 || index > array.size())
        return false;

    if (index < array.size())
        array.set (index, (ElementType) value);
    else
        array.add ((ElementType) value);

    return true;
}
} // namespace ParserSupport
