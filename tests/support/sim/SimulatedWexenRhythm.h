#pragma once

#include "SimulatedInstrument.h"
#include "SimulatedModel.h"
#include "SimulatedSampleMemory.h"

namespace korvane::test
{
/** What a Wexen Rhythm does beyond its handshake, on a SimulatedInstrument of model 102: it takes
    the pattern message, the pattern save request with its follow-up (answering the request with
    a store reply), the kit save request, the channel and the touchpad setting, and the animation
    messages (applied to its own animation), and keeps what it took. Its clock plays
    step reports only when a test asks, so a test decides where the bar lines fall.

    Every instrument of model 102 has one: SimulatedInstrument::modelState<SimulatedWexenRhythm>().
    Every handler runs on the thread that writes to the port (the message thread); the lists are
    read after a settle. */
class SimulatedWexenRhythm : public SimulatedModelState
{
public:
    explicit SimulatedWexenRhythm (SimulatedInstrument& instrument);

    /** Control Change 119 with the step (any value, so tests can send 16 and up). */
    void reportStep (int step);
    /** Step reports from the step after the last one reported, `count` of them, wrapping at 16. */
    void play (int count);
    /** Control Change 102 + row: the step and its state, or (clear) bit 4 set. */
    void stepEdit (int row, int step, bool on);
    void clearRow (int row);
    /** Any Control Change on the instrument's channel. */
    void controller (int number, int value);
    void programChange (int program);
    /** The chain-list report F0 00 21 07 66 17 <entries> F7, the entries as given (any bytes). */
    void reportChain (const juce::Array<int>& entries);
    /** The sample-slot report (command 0x18): the plug-in reads the slots from its record. */
    void reportSlots();

    /** An animation message of one lane: F0 00 21 07 66 1C lane offset value F7. */
    void animationEdit (int lane, int offset, int value);
    /** The full animation dump, 1C 7F and the 80 block bytes. */
    void animationDump (const juce::uint8* block80);
    /** Any SysEx with these bytes after the maker header (malformed ones too). */
    void sysEx (std::initializer_list<int> bytes);

    /** What the animation messages it took made of its animation: lane k's steps at 16k, its
        destination, voice, step length and on/off at 64 + k, 68 + k, 72 + k and 76 + k. */
    juce::uint8 animation[80]{};

    SimulatedInstrument& instrument;
    /** Its sample slots: uploads, deletes and the optimisation. */
    SimulatedSampleMemory samples{ instrument };
    /** The channel it sends on; the channel message sets it. */
    int channel = 1;
    int lastStep = -1;

    juce::Array<juce::MidiMessage> patterns() const;
    juce::Array<juce::MidiMessage> saveRequests() const;
    juce::Array<juce::MidiMessage> settings() const;
    /** The chain lists it was sent (command 0x17), as hex. */
    juce::StringArray chainLists() const;

    juce::Array<juce::MidiMessage> animationMessages() const;

    //==============================================================================
    // The librarian's side: the names it keeps, the name lists it answers (0F 7F, 10 7F) and
    // the store requests (11 01, 12 01) it takes, answering each with the stored name and the
    // store reply 03; the kit messages (0D) and the selection follow-up (06 14 20) it keeps.

    juce::StringArray patternNames, kitNames;
    /** Takes name list requests and store requests without answering (a silent instrument). */
    bool librarianSilent = false;
    /** The status its store replies carry (03: stored). */
    int storeStatus = 0x03;

    /** The name message of one slot: 0C (patterns) or 0E (kits), the slot, the name's bytes. */
    void sendName (bool kit, int slot, const juce::String& name);
    /** Every name of its patterns or kits, slot by slot (what a bank receive waits for). */
    void sendNames (bool kit);

    juce::Array<juce::MidiMessage> storeRequests() const;
    juce::Array<juce::MidiMessage> kitMessages() const;
    int nameListRequests() const;

private:
    mutable juce::CriticalSection lock;
    juce::Array<juce::MidiMessage> patternMessages, saveMessages, settingsMessages, chainMessages, animations;
    juce::Array<juce::MidiMessage> storeMessages, kitDumps;
    int nameLists = 0;
};
} // namespace korvane::test
