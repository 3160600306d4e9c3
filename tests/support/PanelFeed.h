#pragma once

#include "tabs/frame/TabPanel.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace korvane::test
{
/** Hands one page the instrument's messages the way its tab does, for a test that drives the page
    without a tab: the controllers of an NRPN (6, 38, 98 and 99, as the tab takes them) are
    assembled once and reach the page as one message through handleIncomingNrpn; every other
    message reaches handleIncomingMidiMessage as it is. */
class PanelFeed
{
public:
    void operator() (TabPanel& page, const juce::MidiMessage& message)
    {
        const auto* data = message.getRawData();
        if (message.getRawDataSize() >= 3 && (data[0] & 0xf0) == 0xb0 && isParameterController (data[1]))
        {
            juce::MidiRPNMessage nrpn;
            if (detector.parseControllerMessage ((data[0] & 0x0f) + 1, data[1], data[2] & 0x7f, nrpn))
                page.handleIncomingNrpn (nrpn);
            return;
        }
        page.handleIncomingMidiMessage (message, message.getRawDataSize());
    }

    static bool isParameterController (int controller) noexcept
    {
        // Controllers 100 and 101 are parameters of their own on these instruments, never an RPN.
        return controller == 6 || controller == 38 || controller == 98 || controller == 99;
    }

private:
    juce::MidiRPNDetector detector;
};
} // namespace korvane::test
