#pragma once

#include "SimulatedInstrument.h"
#include "SimulatedModel.h"

#include <map>

namespace korvane::test
{
/** The named banks of a simulated Trumil or WS2, and what it does with the header's requests.
    Installed on a SimulatedInstrument, it answers a bank-names request (07 bank, and on the
    Trumil 12 bank for sequences) with one name report per slot: 16 a bank on the Trumil, 8 on
    the WS2 (03 or 11, the number bank * slots + slot, an unread 00, the name). Once a test asks for
    it (answerSelections), a program change loads that patch: its dump (02 bank slot and the
    values) and its name report follow. A save
    (08 or 13, 41, number, name) keeps the name; the edit commands (1C, 64, 1A) are taken
    silently.

    It also holds every slot's patch (81 or 71 values) and, on the Trumil, sequence (1806 bytes)
    and speaks the librarian's transfer protocol, answering a request name first: a patch request
    (17 bank slot) with the name report and the dump (02 bank slot values), a sequence request
    (1B 00 number) with the name report and both sequence parts (command 16), ended as the
    instrument ends them. A name write (08 or 13, 01, number, name) followed by the data (the
    Trumil's patch write carries the slot before the bank, the WS2's the bank first; a sequence
    comes as the eleven upload packets 10 02) stores both; a patch is acknowledged (08 02) once
    its data arrived, a sequence name write (13 02) at once. Data without its name write is an
    audition of the location the instrument plays, kept apart.

    Names start as "P<number>" and "S<number>", so a test can see which slot a name came from.
    Every simulated Trumil and WS2 has one (SimulatedInstrument::modelState). */
class SimulatedTrumilFamilyMemory : public SimulatedModelState
{
public:
    explicit SimulatedTrumilFamilyMemory (SimulatedInstrument& synth);

    juce::String name (bool sequence, int number) const;
    void setName (bool sequence, int number, const juce::String& name);
    /** Names requests stay unanswered while false. */
    void setAnswering (bool answering);
    /** From now on a program change loads the patch and reports it, as the instrument does. */
    void answerSelections();
    /** The names requests received, as "patches <bank>" or "sequences <bank>", in order. */
    juce::StringArray requests() const;
    /** The saves received, as "patch <number> <name>" or "sequence <number> <name>", in order. */
    juce::StringArray saves() const;

    /** The live page's SysEx received (play state, slot scales, custom notes), as hex, in order. */
    juce::StringArray liveMessages() const;

    int slotsPerBank() const { return perBank; }

    /** The patch or sequence a slot holds now. */
    juce::Array<juce::uint8> item (bool sequence, int number) const;
    void setItem (bool sequence, int number, const juce::Array<juce::uint8>& data);
    /** Transfer requests and writes stay unanswered while false. */
    void setAnsweringTransfers (bool answering);
    /** The writes stored, as "patch <number> <name>" or "sequence <number> <name>", in order. */
    juce::StringArray writes() const;
    /** The auditions received, as "patch <bank> <slot>" or "sequence <location>", in order. */
    juce::StringArray auditions() const;
    /** Everything of the transfer protocol received, as "request", "name", "data", "packet", in order. */
    juce::StringArray transferLog() const;
    /** A sequence as the simulated instrument first holds it. */
    static juce::Array<juce::uint8> sequenceValues (int number);

    static juce::String initialName (bool sequence, int number);
    /** A name report as the instrument sends it. */
    static juce::MidiMessage nameReport (int model, bool sequence, int number, const juce::String& name);
    /** The values the simulated instrument holds for a patch. */
    static juce::Array<juce::uint8> patchValues (int model, int number);

private:
    void answer (bool sequence, int bank);
    void load (int number);
    void takeSave (bool sequence, const juce::MidiMessage& m);
    void keepLive (const juce::MidiMessage& m);
    void answerRequest (bool sequence, int number);
    void takeNameWrite (bool sequence, const juce::MidiMessage& m);
    void takePatchData (const juce::MidiMessage& m);
    void takeSequencePacket (const juce::MidiMessage& m);

    SimulatedInstrument& synth;
    const int perBank;
    mutable juce::CriticalSection lock;
    std::map<std::pair<bool, int>, juce::String> renamed;
    juce::StringArray requestLog, saveLog, liveLog;
    bool answering = true;
    std::map<std::pair<bool, int>, juce::Array<juce::uint8>> items;
    bool answeringTransfers = true;
    /** The name write waiting for its data (-1: none), per kind. */
    int writeNumber[2] = { -1, -1 };
    juce::String writeName[2];
    juce::Array<juce::uint8> packets;
    int packetCount = 0;
    juce::StringArray writeLog, auditionLog, protocolLog;
};
} // namespace korvane::test
