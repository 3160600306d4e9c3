#include "TwinSynthRouter.h"
#include "TwinSynthHeader.h"
#include "core/ModelTable.h"
#include "core/SysExHeader.h"
#include "core/devices/ParserSupport.h"
#include "core/devices/TwinSynthDevice.h"
#include "parameters/NrpnMap.h"
#include "ui/sequencer/SequencerInterface.h"
#include "ui/shell/DeviceTabLink.h"

using namespace TwinSynth;

namespace
{
enum Command
{
    patchLoaded = 0x02,
    patchName = 0x03,
    sequenceName = 0x11,
    joystickRange = 0x22,
    settingsDump = 0x2e,
    fxPresetName = 0x31,
    fxPresetDump = 0x32,
    sequencerData = 0x40,
    zLocking = 0x4d
};

enum NameKind
{
    patchKind = 0,
    sequenceKind = 1,
    fxPresetKind = 2
};

/** Bank in byte 6, slot in byte 7, an unread byte 8, then the name up to the closing F7. */
constexpr int nameStart = 9;
/** The instruments' names have 16 characters at most; a longer report is not theirs. */
constexpr int maxNameLength = 16;

bool isNrpnController (int controller) noexcept
{
    return controller == 6 || controller == 38 || controller == 98 || controller == 99;
}
} // namespace

TwinSynthRouter::TwinSynthRouter (const TabModel& tabModel, DeviceTabLink& tabLink, const PanelLookup& tabPanels,
                                  const SequencerInterface& sequencerQueue, TwinSynthHeader& headerStrip,
                                  juce::uint32& syncBits)
    : model (tabModel),
      link (tabLink),
      panels (tabPanels),
      sequencer (sequencerQueue),
      header (headerStrip),
      clockSyncBits (syncBits)
{
}

//==============================================================================
TwinSynthDevice* TwinSynthRouter::deviceObject() const
{
    return link.getTwinSynthDevice();
}

bool TwinSynthRouter::isIdle() const
{
    const auto* object = deviceObject();
    return object != nullptr && ! object->presetRequestPending && ! object->transferInProgress;
}

void TwinSynthRouter::deliver (PanelSlot slot, const juce::MidiMessage& message, int numBytes)
{
    if (slot == PanelSlot::sequencer)
    {
        if (auto* page = sequencer.getInputListener())
            page->handleIncomingMessage (message);
        return;
    }

    if (auto* panel = panels.getPanel (slot))
        panel->handleIncomingMidiMessage (message, numBytes);
}

void TwinSynthRouter::deliverNrpn (PanelSlot slot, const juce::MidiRPNMessage& nrpn)
{
    if (auto* panel = panels.getPanel (slot))
        panel->handleIncomingNrpn (nrpn);
}

//==============================================================================
void TwinSynthRouter::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    JUCE_ASSERT_MESSAGE_THREAD

    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    if (size < 1)
        return;

    // The length handed on never reaches past the message.
    numBytes = juce::jlimit (0, size, numBytes);
    const int status = data[0];

    if ((status & 0xf0) == 0xb0)
    {
        if (size >= 3)
            handleController (message);
    }
    else if (status == 0xfa || status == 0xfc)
    {
        header.showTransport (status == 0xfa);
        deliver (PanelSlot::live, message, numBytes);
    }
    else if ((status & 0xf0) == 0xe0)
    {
        deliver (PanelSlot::joystick, message, numBytes);
    }
    else if (status == 0xf0)
    {
        handleSysEx (message, numBytes);
    }
}

