// The port wrapper's handling of the instrument's Control Changes and NRPNs.

#include "MidiDevice.h"
#include "DeviceLog.h"
#include "WexenManager.h"

namespace
{
bool isNrpnPart (int controller)
{
    return controller == 6 || controller == 38 || controller == 98 || controller == 99;
}

/** The internal parameter number of an NRPN from a Zarnel8 (or an Ostral8/Ostral5), -1 when
    the address has none; value is set to the value the parameter takes. */
int internalNumberFor (bool zarnel, int msb, int lsb, int d, int e, int& value)
{
    static constexpr int zarnelList12[] = { 37, 48, 49, 155, 156, 157, 158, 159, 160, 161, 162 };
    static constexpr int ostralList12[] = { 37, 48, 13, 49, 155, 156, 157, 158, 159, 160, 161, 162 };

    value = e;

    switch (msb)
    {
        case 32:
            if (lsb == 0)
            {
                value = d + (e >= 64 ? 64 : 0);
                return 177;
            }
            if (lsb == 12)
            {
                if (zarnel)
                    return juce::isPositiveAndBelow (d, (int) std::size (zarnelList12)) ? zarnelList12[d] : -1;
                return juce::isPositiveAndBelow (d, (int) std::size (ostralList12)) ? ostralList12[d] : -1;
            }
            if (lsb == 13)
                return d <= 3 ? 163 + d : -1;
            return -1;

        case 33:
            return (lsb >= 4 && lsb <= 7) ? 167 + (lsb - 4) : -1;

        case 34:
            if (lsb == 0)
                return 149;
            if (lsb >= 1 && lsb <= 3)
            {
                const int k = 7 * (lsb - 1) + d;
                return k <= 20 ? 128 + k : -1;
            }
            return -1;

        case 35:
            if (lsb == 1 && ! zarnel)
                return d <= 3 ? 185 + d : -1;
            return 171;

        case 36:
            switch (lsb)
            {
                case 0: return 151;
                case 1: return d <= 1 ? 153 + d : -1;
                case 2: return 152;
                case 3: return 182;
                case 5: return 179;
                case 6: return 176;
                case 7: return 189;
                case 8: return zarnel ? 194 : -1;
                case 9: return 195;
                case 10: return 196;
                case 11: return 197;
                default: return -1;
            }

        default:
            return -1;
    }
}
} // namespace

void MidiDevice::handleControlChange (const juce::MidiMessage& m)
{
    const int controller = m.getControllerNumber();

    if (hasDeviceObject() && isNrpnPart (controller))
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

    const int msb = rpn.parameterNumber >> 7;
    const int lsb = rpn.parameterNumber & 0x7f;
    const int d = rpn.is14BitValue ? rpn.value / 128 : rpn.value;
    const int e = rpn.is14BitValue ? rpn.value % 128 : 0;
    const bool fromZarnel = zarnel != nullptr;

    int value = 0;
    const int number = internalNumberFor (fromZarnel, msb, lsb, d, e, value);

    if (number < 0)
    {
        if (fromZarnel && (msb < 32 || msb > 36))
            logOutLine ("Missing NRPN conversion - patch data not fully converted");
        return;
    }

    const int channel = juce::jlimit (1, 16, rpn.channel);
    const juce::MidiMessage parameter ((juce::uint8) (0xb0 + channel - 1), (juce::uint8) 0, (juce::uint8) (value & 0x7f));
    manager->updateParameterFromMidi (parameter, 2, number);
}
