#pragma once

// What the tests of preset transfers share: the page's engine, entries with their own address,
// the alert's text and the transfer traffic the simulated instrument received.

#include "PresetPageTestSupport.h"
#include "support/TestSupport.h"
#include "tabs/twinsynth/presets/PresetTransfer.h"

namespace korvane::test
{
class PresetTransferFixture : public PresetPageEndToEnd
{
protected:
    PresetTransfer& transfer() { return page->getTransfer(); }

    static PresetSlot entry (const juce::String& name, int bank, int slot) { return { name, bank, slot }; }

    juce::String alertText() { return transfer().lastAlert() != nullptr ? transfer().lastAlert()->getMessageLabel().getText() : "(none)"; }

    /** The transfer messages sent (requests, writes, data), as command and address bytes. */
    juce::StringArray transferTraffic()
    {
        juce::StringArray lines;
        for (const auto& m : synth->received())
        {
            const auto* d = m.getRawData();
            if (m.isController() && m.getControllerNumber() == 127)
                lines.add ("CC127=" + juce::String (m.getControllerValue()));
            else if (m.isSysEx() && m.getRawDataSize() > 8 && d[5] != 0x07 && d[5] != 0x12 && d[5] != 0x14)
                lines.add (juce::String::toHexString (d + 5, isNameWrite (d[5]) ? 4 : 3).toUpperCase().removeCharacters (" "));
        }
        return lines;
    }

    static bool isNameWrite (int command) { return command == 0x08 || command == 0x13 || command == 0x3d; }

    TempHome home;
};
} // namespace korvane::test
