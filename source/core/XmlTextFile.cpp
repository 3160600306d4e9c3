#include "XmlTextFile.h"

#include <algorithm>
#include <limits>

namespace XmlTextFile
{
namespace
{
/** Whether the bytes are UTF-8 as the standard has it: no byte that starts no sequence, every
    sequence whole, in its shortest form, and no surrogate or value past U+10FFFF. (The framework's
    own check lets a longer form than needed pass, which its parser then copies into names as
    bytes that are no UTF-8 at all.) */
bool isStrictUtf8 (const juce::uint8* b, int size)
{
    for (int i = 0; i < size;)
    {
        const int lead = b[i];
        int extra = 0, lowest = 0x80, highest = 0xbf;
        if (lead < 0x80)
        {
            ++i;
            continue;
        }
        if (lead >= 0xc2 && lead <= 0xdf)
            extra = 1;
        else if (lead >= 0xe0 && lead <= 0xef)
        {
            extra = 2;
            lowest = lead == 0xe0 ? 0xa0 : 0x80;
            highest = lead == 0xed ? 0x9f : 0xbf;
        }
        else if (lead >= 0xf0 && lead <= 0xf4)
        {
            extra = 3;
            lowest = lead == 0xf0 ? 0x90 : 0x80;
            highest = lead == 0xf4 ? 0x8f : 0xbf;
        }
        else
            return false;

        if (i + extra >= size)
            return false;
        if (b[i + 1] < lowest || b[i + 1] > highest)
            return false;
        for (int k = 2; k <= extra; ++k)
            if ((b[i + k] & 0xc0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}
} // namespace

bool readText (const juce::File& file, juce::String& text)
{
    text = {};
    juce::MemoryBlock bytes;
    if (! file.existsAsFile() || ! file.loadFileAsData (bytes) || bytes.getSize() > (size_t) std::numeric_limits<int>::max())
        return false;

    // The text ends at its first 00 byte, as the framework's strings do, so the check sees all of it.
    const auto* start = static_cast<const char*> (bytes.getData());
    const auto size = (int) (std::find (start, start + bytes.getSize(), '\0') - start);
    if (! isStrictUtf8 (reinterpret_cast<const juce::uint8*> (start), size))
        return false;

    text = juce::String::createStringFromData (start, size);
    return true;
}

namespace
{
/** Whether a processing instruction ("<?...?>") stands anywhere after the first element's start.
    Inside an element, the framework's parser skips one as white space, finds no element after it,
    steps back to read text from it and stops at its "<" again, for ever; the program writes none
    there. */
bool hasInstructionInsideElements (const juce::String& text)
{
    for (int i = text.indexOfChar ('<'); i >= 0; i = text.indexOfChar (i + 1, '<'))
    {
        const auto next = text[i + 1];
        if (next != '?' && next != '!')
            return text.indexOf (i, "<?") >= 0;
    }
    return false;
}
} // namespace

std::unique_ptr<juce::XmlElement> parse (const juce::File& file, juce::String& error)
{
    juce::String text;
    if (! readText (file, text))
    {
        error = file.existsAsFile() ? "file is not UTF-8 text" : "file is missing";
        return nullptr;
    }
    if (hasInstructionInsideElements (text))
    {
        error = "a processing instruction inside an element";
        return nullptr;
    }

    juce::XmlDocument document (text);
    auto root = document.getDocumentElement();
    error = document.getLastParseError();
    return root;
}
} // namespace XmlTextFile
