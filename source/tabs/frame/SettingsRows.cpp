#include "SettingsRows.h"
#include "core/SysExHeader.h"
#include "ui/shell/DeviceTabLink.h"

#include <cstdio>

namespace SettingsRows
{
int lastByteRead (Read read) noexcept
{
    switch (read)
    {
        case Read::filterNibbles: return valueByte + 2;
        case Read::touchLevels: return valueByte + 4;
        case Read::none:
        case Read::value:
        case Read::valueMinusOne:
        case Read::onIfOne:
        case Read::onIfNotZero:
        case Read::onIfBit0:
        case Read::onIfBit1Or2:
        case Read::routingBits:
        case Read::clockText: break;
    }
    return valueByte;
}

bool holdsBytes (int messageSize, int lastByte) noexcept
{
    // The closing F7 follows the last byte read.
    return messageSize >= lastByte + 2;
}

bool readsOn (Read read, int byte) noexcept
{
    switch (read)
    {
        case Read::onIfOne: return byte == 1;
        case Read::onIfNotZero: return byte != 0;
        case Read::onIfBit0: return (byte & 1) != 0;
        case Read::onIfBit1Or2: return (byte & 6) != 0;
        case Read::none:
        case Read::value:
        case Read::valueMinusOne:
        case Read::routingBits:
        case Read::filterNibbles:
        case Read::touchLevels:
        case Read::clockText: break;
    }
    return false;
}

int readValue (Read read, int byte, int maximum) noexcept
{
    const int value = read == Read::valueMinusOne ? byte - 1 : byte;
    return juce::jlimit (0, juce::jmax (0, maximum), value);
}

int filterMask (int highNibble, int lowNibble) noexcept { return (highNibble & 0x0f) << 4 | (lowNibble & 0x0f); }

int firstTouchLevel (const juce::uint8* report) noexcept
{
    // Level 4 is the lowest pair of data byte 1: byte 7, whose top bit (bit 1 of byte 10) lies
    // outside the pair.
    const int d1 = (report[valueByte + 1] & 0x7f) | ((report[valueByte + 4] >> 1 & 1) << 7);
    return d1 & 3;
}

juce::MidiMessage settingsMessage (int modelCode, std::initializer_list<int> bytes)
{
    juce::Array<juce::uint8> data;
    writeSysExHeader (data, modelCode);
    for (int b : bytes)
        data.add ((juce::uint8) (b & 0x7f));
    return juce::MidiMessage::createSysExMessage (data.getRawDataPointer(), data.size());
}

void applyToPort (DeviceTabLink& link, Effect effect, int value)
{
    switch (effect)
    {
        case Effect::midiChannel: link.setDeviceChannel (value + 1); break;
        case Effect::mpeMasterChannel: link.setAlternateChannel (mpeMasterChannelOf (value)); break;
        case Effect::mpe: link.setAlternateChannelUsed (value != 0); break;
        case Effect::none:
        case Effect::mpeChannels:
        case Effect::polychainMaster:
        case Effect::omni:
        case Effect::clockSource:
        case Effect::autoLoad:
        case Effect::touchNote: break;
    }
}

void writeFirmwareStatusLine (const juce::String& current, const juce::String& latest, bool updateAvailable)
{
    const auto line = "Current Version: " + current + " latestVersion: " + latest + " " + (updateAvailable ? "1" : "0")
        + "\n";
    std::fputs (line.toRawUTF8(), stdout);
    std::fflush (stdout);
}
} // namespace SettingsRows
