#pragma once

#include <juce_core/juce_core.h>

/** The pattern and kit entries of the local rhythm library as the librarian reads and writes
    them. Banks and entries are found by position (bank b is the root's child b, entry s the
    bank's child s). A pattern entry is "pattern_<slot>" with "name", ":0" to ":15" (the packed
    steps, first flag in bit 7) and a child "anim" whose first attribute holds the 80-byte
    animation as memory-block Base64; a kit entry is "kit_<slot>" with "name" and eight voice
    children "inst_0" to "inst_7" of 19 "cc:<controller>" values each.

    The documents are shared by every instance and may have been edited by hand: whatever they
    hold, what is read is 7-bit (kit values clamped to 0-127, animation bytes masked), and an
    entry missing a part it needs is refused rather than sent half-read. */
namespace RhythmLibraryEntries
{
constexpr int numStepFlags = 128, animationSize = 80, numVoices = 8, valuesPerVoice = 19;
constexpr int numKitValues = numVoices * valuesPerVoice;

/** Why an entry could not be read or stored. */
enum class Result
{
    done,
    noBank,
    noEntry,
    /** The entry at the slot's position carries another entry's tag. */
    wrongTag,
    /** A pattern without "anim", or with an animation under 80 bytes; a kit without its eight
        voice children. */
    damaged,
};

/** The user's text for a result, naming the entry ("Pattern 2 : 5"). */
juce::String describe (Result result, const juce::String& entry);

/** The tag of the entry at a slot: "pattern_5", "kit_3". */
juce::String patternTag (int slot);
juce::String kitTag (int slot);

/** The entry element at (bank, slot), checked to carry its slot's tag; null with the reason. */
juce::XmlElement* findEntry (juce::XmlElement* document, int bank, int slot, bool kit, Result& result);

/** Reads a pattern entry's steps (a missing ":b" counts as 0) and animation. */
Result readPattern (const juce::XmlElement& entry, juce::uint8* steps128, juce::uint8* animation80);

/** Reads a kit entry's 152 values (a missing "cc:" counts as 0). */
Result readKit (const juce::XmlElement& entry, juce::uint8* values152);

/** The entries a save writes, attributes in the library's order. */
std::unique_ptr<juce::XmlElement> makePatternEntry (int slot, const juce::String& name, const juce::uint8* steps128,
                                                    const juce::uint8* animation80);
std::unique_ptr<juce::XmlElement> makeKitEntry (int slot, const juce::String& name, const juce::uint8* values152);

/** Puts the entry in place of the bank's child at its slot (which must carry the same tag). The
    document is not written. */
Result replaceEntry (juce::XmlElement* document, int bank, int slot, std::unique_ptr<juce::XmlElement> entry);
} // namespace RhythmLibraryEntries
