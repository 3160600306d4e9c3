#include "XmlTextFile.h"

#include <algorithm>
#include <limits>

namespace XmlTextFile
{
bool readText (const juce::File& file, juce::String& text)
{
    text = {};
    juce::MemoryBlock bytes;
    if (! file.existsAsFile() || ! file.loadFileAsData (bytes) || bytes.getSize() > (size_t) std::numeric_limits<int>::max())
        return false;

    // The text ends at its first 00 byte, as the framework's strings do, so the check sees all of it.
    const auto* start = static_cast<const char*> (bytes.getData());
    const auto size = (int) (std::find (start, start + bytes.getSize(), '\0') - start);
    if (! juce::CharPointer_UTF8::isValidString (start, size))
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
