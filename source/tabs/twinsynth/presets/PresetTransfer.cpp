/*
 * Moves presets between slots of an instrument, or between the instrument and files, as a state
 * machine driven by replies and timers. An operation is accepted, confirmed through the alert, and
 * then either fetches presets from the instrument or reads them from files. Fetching alternates
 * one request with its reply; writing sends a name, then the data, and waits for the
 * acknowledgement before the next preset. A watchdog is restarted as messages pass and fails the
 * operation when it runs out. The lists, counters and phase are shared by all steps and cleared
 * when the operation ends.
 */
#include "PresetTransfer.h"
#include "tabs/frame/PresetFiles.h"
#include "PresetPrompt.h"

#include "core/ModelTable.h"
#include "core/SysExHeader.h"
#include "core/devices/ParserSupport.h"
#include "core/devices/TwinSynthDevice.h"
#include "ui/shell/DeviceTabLink.h"

namespace
{
/** Per kind (patch, sequence, FX preset): the dump request, the dump or data message, and the
    name write whose acknowledgement carries the same command. */
struct KindCommands
{
    int request, dump, nameWrite;
    const char* caption;
};

// Indexed by kind, so the order must match the kind numbers 0, 1 and 2 that canBegin lets through.
constexpr KindCommands kindCommands[] = { { .request = 0x17, .dump = 0x02, .nameWrite = 0x08, .caption = "Patch" },
                                          { .request = 0x1b, .dump = 0x10, .nameWrite = 0x13, .caption = "Sequence" },
                                          { .request = 0x3e, .dump = 0x32, .nameWrite = 0x3d, .caption = "FX preset" } };

constexpr int transferModeController = 127, transferModeStart = 3, transferModeEnd = 4;
// The three gaps go through pause(), where the link decides the real wait; closeAlertMs is used as
// it stands.
constexpr int nameWriteGapMs = 10, sequenceGapMs = 50, nextWriteGapMs = 50, closeAlertMs = 500;
} // namespace

// modelCode feeds rules and rules feeds files, so the class must declare these members in that
// order, whatever the order written here.
PresetTransfer::PresetTransfer (PresetTransferPage& owner) : page (owner),
                                                             modelCode (owner.getLink().getModelCode()),
                                                             rules (PresetFiles::rulesFor (modelCode)),
                                                             files (rules),
                                                             alert (owner, *this)
{
}

// File choosers and queued calls may answer after the page has gone. They hold the alive flag and
// test it before they touch this object, so clearing it turns a late answer into nothing.
PresetTransfer::~PresetTransfer()
{
    *alive = false;
    for (int id : { watchdogTimer, patchDataTimer, sequenceDataTimer, fxDataTimer, nextWriteTimer, closeAlertTimer })
        stopTimer (id);
    // The instrument's own reports must reach the tab again when the page goes mid-operation.
    if (active)
        if (auto* object = page.getLink().getTwinSynthDevice())
            object->transferInProgress = false;
}

int PresetTransfer::pause (int instrumentMs) const { return page.getLink().transferPauseMs (instrumentMs); }

juce::File PresetTransfer::recoveryFolder() { return PresetTransferFiles::recoveryFolder(); }

juce::String PresetTransfer::fileNameFor (const PresetSlot& preset) { return PresetTransferFiles::fileNameFor (preset); }

//==============================================================================
bool PresetTransfer::canBegin (int newKind) const
{
    // The confirmation text dereferences rules without a check, so a model without rules is
    // refused here. An operation still pending or an alert still busy also refuses a new one.
    return rules != nullptr && ! isPending() && ! alert.isBusy() && juce::isPositiveAndBelow (newKind, 3)
        && (newKind != PresetKind::fxPreset || page.hasFxPresets());
}

