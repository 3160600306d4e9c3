#pragma once

#include "tabs/trumilfamily/common/TrumilFamilyPage.h"
#include "tabs/frame/RequestWatchdog.h"

#include <juce_gui_basics/juce_gui_basics.h>

class DeviceTabLink;
class PageSendPath;
struct TrumilState;
struct WexenSynth2State;

/** The patch half of a Trumil or WS2 header, and the Trumil's sequence half: the number and name
    labels of each, stepping through the instrument's numbers, save mode, the names the
    instrument reports and the watched requests for a bank's names.

    A step is written to the instrument directly (a program change, or CC 0 for a sequence); the
    labels wait for the instrument's report of what it loaded. In save mode the steppers choose
    the target instead, renumbering a default name after it, and SAVE writes the save directly;
    the librarian takes no action meanwhile. A name report shows unless a bank listing of that
    half or a transfer runs (its names are the librarian's then). The bank-name requests go
    through the pages' send path with the librarian's sender code, each watched (RequestWatchdog).
    Message thread only. */
class TrumilFamilyHeaderNumbers : private juce::Label::Listener
{
public:
    /** The header's controls of the two halves. */
    struct Labels
    {
        juce::Label &patchNumber, &patchName, &sequenceNumber, &sequenceName;
        juce::Button &save, &exit;
    };

    TrumilFamilyHeaderNumbers (const TrumilFamily::TabModel& model, Labels labels, DeviceTabLink& link,
                               PageSendPath& pagePath, const TrumilFamily::PageSlots& pages);
    ~TrumilFamilyHeaderNumbers() override;

    /** Asks the instrument for the names of a bank of the half, watched; nothing while a request
        cannot be watched (no device object) or for a half the model lacks. */
    void requestBankNames (bool sequences, int bank);
    /** The first time a half is shown: its bank 0's names, and the librarian's local names. */
    void requestNamesOnce (bool sequences);
    /** A name report of the instrument (patch or sequence), read within its bytes. */
    void showReportedName (bool sequence, const juce::MidiMessage& report);

    /** + or - of the half: the instrument's next number, or in save mode the next target. */
    void step (int direction, bool sequences);
    /** SAVE turned on (save mode) or off again (the save is written). */
    void saveClicked (bool on, bool sequences);
    /** EXIT: save mode ends without a save, showing what the instrument plays. */
    void exitSave (bool sequences);
    /** In save mode a name button opens its label's editor (the labels take no clicks): true
        when it did. */
    bool editName (bool sequences);

    /** The watchdogs of the two halves' name requests. */
    RequestWatchdog& getNameRequest (bool sequences) noexcept { return sequences ? sequenceNames : patchNames; }

    bool isInSaveMode() const noexcept { return saveMode; }
    /** The name a save writes. */
    const juce::String& getEditedName() const noexcept { return editedName; }

private:
    bool saveMode = false;
    /** The save target: a patch (or sequence) number of the current half. */
    int saveSlot = 0;
    juce::String editedName;
    bool patchNamesRequested = false;
    bool sequenceNamesRequested = false;

    void labelTextChanged (juce::Label*) override;

    void stepInstrument (int direction, bool sequences);
    void moveSaveSlot (int direction, bool sequences);
    void enterSaveMode (bool sequences);
    void commitSave (bool sequences);

    const TrumilFamily::NumberHalf& half (bool sequences) const noexcept;
    int currentNumber (bool sequences) const;
    juce::Label& nameLabel (bool sequences) noexcept;
    juce::Label& numberLabel (bool sequences) noexcept;
    void setLibrarianEnabled (bool enabled);

    WexenSynth2State* deviceState() const;
    TrumilState* trumilState() const;

    const TrumilFamily::TabModel& model;
    Labels labels;
    DeviceTabLink& link;
    PageSendPath& pagePath;
    const TrumilFamily::PageSlots& pages;
    RequestWatchdog patchNames, sequenceNames;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilFamilyHeaderNumbers)
};
