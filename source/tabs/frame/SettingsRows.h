#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

class DeviceTabLink;

/** The vocabulary of the settings pages' row tables, and the behaviour the pages of every family
    share: how a row's change is written, how a report is checked and read, and what a change
    means for the port wrapper. Each family's page keeps its own table and widgets
    (TwinSynthSettings, TrumilFamilySettings) and calls these.

    A report is the instrument's: it is read only as far as its own bytes go (holdsBytes), and
    a value a row cannot show is brought into the row's range (readValue) or dropped. */
namespace SettingsRows
{
/** What a user's change sends: F0 00 21 07 model command ... F7 unless said otherwise. */
enum class Send : juce::uint8
{
    none,
    value, // command, value
    valuePlusOne, // command, value + 1
    subCommandValue, // command, sub-command, value
    subCommandReversed, // command, sub-command, (number of buttons - 1) - value
    usbThru, // command, 1, value, then a second message command, 2, value
    routing, // DIN thru (button 0): command, 0, state; USB thru (button 1): as usbThru
    filterBit, // command, direction (the sub-command), the button's bit, 1 when off else 0
    omniController, // Control Change 124 (on) or 125 (off), value 0
    audioInNrpn // NRPN 34/0, value LSB 0 (on) or 127 (off)
};

/** How a single report (byte 6 = v) or a dump byte sets the control. */
enum class Read : juce::uint8
{
    none,
    value,
    valueMinusOne,
    onIfOne,
    onIfNotZero,
    onIfBit0, // the thru report: the DIN thru flag
    onIfBit1Or2, // the thru report: either USB thru flag
    routingBits, // a routing row: its DIN thru button by bit 0, its USB thru button by bits 1 and 2
    filterNibbles, // bytes 6 to 8: direction, high and low nibble of a filter mask (a set bit: off)
    touchLevels, // bytes 6 to 10: the packed touch levels; the first selects button 3 - level
    clockText // the text of the clock-source value label, 0 to 2
};

/** What else a change means for the port and the device object, and for the other controls. */
enum class Effect : juce::uint8
{
    none,
    midiChannel, // port and object channel := value + 1
    mpeMasterChannel, // port alternate channel and object copy := 1 or 16
    mpeChannels, // object's MPE channel count := value + 1
    mpe, // port alternate-channel flag and object copy := state
    polychainMaster, // "MPE" locked while on
    omni, // object's omni flag := state
    clockSource, // the source in use: its value label shows for the automatic one
    autoLoad, // enabled by the firmware
    touchNote // the note that a change applies after a restart
};

/** The index of the value byte in a report: after F0, the header and the command. */
constexpr int valueByte = 6;

/** The last byte a report of this kind reads: byte 6 for one value, 8 for the filter mask's
    direction and nibbles, 10 for the packed touch levels. */
int lastByteRead (Read read) noexcept;

/** True when the message holds every byte up to lastByte before its closing F7. */
bool holdsBytes (int messageSize, int lastByte) noexcept;

/** A toggle's state from a report byte. */
bool readsOn (Read read, int byte) noexcept;

/** A value report as a control position within [0, maximum]. */
int readValue (Read read, int byte, int maximum) noexcept;

/** The filter mask from its two nibbles: (high & 0x0F) << 4 | (low & 0x0F). */
int filterMask (int highNibble, int lowNibble) noexcept;

/** The first of the sixteen packed touch levels (bytes 6 to 10 of the report): bytes 6 to 9
    hold the low seven bits of four data bytes, bit k of byte 10 the top bit of data byte k, each
    data byte four 2-bit levels lowest first; the first level shown is level 4. */
int firstTouchLevel (const juce::uint8* report) noexcept;

/** Hands a report to the page: a SysEx as its bytes and their count (F0 and F7 included), a
    Control Change as its controller number (any channel); anything else, and a message too short
    to say which it is, is dropped. */
template <typename OnSysEx, typename OnController>
void dispatchReport (const juce::MidiMessage& message, OnSysEx&& onSysEx, OnController&& onController)
{
    // The message's own length counts, not what the caller says it is.
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    if (size < 1)
        return;
    if (data[0] == 0xf0)
        onSysEx (data, size);
    else if ((data[0] & 0xf0) == 0xb0 && size >= 2)
        onController ((int) data[1]);
}

/** F0 00 21 07 model, the bytes (each kept to seven bits), F7. */
juce::MidiMessage settingsMessage (int modelCode, std::initializer_list<int> bytes);

/** The port wrapper's part of an effect (the channel, the MPE flag and master channel), so that
    the next channel message uses it; nothing for the other effects. */
void applyToPort (DeviceTabLink& link, Effect effect, int value);

/** The master channel of an MPE master-channel position: 1 for 0, else 16. */
constexpr int mpeMasterChannelOf (int value) noexcept { return value == 0 ? 1 : 16; }

/** The firmware line every tab writes on a version report, flushed:
    "Current Version: 1.5 latestVersion:  0". */
void writeFirmwareStatusLine (const juce::String& current, const juce::String& latest, bool updateAvailable);
} // namespace SettingsRows