bool PresetTransfer::isAddressable (int newKind, const juce::Array<PresetSlot>& list) const
{
    // Every address goes into a SysEx: it must name a slot the instrument has.
    const int banks = newKind == PresetKind::patch ? page.getNumPatchBanks() : 1;
    // One bad entry refuses the whole list, and so does an empty list; this is why startOperation
    // can read the first source without a check. Sequences and FX presets have a single bank, so
    // an entry in bank 1 fails for them.
    for (const auto& entry : list)
        if (entry.isNone() || entry.getBank() >= banks || entry.getSlot() >= PresetSlot::slotsPerBank)
            return false;
    return ! list.isEmpty();
}

// True means that the operation was accepted, not that it has finished. Sources and targets are
// paired by index, hence the equal sizes.
bool PresetTransfer::begin (Mode newMode, int newKind, const juce::Array<PresetSlot>& from, const juce::Array<PresetSlot>& to)
{
    if (! canBegin (newKind) || (newMode != replace && newMode != swap) || from.size() != to.size()
        || ! isAddressable (newKind, from) || ! isAddressable (newKind, to))
        return false;

    mode = newMode;
    kind = newKind;
    sources = from;
    targets = to;
    // A patch or FX preset counts one step for the dump fetched and one for the acknowledgement. A
    // sequence counts its messages once on the way in, once on the way out, and one
    // acknowledgement. Both directions of a swap are counted, so swapping three patches makes 3 *
    // 2 * 2 = 12 steps.
    const int perPreset = kind == PresetKind::sequence ? 2 * messagesPerSequence + 1 : 2;
    totalSteps = sources.size() * perPreset * (mode == swap ? 2 : 1);
    askForConfirmation();
    return true;
}

bool PresetTransfer::beginExport (int newKind, const juce::Array<PresetSlot>& from)
{
    if (! canBegin (newKind) || ! isAddressable (newKind, from))
        return false;

    mode = exportPresets;
    kind = newKind;
    sources = from;
    // An export writes nothing to the instrument, so its steps are just the messages it receives.
    totalSteps = sources.size() * (kind == PresetKind::sequence ? messagesPerSequence : 1);
    askForConfirmation();
    return true;
}

bool PresetTransfer::beginImport (int newKind, const juce::Array<PresetSlot>& to, bool wholeBank)
{
    if (! canBegin (newKind) || ! isAddressable (newKind, to))
        return false;

    // The mode is set before the chooser opens, because importFilesChosen ignores an answer that
    // finds another mode. The confirmation follows later, when the number of files is known.
    mode = importPresets;
    kind = newKind;
    targets = to;
    files.dialogs().chooseImportFiles (files.getLastFolder(), wholeBank, [this, token = alive] (const juce::Array<juce::File>& chosen) {
        if (*token)
            importFilesChosen (chosen);
    });
    return true;
}

void PresetTransfer::setFileDialogs (std::unique_ptr<PresetFileDialogs> dialogs) { files.setDialogs (std::move (dialogs)); }

void PresetTransfer::askForConfirmation()
{
    errorMessage.clear();
    // The tab stays disabled from here until dropOperation or finishOperation enables it again.
    setTabEnabled (false);
    // After "Yes to all" the question is skipped by giving the answer 2, a plain "Yes", on the
    // user's behalf.
    if (yesToAll)
        return wexenAlertWindowCallback (confirmAlertId, 2);

    const auto question = PresetPrompt::confirmationText (*rules, (PresetPrompt::Operation) mode, kind, sources,
                                                          targets, files.numImportFiles());
    alert.show (confirmAlertId, question, "Yes to all", "Yes", "No", false);
}

void PresetTransfer::wexenAlertWindowCallback (int alertId, int result)
{
    alert.answered();
    // Leaving the progress alert is the moment to tell the user about changed file names, since
    // the notice uses the same alert object.
    if (alertId == progressAlertId && (result == 1 || result == 2))
        return showNamesNoticeIfNeeded();

    // An answer that comes twice or too late finds the operation running or already idle and is
    // ignored.
    if (alertId != confirmAlertId || active || mode == idle)
        return;

    if (result == 1 || result == 2)
    {
        yesToAll = yesToAll || result == 1;
        return confirmed();
    }

    // "No": the queued operation is dropped and nothing is sent.
    if (result == 3)
        dropOperation();
}

