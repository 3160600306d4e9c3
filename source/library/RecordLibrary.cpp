/*
 * Moves banks of fixed-size records between an XML document and its file. Loading either parses an
 * existing file and checks its structure or has a builder make a new one, and both ways end with
 * the result held as stored, the state a refused save returns to. Records are written by makeEntry
 * and read by getRecord, which depend on the same attribute order. The caller owns the document,
 * while the LibraryFile member tracks the state of the file.
 */
#include "RecordLibrary.h"

// Layout and Texts hold bare character pointers, so the strings passed in must outlive this
// object, as string literals do.
RecordLibrary::RecordLibrary (const juce::File& file, Layout l, Texts t, const juce::String& libraryName)
    : store (file, libraryName),
      layout (l),
      texts (t)
{
}

void RecordLibrary::parseInto (std::unique_ptr<juce::XmlElement>& doc)
{
    juce::String error;
    if (auto parsed = store.parse (error))
    {
        doc = std::move (parsed);
        return;
    }

    library::log ("ERROR: XML from local patch file was null: " + error);
    // loadOrCreate asks for this mark right after parsing and then treats the library as failed
    // without running the check.
    store.markUnreadable();
    // An empty library stands in for the unreadable one, so every getter and setter has a
    // document to work on; saves of it are refused so it never replaces the user's file.
    doc = std::make_unique<juce::XmlElement> (layout.rootTag);
}

bool RecordLibrary::loadOrCreate (std::unique_ptr<juce::XmlElement>& doc, const Builder& builder)
{
    const auto path = store.getPathText();

    if (store.exists())
    {
        library::log (texts.found + path);
        parseInto (doc);
        library::log (texts.checking);
        const bool good = ! store.isUnreadable() && check (doc.get());
        if (good)
        {
            library::log (texts.good);
        }
        else
        {
            if (texts.checkFailed != nullptr)
                library::log (texts.checkFailed);
            store.markDamaged();
        }
        // Done for damaged files as well, so that a later refused save has a state to go back to.
        store.holdAsStored (*doc);
        return good;
    }

    library::log (texts.missing);
    juce::XmlElement root (layout.rootTag);
    builder (root, [this, &root] {
        if (! store.write (root))
            library::log ("Local Patch element creation failed.");
    });

    store.getFile().create();
    if (store.write (root))
    {
        library::log (texts.created + path);
        // Reads the new file back, so the session works on what the file holds and not on the
        // builder's tree.
        parseInto (doc);
    }
    else
    {
        // Nothing could be written: the library built in memory serves this session, and a
        // later save may still succeed.
        library::log (texts.creationFailed + path);
        doc = std::make_unique<juce::XmlElement> (root);
    }
    store.holdAsStored (*doc);
    // Also reached when nothing could be written, so a failed creation does not count as a failed
    // check.
    return true;
}

bool RecordLibrary::check (const juce::XmlElement* root) const
{
    if (root == nullptr || root->getNumChildElements() < 1)
        return false;

    for (auto* bank = root->getFirstChildElement(); bank != nullptr; bank = bank->getNextElement())
    {
        if (! library::hasName (bank))
            return false;

        auto* entry = bank->getFirstChildElement();
        // Only the first entriesPerBank entries are looked at; more are accepted unseen. A short
        // bank yields a null entry, which hasName has to refuse before the loop moves on through
        // it.
        for (int e = 0; e < layout.entriesPerBank; ++e, entry = entry->getNextElement())
        {
            if (! library::hasName (entry))
                return false;

            // Entries from makeEntry carry attributes only and skip this test. Text counts as
            // content, and since a text node has no tag name, an entry that starts with text
            // fails.
            if (layout.checkEntryContent && entry->getNumChildElements() + (entry->getAllSubText().isNotEmpty() ? 1 : 0) > 0)
            {
                auto* first = entry->getFirstChildElement();
                if (first == nullptr || ! first->getTagName().equalsIgnoreCase ("patch"))
                    return false;
            }
        }
    }
    return true;
}

std::unique_ptr<juce::XmlElement> RecordLibrary::makeEntry (int position, const juce::String& name, const juce::Array<juce::uint8>& data) const
{
    auto entry = std::make_unique<juce::XmlElement> (juce::String (layout.entryKind) + "_" + juce::String (position));
    entry->setAttribute ("name", name);
    // Must be set after the name: getRecord takes the record from attribute index 1, whatever that
    // attribute is called.
    entry->setAttribute (layout.entryKind, library::encodeRecord (data, layout.recordSize));
    return entry;
}

bool RecordLibrary::setRecord (juce::XmlElement& doc, int bank, int entry, const juce::Array<juce::uint8>& data,
                               const juce::String& name, const std::function<bool()>& saveDocument)
{
    // The bank is looked up before anything is changed, so a wrong bank number leaves the document
    // untouched.
    auto* bankElement = library::child (&doc, bank);
    if (bankElement == nullptr)
    {
        library::log ("No Element found with tag: bank_" + juce::String (bank));
        return false;
    }

    const auto tag = juce::String (layout.entryKind) + "_" + juce::String (entry);
    if (! library::replaceEntry (*bankElement, tag, makeEntry (entry, name, data)))
    {
        library::log ("No Element found with tag: " + tag);
        return false;
    }

    // A record the file refused is not kept: the save has put the document back as the file
    // holds it, and bankElement is gone with the element it pointed to.
    if (! saveDocument())
        return false;

    // Capitalises the kind for the log, giving for example "Patch 2 : 5 saved to file!".
    const juce::String kind (layout.entryKind);
    library::log (kind.substring (0, 1).toUpperCase() + kind.substring (1) + " " + juce::String (bank) + " : "
                  + juce::String (entry) + " saved to file!");
    return true;
}

void RecordLibrary::getRecord (const juce::XmlElement* doc, int bank, int entry, int recordSize, juce::uint8 mask,
                               juce::Array<juce::uint8>& out)
{
    const auto* element = library::child (library::child (doc, bank), entry);
    // With fewer than two attributes the text stays empty, and the record comes out as zeros.
    const auto text = (element != nullptr && element->getNumAttributes() >= 2) ? element->getAttributeValue (1) : juce::String();
    library::decodeRecord (text, recordSize, mask, out);
}
