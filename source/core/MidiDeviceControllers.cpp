// The port wrapper's handling of the instrument's Control Changes and NRPNs.

#include "MidiDevice.h"
#include "DeviceLog.h"
#include "WexenManager.h"
#include "ModelTable.h"
#include "parameters/NrpnMap.h"

namespace
{
bool isNrpnPart (int controller)
{
    return controller == 6 || controller == 38 || controller == 98 || controller == 99;
}

} // namespace

void MidiDevice::handleControlChange (const juce::MidiMessage& m)
{
    const int controller = m.getControllerNumber();

    // An NRPN part means something only beside its neighbours; a drum machine's step edits and
    // voice values only in their order (two steps of one row in one tick must both arrive, a
    // value after the voice select that addresses it, and the step report that ends a bar).
    if ((hasDeviceObject() && isNrpnPart (controller))
        || (rhythmState != nullptr && RhythmState::keepsArrivalOrder (controller)))
        handOverNow (m);
    else
        postToTab (m, 3);

    if (manager->restoreState != WexenManager::restoreDone)
        return;

    if ((zarnel != nullptr || ostral != nullptr || ostral5 != nullptr) && isNrpnPart (controller))
        handleNrpn (m);
    else
        manager->updateParameterFromMidi (m, 1, 0);
}

void MidiDevice::handleNrpn (const juce::MidiMessage& m)
{
    juce::MidiRPNMessage rpn;
    if (! nrpnDetector.parseControllerMessage (m.getChannel(), m.getControllerNumber() & 0x7f,
                                               m.getControllerValue() & 0x7f, rpn)
        || ! rpn.isNRPN)
        return;

    const int model = modelCode.load();
    const auto decoded = NrpnMap::decode (NrpnMap::portWrapperIn, model, rpn);
    if (! decoded)
    {
        const int msb = rpn.parameterNumber >> 7;
        if (ModelTable::get (model).reportsMissingNrpnConversion && (msb < 32 || msb > 36))
            logOutLine (NrpnMap::missingConversionLine);
        return;
    }

    const int channel = juce::jlimit (1, 16, rpn.channel);
    const juce::MidiMessage parameter ((juce::uint8) (0xb0 + channel - 1), (juce::uint8) 0, (juce::uint8) decoded->value);
    manager->updateParameterFromMidi (parameter, 2, decoded->number);
}