void PresetTransfer::confirmed()
{
    // The opening message goes out once per operation, before its first request or write. The flag
    // records that a closing message is owed.
    if (! transferModeOn)
    {
        send (juce::MidiMessage::controllerEvent (1, transferModeController, transferModeStart));
        transferModeOn = true;
    }

    switch (mode)
    {
        case replace:
        case swap: return startOperation();
        case exportPresets:
            // Transfer mode is already on while the folder chooser is open; a cancelled choice
            // reaches dropOperation, which switches it off.
            return files.dialogs().chooseExportFolder (files.getLastFolder(), &page.getComponent(), [this, token = alive] (const juce::Array<juce::File>& chosen) {
                if (*token)
                    exportFolderChosen (chosen);
            });
        case importPresets: return runImport();
        case idle: return;
    }
}

// Ends an operation that was never started: its callers have ruled out active, so there are no
// transfer timers to stop and no result to show.
void PresetTransfer::dropOperation()
{
    mode = idle;
    sources.clear();
    targets.clear();
    files.clearOperation();
    setTabEnabled (true);
    // An import cancelled in its file chooser arrives here before transfer mode was switched on,
    // so the closing message depends on the flag.
    if (transferModeOn)
    {
        send (juce::MidiMessage::controllerEvent (1, transferModeController, transferModeEnd));
        transferModeOn = false;
    }
}

void PresetTransfer::startOperation()
{
    active = true;
    if (auto* object = page.getLink().getTwinSynthDevice())
        object->transferInProgress = true;

    alert.showProgress (totalSteps);
    phase = fetchingSources;
    alert.setMessage (juce::String ("Requesting presets from ") + ModelTable::get (modelCode).shortName + "...");
    // Just the first source is requested here. Each preset that arrives complete triggers the next
    // request through fetched().
    request (sources.getReference (0));
}

//==============================================================================
void PresetTransfer::exportFolderChosen (const juce::Array<juce::File>& chosen)
{
    if (mode != exportPresets || active)
        return;

    // A cancelled chooser, or anything but a folder, ends the export with nothing fetched.
    const auto folder = chosen.isEmpty() ? juce::File() : chosen.getFirst();
    if (! folder.isDirectory())
        return dropOperation();

    files.setExportFolder (folder);
    startOperation();
}

void PresetTransfer::showNamesNoticeIfNeeded()
{
    if (! files.takeNamesChanged())
        return;

    // A close that is still pending must not run while the notice is up.
    stopTimer (closeAlertTimer);
    const auto text = "Export complete - Preset names changed:\nThe following characters are not supported by your OS:\n"
        + PresetFiles::unsupportedFileNameCharacters();
    alert.show (namesNoticeAlertId, text, "Ok", {}, {}, true);
}

//==============================================================================
void PresetTransfer::importFilesChosen (const juce::Array<juce::File>& chosen)
{
    if (mode != importPresets || active)
        return;

    if (files.takeImportFiles (chosen) == 0)
        return dropOperation();

    // The question reads a range from the first and last entry and expects ascending slots, so the
    // sorting comes before it.
    sortByOrder (targets);
    // Surplus slots or files do not count: eight slots and five files make n 5.
    const int n = juce::jmin (targets.size(), files.numImportFiles());
    totalSteps = n * (kind == PresetKind::sequence ? messagesPerSequence : 1);
    askForConfirmation();
}

