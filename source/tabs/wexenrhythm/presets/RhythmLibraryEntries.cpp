/*
 * Turns library XML elements into the flat byte arrays the librarian sends, and builds elements
 * from such arrays for a save. Each step returns a Result, which describe turns into the user's
 * text. Reading starts at findEntry, whose element goes to readPattern or readKit. Saving runs
 * makePatternEntry or makeKitEntry into replaceEntry, which uses findEntry again to check the
 * place. Nothing here keeps state or touches a file: the caller owns the document and its writing.
 */
#include "RhythmLibraryEntries.h"
#include "core/FlagBits.h"
#include "library/LibraryTables.h"

namespace RhythmLibraryEntries
{
namespace
{
constexpr int packedStepBytes = 16;
/** A larger declared size is no animation of ours, and would only cost an allocation. */
constexpr int largestAnimationText = 4096;

// Readers and writers both take the attribute name from the table through here, so a value is read
// back under the name it was written with.
juce::String controllerAttribute (int voice, int index)
{
    return "cc:" + juce::String (libraryTables::rhythmKitController (voice, index));
}

// Clamps instead of masking: 200 becomes 127 and -3 becomes 0, where a mask would turn 200 into
// 72.
juce::uint8 sevenBit (int value)
{
    return (juce::uint8) juce::jlimit (0, 127, value);
}
} // namespace

juce::String describe (Result result, const juce::String& entry)
{
    switch (result)
    {
        case Result::done: return {};
        case Result::noBank: return entry + ": the library has no such bank.";
        case Result::noEntry: return entry + ": the library has no such entry.";
        case Result::wrongTag: return entry + ": the library holds another entry at this place.";
        case Result::damaged: return entry + ": the library entry is damaged.";
    }
    return {};
}

juce::String patternTag (int slot) { return "pattern_" + juce::String (slot); }
juce::String kitTag (int slot) { return "kit_" + juce::String (slot); }

// Bank 2, slot 5 of the patterns is the sixth child of the root's third child, and must be tagged
// "pattern_5" in either letter case. The returned element still belongs to the document. The
// result is set on every path.
juce::XmlElement* findEntry (juce::XmlElement* document, int bank, int slot, bool kit, Result& result)
{
    auto* bankElement = document != nullptr && bank >= 0 ? document->getChildElement (bank) : nullptr;
    if (bankElement == nullptr)
    {
        result = Result::noBank;
        return nullptr;
    }
    auto* entry = slot >= 0 ? bankElement->getChildElement (slot) : nullptr;
    if (entry == nullptr)
    {
        result = Result::noEntry;
        return nullptr;
    }
    if (! entry->getTagName().equalsIgnoreCase (kit ? kitTag (slot) : patternTag (slot)))
    {
        result = Result::wrongTag;
        return nullptr;
    }
    result = Result::done;
    return entry;
}

// The steps are written before the animation is checked, so a damaged result leaves the steps
// array already overwritten; use both arrays only after done.
Result readPattern (const juce::XmlElement& entry, juce::uint8* steps, juce::uint8* animation)
{
    juce::Array<juce::uint8> packed;
    // Sixteen bytes of eight flags give the 128 steps. Only the low byte of an attribute counts:
    // 384 is read as 128.
    for (int b = 0; b < packedStepBytes; ++b)
        packed.add ((juce::uint8) (entry.getIntAttribute (":" + juce::String (b), 0) & 0xff));
    unpackBitsToFlags (packed, steps);

    const juce::XmlElement* anim = nullptr;
    for (auto* child : entry.getChildIterator())
        if (child->getTagName().equalsIgnoreCase ("anim"))
        {
            anim = child;
            break;
        }
    if (anim == nullptr || anim->getNumAttributes() == 0)
        return Result::damaged;

    const auto text = anim->getAttributeValue (0);
    // JUCE's Base64 text starts with the byte count and a dot, "80." for our own entries. The
    // count is checked before decoding because the decoder allocates that many bytes.
    const int declared = text.upToFirstOccurrenceOf (".", false, false).getIntValue();
    if (! text.containsChar ('.') || declared < animationSize || declared > largestAnimationText)
        return Result::damaged;

    juce::MemoryBlock block;
    if (! block.fromBase64Encoding (text) || (int) block.getSize() < animationSize)
        return Result::damaged;

    const auto* bytes = static_cast<const juce::uint8*> (block.getData());
    for (int i = 0; i < animationSize; ++i)
        animation[i] = (juce::uint8) (bytes[i] & 0x7f);
    return Result::done;
}

Result readKit (const juce::XmlElement& entry, juce::uint8* values)
{
    // Checked before the first write, so a refused kit leaves the caller's values untouched, and
    // getChildElement below cannot return null.
    if (entry.getNumChildElements() < numVoices)
        return Result::damaged;

    for (int v = 0; v < numVoices; ++v)
    {
        const auto* voice = entry.getChildElement (v);
        for (int i = 0; i < valuesPerVoice; ++i)
            values[v * valuesPerVoice + i] = sevenBit (voice->getIntAttribute (controllerAttribute (v, i), 0));
    }
    return Result::done;
}

std::unique_ptr<juce::XmlElement> makePatternEntry (int slot, const juce::String& name, const juce::uint8* steps,
                                                    const juce::uint8* animation)
{
    auto entry = std::make_unique<juce::XmlElement> (patternTag (slot));
    entry->setAttribute ("name", name);

    juce::Array<juce::uint8> packed;
    packFlagsToBits (steps, packed);
    for (int b = 0; b < packedStepBytes; ++b)
        entry->setAttribute (":" + juce::String (b), (int) packed[b]);

    juce::uint8 masked[animationSize];
    for (int i = 0; i < animationSize; ++i)
        masked[i] = (juce::uint8) (animation[i] & 0x7f);
    // The animation must stay the first attribute, since readPattern takes it by position and not
    // by name.
    entry->createNewChildElement ("anim")->setAttribute ("data", juce::MemoryBlock (masked, animationSize).toBase64Encoding());
    return entry;
}

std::unique_ptr<juce::XmlElement> makeKitEntry (int slot, const juce::String& name, const juce::uint8* values)
{
    auto entry = std::make_unique<juce::XmlElement> (kitTag (slot));
    entry->setAttribute ("name", name);
    for (int v = 0; v < numVoices; ++v)
    {
        auto* voice = entry->createNewChildElement ("inst_" + juce::String (v));
        for (int i = 0; i < valuesPerVoice; ++i)
            voice->setAttribute (controllerAttribute (v, i), (int) sevenBit (values[v * valuesPerVoice + i]));
    }
    return entry;
}

// Takes ownership of the new entry. On success the bank owns it and the old element is deleted, so
// pointers to that one become invalid; on failure the new entry is freed and the document is
// unchanged.
Result replaceEntry (juce::XmlElement* document, int bank, int slot, std::unique_ptr<juce::XmlElement> entry)
{
    const bool kit = entry->getTagName().startsWithIgnoreCase ("kit_");
    Result result;
    auto* old = findEntry (document, bank, slot, kit, result);
    if (old == nullptr)
        return result;
    document->getChildElement (bank)->replaceChildElement (old, entry.release());
    return Result::done;
}
} // namespace RhythmLibraryEntries