void TwinSynthRouter::handleController (const juce::MidiMessage& message)
{
    const auto* data = message.getRawData();
    const int controller = data[1] & 0x7f;
    const int value = data[2] & 0x7f;

    if (isNrpnController (controller))
    {
        deliver (PanelSlot::live, message, 3);

        juce::MidiRPNMessage nrpn;
        if (nrpnDetector.parseControllerMessage ((data[0] & 0x0f) + 1, controller, value, nrpn) && nrpn.isNRPN)
            handleNrpn (nrpn);
        return;
    }

    // The header's controllers are nobody else's.
    if (header.receive (juce::MidiMessage (data[0], controller, value)))
        return;

    if (controller == model.clockSyncController)
        clockSyncBits = (juce::uint32) (value & 7);

    // The live page sees every routed controller first, then the panels of its mask in the
    // model's order.
    deliver (PanelSlot::live, message, 3);

    TabRouting::forEachReceiver ((*model.controllerRouting)[(size_t) controller], model.routeBits, model.numRouteBits,
                                 [&] (PanelSlot slot) { deliver (slot, message, 3); });
}

void TwinSynthRouter::handleNrpn (const juce::MidiRPNMessage& nrpn)
{
    int bytes[4];
    decodeNrpn (nrpn, bytes);
    const int lsb = bytes[0], msb = bytes[1];
    const int value = nrpn.value & 0x7f;
    const int valueMsb = nrpn.is14BitValue ? nrpn.value >> 7 : nrpn.value;
    auto* page = sequencer.getInputListener();

    switch (msb)
    {
        case 32: deliverNrpn (lsb == 12 ? PanelSlot::depth : PanelSlot::mod, nrpn); return;
        case 33:
            if (page != nullptr)
            {
                if (lsb != 127)
                    page->nrpnReceived (nrpn);
                else if (auto* object = deviceObject())
                {
                    // A sequence dump is complete; a value MSB of 1 says its notes came too.
                    page->sequenceDataReceived (object->sequenceSettings);
                    if (valueMsb == 1)
                        page->noteDataReceived (object->sequenceSteps);
                }
            }
            return;
        case 34:
            deliverNrpn (PanelSlot::fx, nrpn);
            deliverNrpn (PanelSlot::settings, nrpn);
            return;
        case 35:
            if (page != nullptr)
                page->nrpnReceived (nrpn);
            return;
        case 36: break;
        default: return;
    }

    for (int i = 0; i < model.numNrpn36Routes; ++i)
    {
        const auto& route = model.nrpn36Routes[i];
        if (route.lsb != lsb)
            continue;

        if (route.target == Nrpn36Route::Target::linkedSequence)
            header.receiveNrpn (nrpn);
        else if (route.form == Nrpn36Route::Form::nrpn)
            deliverNrpn (route.slot, nrpn);
        else if (const auto decoded = NrpnMap::decode (NrpnMap::portWrapperIn, model.modelCode, 36, lsb, 0, value))
            deliver (route.slot, juce::MidiMessage (0xb0, decoded->number, value), 3);
        return;
    }
}

//==============================================================================
void TwinSynthRouter::handleSysEx (const juce::MidiMessage& message, int numBytes)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();

    // The maker's header, this model, a command and the closing F7, or nothing at all.
    if (size < 7 || ! hasMakerHeader (data, size) || data[4] != model.modelCode || data[size - 1] != 0xf7)
        return;

    switch (data[5])
    {
        case patchLoaded:
            if (const auto* object = deviceObject(); object != nullptr && ! object->transferInProgress)
            {
                if (auto* mod = panels.getPanel (PanelSlot::mod))
                    mod->setAllSlotButtonsOn();
                for (auto slot : { PanelSlot::joystick, PanelSlot::live })
                    if (auto* panel = panels.getPanel (slot))
                        panel->releaseHeldButtons();
            }
            break;
        case patchName:
            if (! handleName (message, patchKind))
                return;
            break;
        case sequenceName:
            if (! handleName (message, sequenceKind))
                return;
            break;
        case fxPresetName:
            if (model.hasFxPresets)
            {
                if (! handleName (message, fxPresetKind))
                    return;
            }
            else
            {
                deliver (PanelSlot::settings, message, numBytes);
            }
            break;
        case fxPresetDump:
            // Its values came ahead of it: from here on FX values from the instrument are edits.
            if (auto* object = deviceObject())
                object->fxPresetNameReceived = false;
            deliver (PanelSlot::settings, message, numBytes);
            break;
        case joystickRange: deliver (PanelSlot::joystick, message, numBytes); break;
        case settingsDump:
            if (size < model.settingsDumpLastByte + 2)
                return;
            handleSettingsDump (message, numBytes);
            break;
        case sequencerData: deliver (PanelSlot::sequencer, message, numBytes); break;
        case zLocking:
            // A setting, and what the Ostral5's joystick does with its third axis.
            deliver (PanelSlot::settings, message, numBytes);
            deliver (PanelSlot::joystick, message, numBytes);
            break;
        default: deliver (PanelSlot::settings, message, numBytes); break;
    }

    deliver (PanelSlot::preset, message, numBytes);
}