void PresetTransfer::runImport()
{
    active = true;
    if (auto* object = page.getLink().getTwinSynthDevice())
        object->transferInProgress = true;
    alert.showProgress (totalSteps);

    // Every file that will be used is read and checked before anything of any file is sent.
    errorMessage = files.readImport (kind, targets, writes);
    if (errorMessage.isNotEmpty())
        return finishOperation (false);

    // Reading can succeed and still yield nothing to write; that ends as a failure with its own
    // text rather than as an empty success.
    if (writes.empty())
    {
        errorMessage = "No sysexes chosen to send";
        return finishOperation (false);
    }
    beginWriting();
}

//==============================================================================
void PresetTransfer::request (const PresetSlot& slot)
{
    const auto& commands = kindCommands[kind];
    juce::Array<juce::uint8> bytes;
    writeSysExHeader (bytes, modelCode);
    bytes.add ((juce::uint8) commands.request);
    // Sequences have no bank, so the byte is sent as 0 for them.
    bytes.add ((juce::uint8) (kind == PresetKind::sequence ? 0 : slot.getBank()));
    bytes.add ((juce::uint8) slot.getSlot());
    send (juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size()));
    // Opens the door for one preset. Once it is complete, fetched() clears the flag, and a
    // repeated dump is no longer stored.
    awaitingReply = true;
    startTimer (watchdogTimer, watchdogMs);
}

// The result says whether the message belonged to preset transfer, not whether it was used: a dump
// or name acknowledgement from this model returns true even when no operation is running. Other
// messages return false.
bool PresetTransfer::handleReply (const juce::MidiMessage& message, int numBytes)
{
    // The device link hands some replies on with a count shorter than the message; the
    // positions read below are checked against the message itself.
    juce::ignoreUnused (numBytes);
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    // Eight bytes cover the header, the command in position 5 and the positions 6 and 7 that the
    // dump handlers read.
    if (size < 8 || data[0] != 0xf0 || ! hasMakerHeader (data, size) || data[4] != modelCode)
        return false;

    const int command = data[5];
    const auto& commands = kindCommands[kind];
    const bool isDump = command == 0x02 || command == 0x10 || command == 0x32;
    const bool isAck = command == 0x08 || command == 0x13 || command == 0x3d;
    if (! isDump && ! isAck)
        return false;

    // Only the messages of the kind being moved take part: another kind's dump or
    // acknowledgement must never be written or counted as this one.
    if (! active || command != (isDump ? commands.dump : commands.nameWrite))
        return true;

    // The phase decides what counts: dumps while fetching, acknowledgements while writing. The
    // opposite pairing is consumed without effect.
    if (isDump && phase != notFetching)
    {
        if (kind == PresetKind::sequence)
            takeSequenceMessage (message);
        else
            takeDump (message);
    }
    else if (isAck && phase == notFetching && size >= 10)
    {
        acknowledge (message);
    }
    return true;
}

void PresetTransfer::takeDump (const juce::MidiMessage& dump)
{
    const auto* data = dump.getRawData();
    const auto& head = phase == fetchingSources ? sources.getReference (nextSource) : targets.getReference (nextPartner);
    // A patch dump carries bank and slot; an FX preset dump only its slot (one bank).
    const bool matches = kind == PresetKind::patch ? data[6] == head.getBank() && data[7] == head.getSlot()
                                                   : data[6] == head.getSlot();
    // A dump of another slot, or one nobody waits for, is not an error. It is dropped, the
    // watchdog starts anew and the open request stays open.
    if (! matches || ! awaitingReply)
        return startTimer (watchdogTimer, watchdogMs);

    alert.step();
    fetched ({ dump });
}

