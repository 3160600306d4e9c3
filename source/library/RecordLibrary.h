#pragma once

#include "library/LibraryFile.h"

#include <functional>

/** One library file of banks of fixed-size byte records (Trumil patches and sequences, WS2
    patches): bank elements with a name, each holding entries "<kind>_<position>" with a "name"
    and the record as memory-block Base64 text in the second attribute. The managers own one per
    file and keep the document themselves, since the tabs work on it directly. */
class RecordLibrary
{
public:
    struct Layout
    {
        const char* rootTag;
        const char* entryKind; // "patch" or "sequence"
        int entriesPerBank;
        int recordSize;
        juce::uint8 mask; // 0x7F for patches, 0xFF for sequences
        bool checkEntryContent; // an entry with content must start with a <patch> element
    };

    struct Texts
    {
        const char* found;
        const char* checking;
        const char* good;
        const char* checkFailed; // null when a failed check logs nothing
        const char* missing;
        const char* created;
        const char* creationFailed;
    };

    /** Builds the new file's document; `write` stores the document built so far. */
    using Builder = std::function<void (juce::XmlElement& root, const std::function<void()>& write)>;

    /** `libraryName` names the library to the user (see LibraryFile). */
    RecordLibrary (const juce::File& file, Layout layout, Texts texts, const juce::String& libraryName = {});

    /** Loads the file into `doc`, or creates it with `builder`, and holds the result as stored;
        returns whether the library passed its check (a new file always counts as passing). */
    bool loadOrCreate (std::unique_ptr<juce::XmlElement>& doc, const Builder& builder);

    bool check (const juce::XmlElement* root) const;

    /** Writes the document; one its file refuses is put back as stored (see LibraryFile::save). */
    bool save (juce::XmlElement& doc) { return store.save (doc); }

    /** Replaces entry `entry` of bank `bank` and saves with `saveDocument`, which must save
        through save(); false (nothing changed, nothing saved) when either does not exist or the
        file refuses the save. */
    bool setRecord (juce::XmlElement& doc, int bank, int entry, const juce::Array<juce::uint8>& data,
                    const juce::String& name, const std::function<bool()>& saveDocument);

    /** Exactly recordSize bytes of the entry's record, masked; zeros where anything is missing. */
    static void getRecord (const juce::XmlElement* doc, int bank, int entry, int recordSize, juce::uint8 mask,
                           juce::Array<juce::uint8>& out);

    /** A new entry element "<kind>_<position>" with "name" first and the record second. */
    std::unique_ptr<juce::XmlElement> makeEntry (int position, const juce::String& name, const juce::Array<juce::uint8>& data) const;

    LibraryFile& getStore() noexcept { return store; }
    const LibraryFile& getStore() const noexcept { return store; }

private:
    void parseInto (std::unique_ptr<juce::XmlElement>& doc);

    LibraryFile store;
    Layout layout;
    Texts texts;
};
