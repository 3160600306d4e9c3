/*
 * Builds Control Changes and NRPN groups, reads names out of raw messages and writes log lines,
 * all without shared state.
 */
#include "ParserSupport.h"
#include "parameters/NrpnMap.h"

#include <cstdio>

namespace ParserSupport
{
juce::MidiMessage controlChange (int channel, int controller, int value)
{
    return juce::MidiMessage::controllerEvent (juce::jlimit (1, 16, channel), controller & 0x7f, value & 0x7f);
}

void makeNrpnGroup (juce::uint8 status, int parameterMsb, int parameterLsb, int dataMsb, int dataLsb,
                    juce::MidiMessage (&group)[4])
{
    const auto nrpn = NrpnMap::layOut ({ parameterMsb, parameterLsb, dataMsb, dataLsb }, status);
    int next = 0;
    // The group has four slots and next is not checked, so the walk must yield exactly four
    // messages.
    NrpnMap::forEachInWireOrder (nrpn.data(), [&] (const juce::uint8* bytes, int size) { group[next++] = juce::MidiMessage (bytes, size); });
}

juce::String readName (const juce::uint8* data, int size, int start)
{
    juce::String name;

    // A start at or past size gives an empty name.
    for (int i = start; i < size && data[i] != 0xf7; ++i)
        name += juce::String::charToString ((juce::juce_wchar) data[i]);

    return name;
}

void logLine (const juce::String& line)
{
    std::fputs ((line + "\n").toRawUTF8(), stderr);
    std::fflush (stderr);
}
} // namespace ParserSupport
