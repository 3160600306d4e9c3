#include "ParserSupport.h"

#include <cstdio>

namespace ParserSupport
{
juce::MidiMessage controlChange (int channel, int controller, int value)
{
    return juce::MidiMessage::controllerEvent (juce::jlimit (1, 16, channel), controller & 0x7f, value & 0x7f);
}

void makeNrpnGroup (int channel, int parameterMsb, int parameterLsb, int dataMsb, int dataLsb,
                    juce::MidiMessage (&group)[4])
{
    group[0] = controlChange (channel, 99, parameterMsb);
    group[1] = controlChange (channel, 98, parameterLsb);
    group[2] = controlChange (channel, 38, dataLsb);
    group[3] = controlChange (channel, 6, dataMsb);
}

juce::String readName (const juce::uint8* data, int size, int start)
{
    juce::String name;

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