bool TwinSynthRouter::handleName (const juce::MidiMessage& message, int kind)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    if (size < nameStart + 1 || size > nameStart + maxNameLength + 1)
        return false;

    const auto& info = ModelTable::get (model.modelCode);
    const int bank = data[6], slot = data[7];
    const int banks = kind == patchKind ? info.patchBanks : 1;
    if (bank >= banks || slot >= info.patchesPerBank)
        return false;

    const auto name = ParserSupport::readName (data, size, nameStart);
    auto* preset = panels.getPanel (PanelSlot::preset);
    const bool idle = isIdle();

    if (kind == patchKind)
    {
        // While the preset page fetches or moves presets, names are its entries, not the
        // instrument's loaded patch.
        if (! idle)
            return true;

        header.showReportedPatch (name, bank, slot);
        if (preset != nullptr)
            preset->setPresetName (kind, name, bank, slot);
        if (auto* mod = panels.getPanel (PanelSlot::mod))
            mod->setAllSlotButtonsOn();
        return true;
    }

    if (idle)
    {
        if (kind == sequenceKind)
        {
            if (auto* page = sequencer.getInputListener())
                page->sequencePresetLoaded (name, bank, slot);
        }
        else
        {
            // The parser raised the flag as it read this report; when several loads reach the
            // tab at once it has read them all, and the dump of the load before this one, taken
            // here since, has lowered it again. Raised as the tab takes the report, the values
            // between the report and its own dump stay this preset's. Only a dump lowers it, so
            // a report without one holds the preset until the next dump, as a single load does.
            if (auto* object = deviceObject())
                object->fxPresetNameReceived = true;
            if (preset != nullptr)
                preset->markFxPresetLoaded();
            if (auto* fx = panels.getPanel (PanelSlot::fx))
                fx->fxPresetLoaded (name, bank, slot);
        }
    }

    if (preset != nullptr)
        preset->setPresetName (kind, name, bank, slot);
    return true;
}

void TwinSynthRouter::handleSettingsDump (const juce::MidiMessage& message, int numBytes)
{
    const auto* data = message.getRawData();
    header.showTempoAndVolume (data[18], data[17], data[19]);

    deliver (PanelSlot::settings, message, numBytes);
    deliver (PanelSlot::joystick, message, numBytes);
    deliver (PanelSlot::sequencer, message, numBytes);
}

//==============================================================================
void TwinSynthRouter::decodeNrpn (const juce::MidiRPNMessage& nrpn, int* out)
{
    if (out == nullptr)
        return;

    std::fill (out, out + 4, 0);

    const auto channel = juce::jlimit (1, 16, nrpn.channel);
    const auto parameter = juce::jlimit (0, 0x3fff, nrpn.parameterNumber);
    const auto value = juce::jlimit (0, nrpn.is14BitValue ? 0x3fff : 0x7f, nrpn.value);

    int n = 0;
    for (const auto metadata : juce::MidiRPNGenerator::generate (channel, parameter, value, nrpn.isNRPN, nrpn.is14BitValue))
    {
        if (n == 4)
            break;
        const auto message = metadata.getMessage();
        out[n++] = message.getRawDataSize() >= 3 ? message.getRawData()[2] : 0;
    }
}