void PresetTransfer::takeSequenceMessage (const juce::MidiMessage& received)
{
    const auto& head = phase == fetchingSources ? sources.getReference (nextSource) : targets.getReference (nextPartner);
    // A sequence message has its slot in position 7, unlike the FX preset dump with position 6.
    if (received.getRawData()[7] != head.getSlot() || ! awaitingReply)
        return startTimer (watchdogTimer, watchdogMs);

    // Stored sequence messages carry 02 in position 6 on their way back.
    juce::Array<juce::uint8> bytes (received.getRawData(), received.getRawDataSize());
    bytes.set (6, 0x02);
    // The bytes already include the SysEx start and end, so the message is built from them
    // directly; createSysExMessage would add both a second time.
    sequenceInProgress.add (juce::MidiMessage (bytes.getRawDataPointer(), bytes.size()));
    alert.step();

    // One request is answered by several messages, so awaitingReply stays set until the last of
    // them is in.
    if (sequenceInProgress.size() < messagesPerSequence)
        return startTimer (watchdogTimer, watchdogMs);

    // Copied out and cleared first, because fetched() may request the next sequence, whose
    // messages must start with an empty collection.
    auto complete = sequenceInProgress;
    sequenceInProgress.clear();
    fetched (complete);
}

void PresetTransfer::fetched (juce::Array<juce::MidiMessage> data)
{
    awaitingReply = false;
    if (mode == exportPresets)
    {
        // The index moves on in the same expression, so the test below already looks at the next
        // source. A file that cannot be written ends the export at once.
        errorMessage = files.writeExport (sources.getReference (nextSource++), data);
        if (errorMessage.isNotEmpty())
            return finishOperation (false);
        if (nextSource < sources.size())
            return request (sources.getReference (nextSource));

        // This clears the lists but leaves kind as it was, which is why kind can still be read
        // afterwards.
        finishOperation (true);
        // A patch export closes its alert by itself, as its "Done" button would.
        if (kind == PresetKind::patch)
            alert.clickFirstButton();
        return;
    }

    if (phase == fetchingSources)
    {
        // Data is appended in request order, so entry i belongs to sources[i]; unwritten() relies
        // on that pairing.
        sourceData.push_back (std::move (data));
        ++nextSource;
    }
    else
    {
        partnerData.push_back (std::move (data));
        ++nextPartner;
    }
    requestNextOrSave();
}

void PresetTransfer::requestNextOrSave()
{
    if (phase == fetchingSources && nextSource < sources.size())
        return request (sources.getReference (nextSource));

    // A swap fetches all sources before the first partner. After the phase changes, control falls
    // through to the next test, which requests target 0.
    if (phase == fetchingSources && mode == swap)
        phase = fetchingPartners;

    if (phase == fetchingPartners && nextPartner < targets.size())
        return request (targets.getReference (nextPartner));

    startSaving();
}

std::vector<PresetTransfer::Write> PresetTransfer::unwritten() const
{
    if (phase == notFetching)
        return { writes.begin() + (std::ptrdiff_t) juce::jmin (nextWrite, writes.size()), writes.end() };

    // Still fetching: each preset fetched so far with the slot it was bound for. A source goes
    // to its target; a swap partner goes back to its source's slot.
    std::vector<Write> pending;
    for (size_t i = 0; i < sourceData.size(); ++i)
        pending.push_back ({ sources[(int) i], targets[(int) i], sourceData[i] });
    for (size_t i = 0; i < partnerData.size(); ++i)
        pending.push_back ({ targets[(int) i], sources[(int) i], partnerData[i] });
    return pending;
}

void PresetTransfer::startSaving()
{
    // Must come before beginWriting() changes the phase: from then on unwritten() reads the write
    // list instead of the fetched data this list is made from.
    writes = unwritten();
    beginWriting();
}

void PresetTransfer::beginWriting()
{
    nextWrite = 0;
    // From here on handleReply listens for acknowledgements instead of dumps.
    phase = notFetching;
    alert.setMessage (juce::String ("Saving presets to ") + ModelTable::get (modelCode).shortName + "...");
    startTimer (nextWriteTimer, pause (nextWriteGapMs));
}

