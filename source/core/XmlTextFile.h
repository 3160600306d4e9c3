#pragma once

#include <juce_core/juce_core.h>

/** The XML documents the program reads from files it does not control alone (the local
    libraries, the sample browser's directory file), which a user may have edited by hand or a
    disk may have damaged.

    The framework's parser walks its text by UTF-8 sequences: given bytes that are not UTF-8 (a
    file saved by hand in Latin-1, say), a sequence that claims more bytes than are left makes it
    step past the end of its text. So the file's bytes are checked to be UTF-8 before anything
    parses them; a text that is not counts as a document that does not parse. So does one with a
    processing instruction inside an element, on which the parser would loop for ever. */
namespace XmlTextFile
{
/** The text of the file up to its first 00 byte, when that is valid UTF-8, strictly so (a
    leading byte-order mark is dropped); false, with `text` empty, when the file cannot be read or is not UTF-8. */
bool readText (const juce::File& file, juce::String& text);

/** The file's document, or null with the parser's message (or why the file was not parsed) in
    `error`. */
std::unique_ptr<juce::XmlElement> parse (const juce::File& file, juce::String& error);
} // namespace XmlTextFile
