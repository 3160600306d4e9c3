/*
 * Translates between the tab's header and the instrument's bytes, using only free functions
 * without shared state. Reading functions stop at the message's end or its F7 and report -1 or an
 * empty string instead of failing. A save runs its name through saveName first and then builds the
 * message with saveMessage. The remaining functions step numbers and turn selector entries into
 * 7-bit controller values and back.
 */
#include "TrumilFamilyMessages.h"
#include "core/SysExHeader.h"
#include "parameters/SharedConstants.h"

namespace TrumilFamily
{
namespace
{
constexpr int saveSubCommand = 0x41;
constexpr int maxScaleNameLength = 50;
constexpr int numScales = 28;
} // namespace

// Index 0, the F0, is refused like an index past the end, so callers need only test for -1.
int sysExByte (const juce::MidiMessage& message, int index) noexcept
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    if (index < 1 || index >= size)
        return -1;

    // The raw data may run on past an F7, so the size alone does not prove that a byte belongs to
    // the message. An index on the F7 itself also gives -1.
    for (int i = 1; i <= index; ++i)
        if (data[i] == 0xf7)
            return -1;
    return data[index];
}

juce::String reportedName (const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();

    // An F7 within bytes 1 to 7 means that the report ended before its name; without this check
    // the loop below would start behind it.
    for (int i = 1; i < juce::jmin (size, 8); ++i)
        if (data[i] == 0xf7)
            return {};

    juce::String name;
    for (int i = 8; i < size && data[i] != 0xf7; ++i)
        name += juce::String::charToString ((juce::juce_wchar) data[i]);
    return name;
}

juce::MidiMessage makerMessage (int modelCode, std::initializer_list<int> bytes)
{
    juce::Array<juce::uint8> data;
    writeSysExHeader (data, modelCode);
    for (int b : bytes)
        data.add ((juce::uint8) (b & 0x7f));
    // createSysExMessage adds the F0 and F7 itself, so data holds only what lies between them.
    return juce::MidiMessage::createSysExMessage (data.getRawDataPointer(), data.size());
}

// The limit counts kept characters, not those read: dropped ones use up none of the 16.
juce::String saveName (const juce::String& name, const char* allowed)
{
    const juce::String allowedSet (allowed);
    juce::String kept;
    for (auto p = name.getCharPointer(); ! p.isEmpty() && kept.length() < maxNameLength; ++p)
        if (allowedSet.containsChar (*p))
            kept += *p;
    return kept;
}

// The name is neither filtered nor shortened here, so it must already have been through saveName;
// the mask would turn a wider character into a different one.
juce::MidiMessage saveMessage (int modelCode, int command, int number, const juce::String& name)
{
    juce::Array<juce::uint8> data;
    writeSysExHeader (data, modelCode);
    data.add ((juce::uint8) (command & 0x7f));
    data.add ((juce::uint8) saveSubCommand);
    data.add ((juce::uint8) (number & 0x7f));
    // Every character kept is 7-bit ASCII: one byte each.
    for (auto p = name.getCharPointer(); ! p.isEmpty(); ++p)
        data.add ((juce::uint8) (*p & 0x7f));
    return juce::MidiMessage::createSysExMessage (data.getRawDataPointer(), data.size());
}

juce::String editedName (const juce::String& text)
{
    return text.substring (0, maxNameLength);
}

juce::String renumberedName (const juce::String& name, int number, const NumberHalf& half)
{
    bool numbered = false;
    // A half may have fewer than two default names; the unused places are null and skipped.
    for (const char* stem : half.defaultNames)
        numbered = numbered || (stem != nullptr && name.startsWith (stem));

    if (! numbered)
        return name;
    // With three digits and number 42, "Init Patch 041" is cut to "Init Patch " and gains "042". A
    // name without a blank is kept whole and the number appended.
    return name.upToLastOccurrenceOf (" ", true, false) + juce::String (number).paddedLeft ('0', half.digits);
}

// With a count of 128, up from 127 gives 0 and down from 0 gives 127; from 200, up gives 0 and
// down 127. A count of 0 always gives 0.
int stepNumber (int n, int direction, int count) noexcept
{
    const int last = juce::jmax (count - 1, 0);
    if (direction > 0)
        return n < 0 || n >= last ? 0 : n + 1;
    return n <= 0 || n > last ? last : n - 1;
}

int requestedBank (int bank, const NumberHalf& half) noexcept
{
    // The inner jmax prevents a division by zero, the outer one a negative last bank. 128 numbers
    // in banks of 16 make 7 the last; a bank of -1 becomes a huge unsigned number and so also
    // gives 7.
    const auto last = (unsigned int) juce::jmax (half.count / juce::jmax (half.perBank, 1) - 1, 0);
    return (int) juce::jmin ((unsigned int) bank, last);
}

int channelNibble (int channel) noexcept
{
    return juce::jlimit (1, 16, channel) - 1;
}

// Entries 0 to 3 give 0, 32, 64 and 96; the limit matters from entry 4, whose 128 would not fit in
// 7 bits.
int arpOctaveValue (int entry) noexcept { return juce::jlimit (0, 127, entry * 32); }
int arpDirectionValue (int entry) noexcept { return (entry * 21) & 0x7f; }
int arpDivisionValue (int entry) noexcept { return (entry & 7) * 16; }
int scaleValue (int entry) noexcept { return (entry & 7) * 16; }

int arpOctaveEntry (int value) noexcept { return (value & 0x7f) >> 5; }

int arpDirectionEntry (int value) noexcept
{
    value &= 0x7f;
    // 127 would name a seventh entry of six: it shows the last.
    const int entry = value < 64 ? value / 21 : (value - 64) / 21 + 3;
    return juce::jmin (entry, 5);
}

// Sixteen values share an entry, so 112 to 127 all give 7.
int arpDivisionEntry (int value) noexcept { return (value & 0x7f) >> 4; }
int scaleEntry (int value) noexcept { return (value & 0x7f) >> 4; }

juce::String scaleEntryText (int entry, const juce::String& name)
{
    return juce::String (entry + 1) + " - " + name;
}

juce::String reportedScaleName (int scaleIndex)
{
    // Rejects negative indices too, before the cast to size_t would make them huge.
    if (! juce::isPositiveAndBelow (scaleIndex, numScales))
        return {};
    return korvane::scaleNames()[(size_t) scaleIndex].substring (0, maxScaleNameLength);
}
} // namespace TrumilFamily