juce::MidiMessage PresetTransfer::nameWrite (const Write& write) const
{
    juce::Array<juce::uint8> bytes;
    writeSysExHeader (bytes, modelCode);
    for (int b : { kindCommands[kind].nameWrite, 0x01, write.target.getBank(), write.target.getSlot() })
        bytes.add ((juce::uint8) b);
    // SysEx data bytes have seven bits, so characters above 127 are left out, as is 0. The name
    // "Fläche" goes out as "Flche".
    for (auto character : write.preset.name)
        if (character >= 1 && character <= 127)
            bytes.add ((juce::uint8) character);
    return juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size());
}

void PresetTransfer::writeNext()
{
    if (nextWrite >= writes.size())
        return finishOperation (true);

    const auto& write = writes[nextWrite];
    sentSequenceMessages = 0;
    // Cleared for every preset, so that an acknowledgement arriving before the data has gone out
    // cannot complete the write.
    writeOut = false;
    send (nameWrite (write));
    // The page learns the new name as soon as it is sent, without waiting for the acknowledgement.
    page.presetWritten (kind, write.preset.name, write.target.getBank(), write.target.getSlot());
    startTimer (watchdogTimer, watchdogMs);

    // The name goes first and the data follows after a pause, on the timer that belongs to the
    // kind.
    if (kind == PresetKind::sequence)
        startTimer (sequenceDataTimer, pause (sequenceGapMs));
    else
        startTimer (kind == PresetKind::patch ? patchDataTimer : fxDataTimer, pause (nameWriteGapMs));
}

void PresetTransfer::sendSequenceMessage()
{
    const auto& data = writes[nextWrite].data;
    // The timer keeps ticking after the last message until the acknowledgement stops it. Those
    // ticks end here and leave the watchdog alone, so a missing acknowledgement still times out.
    if (sentSequenceMessages >= juce::jmin (data.size(), messagesPerSequence))
        return;

    send (data.getReference (sentSequenceMessages++));
    // True with the last message of the sequence, from which point acknowledge() accepts the
    // reply.
    writeOut = sentSequenceMessages == juce::jmin (data.size(), messagesPerSequence);
    alert.step();
    startTimer (watchdogTimer, watchdogMs);
}

void PresetTransfer::acknowledge (const juce::MidiMessage& reply)
{
    const auto* data = reply.getRawData();
    if (nextWrite >= writes.size())
        return;

    // F0 00 21 07 model command, a byte, the bank and the slot: a shorter reply names no slot.
    if (reply.getRawDataSize() < 10)
        return startTimer (watchdogTimer, watchdogMs);

    // Only the acknowledgement of the slot being written, once all of its data is out, moves on.
    const auto& target = writes[nextWrite].target;
    if (! writeOut || data[7] != target.getBank() || data[8] != target.getSlot())
        return startTimer (watchdogTimer, watchdogMs);

    stopTimer (sequenceDataTimer);
    awaitingReply = false;
    writeOut = false;
    alert.step();
    // Needs the entry before the index moves on and before finishOperation() clears the list.
    handOverCurrentPatch (writes[nextWrite]);
    ++nextWrite;

    if (nextWrite < writes.size())
        startTimer (nextWriteTimer, pause (nextWriteGapMs));
    else
        finishOperation (true);
}

void PresetTransfer::handOverCurrentPatch (const Write& write)
{
    const auto* object = page.getLink().getTwinSynthDevice();
    // Just a patch written to the slot the device object holds as current is handed over; other
    // writes leave the edited sound alone.
    if (kind != PresetKind::patch || object == nullptr || write.data.isEmpty()
        || object->currentBank != write.target.getBank() || object->currentProgram != write.target.getSlot())
        return;

    // The acknowledgement arrives from inside the port wrapper's delivery to the tab, which must
    // not be entered again: the written patch goes back to it from the message loop.
    juce::MessageManager::callAsync ([this, token = alive, dump = write.data.getFirst()] {
        if (*token)
            takeAsInstrumentSound (dump);
    });
}

void PresetTransfer::takeAsInstrumentSound (const juce::MidiMessage& dump)
{
    // The model's own parser, the one the port wrapper hands the instrument's dumps to.
    auto* object = page.getLink().getTwinSynthDevice();
    if (object == nullptr)
        return;

    // The device object applies a patch dump to the editor only outside a transfer.
    object->transferInProgress = false;
    object->parseSysEx (dump);
    // Restored from active rather than set to true: after the last preset the operation has
    // already ended by the time this queued call runs.
    object->transferInProgress = active;
}

//==============================================================================
void PresetTransfer::timerCallback (int timerId)
{
    // A timer repeats until it is stopped, so the single-shot ones stop themselves first. The
    // sequence timer is left running and sends one message per tick.
    switch (timerId)
    {
        case watchdogTimer:
            stopTimer (timerId);
            return fail();
        case patchDataTimer:
        case fxDataTimer:
            stopTimer (timerId);
            if (active && nextWrite < writes.size())
            {
                send (writes[nextWrite].data.getFirst());
                // A patch or FX preset is a single message, so its data is completely out at once
                // and the acknowledgement may count.
                awaitingReply = writeOut = true;
                startTimer (watchdogTimer, watchdogMs);
            }
            return;
        case sequenceDataTimer:
            if (active && nextWrite < writes.size())
                sendSequenceMessage();
            return;
        case nextWriteTimer:
            stopTimer (timerId);
            if (active)
                writeNext();
            return;
        case closeAlertTimer:
            stopTimer (timerId);
            if (alert.closeProgress())
                showNamesNoticeIfNeeded();
            return;
        default: stopTimer (timerId); return;
    }
}

void PresetTransfer::fail()
{
    // A more precise message that was set earlier wins over the timeout text.
    if (errorMessage.isEmpty())
        errorMessage = "Operation timed out";
    finishOperation (false);
}

// The order matters: timers stop first, then the result text is built, because saving unwritten
// presets reads the lists, phase and counters that are cleared below. Closing transfer mode comes
// last.
void PresetTransfer::finishOperation (bool success)
{
    // Nothing reaches the instrument after the end, a failure above all.
    for (int id : { nextWriteTimer, sequenceDataTimer, patchDataTimer, fxDataTimer, watchdogTimer })
        stopTimer (id);

    juce::String text = success ? juce::String ("All operations complete!")
                                : (errorMessage.isNotEmpty() ? errorMessage : juce::String ("Operation Failed"));
    // An import's presets are still in their files and an export writes each one as it arrives:
    // only a Replace or Swap can hold presets that exist nowhere else.
    if (! success && (mode == replace || mode == swap))
        text << PresetTransferFiles::saveUnwritten (unwritten(), kindCommands[kind].caption);

    alert.showResult (text);

    errorMessage.clear();
    sentSequenceMessages = 0;
    sequenceInProgress.clear();
    if (auto* object = page.getLink().getTwinSynthDevice())
        object->transferInProgress = false;
    sources.clear();
    targets.clear();
    sourceData.clear();
    partnerData.clear();
    writes.clear();
    files.clearOperation();
    nextSource = nextPartner = 0;
    nextWrite = 0;
    // With active cleared, a late reply is consumed by handleReply without effect, and a late data
    // or write timer sends nothing.
    active = awaitingReply = writeOut = false;
    phase = notFetching;
    mode = idle;

    // After "Yes to all" a success closes its alert by timer, so a series of operations runs
    // without clicks. A failure stays until the user dismisses it.
    if (! yesToAll || ! success)
        alert.offerDone();
    else
        startTimer (closeAlertTimer, closeAlertMs);

    setTabEnabled (true);
    if (transferModeOn)
    {
        send (juce::MidiMessage::controllerEvent (1, transferModeController, transferModeEnd));
        transferModeOn = false;
    }
}

void PresetTransfer::send (const juce::MidiMessage& message) { page.getLink().send (page.getSenderCode(), message); }

void PresetTransfer::setTabEnabled (bool enabled) { page.setTabEnabled (enabled); }
