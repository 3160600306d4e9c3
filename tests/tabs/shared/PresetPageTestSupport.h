/*
 * Builds a running editor around one simulated synth and gives the preset page tests direct
 * handles on what they check. connect() comes first: it adds the instrument, chooses its port,
 * finds the tab, its page and the list pane, and fills the pointers that the other helpers
 * dereference. Clicks and presses then go in through the page's own buttons, while waitFor() pumps
 * until a condition on the bank records or the device holds. What the synth received shows what
 * the page sent.
 */
#pragma once

// The fixture of the preset page tests: the real editor and tab with a simulated instrument that
// holds named preset banks.

#include "TwinSynthTabTestSupport.h"
#include "core/devices/TwinSynthDevice.h"
#include "support/SyntheticMouse.h"
#include "support/sim/SimulatedPresetMemory.h"
#include "tabs/shared/TwinSynthPresetSection.h"

namespace korvane::test
{
inline constexpr int presetPageChannel = 3;

class PresetPageEndToEnd : public EditorFixture, public ::testing::WithParamInterface<TwinModel>
{
protected:
    using S = TwinSynth::PanelSlot;

    int model() const { return GetParam().code; }
    bool hasFx() const { return model() != 26; }
    int patchBanks() const { return model() == 26 ? 3 : 5; }

    /** Connects the instrument and opens the tab on its preset page, which asks for the names of
        the instrument's current bank (0). */
    void connect (bool answering = true)
    {
        // A failed ASSERT in here ends connect() alone, not the test that called it, and the
        // pointers set after it then stay null.
        synth = &addInstrument ("Synth", model());
        synth->setChannel (presetPageChannel);
        memory = synth->presets();
        ASSERT_NE (memory, nullptr);
        memory->setAnswering (answering);
        openEditor();
        editor->setSize (1200, 800);
        ASSERT_TRUE (choosePort ("Synth"));
        ASSERT_TRUE (waitFor ([&] { return object() != nullptr && device()->midiChannel == presetPageChannel; }));
        settle (100);

        tab = tabAs<TwinSynthTab>();
        ASSERT_NE (tab, nullptr);
        page = dynamic_cast<TwinSynthPresetSection*> (tab->getPanel (S::preset));
        ASSERT_NE (page, nullptr);
        pane = page->listPane.get();

        tab->showWidePage (0);
        editor->resized();
        // With answering off the names would not come in, and waiting for them would only run into
        // the timeout.
        if (answering)
            ASSERT_TRUE (waitFor ([&] { return record (0, 0)->namesLoaded; }));
        settle (30);
        // Drops the traffic of connecting and of the first name request, so that sysExSent()
        // starts from nothing.
        synth->clearReceived();
    }

    TwinSynthDevice* object() { return device() != nullptr ? device()->getTwinSynthDevice() : nullptr; }

    bool waitFor (const std::function<bool()>& condition, int timeoutMs = 3000)
    {
        return pumpUntil ([&] { ports.flushInput(); return condition(); }, timeoutMs);
    }

    PresetBank* record (int kind, int bank) { return pane->findBank (kind, bank); }
    ZarnelPresetButton& slot (int i) { return *pane->slotButtons[i]; }

    void click (juce::Button& button)
    {
        // triggerClick() only posts the click; settling lets it be handled before the caller looks
        // at the result.
        button.triggerClick();
        settle (5);
    }

    /** Shows a bank and waits until its names are in. */
    void showLoaded (juce::Button& button, int kind, int bank)
    {
        click (button);
        // A bank loaded earlier passes at once, unless a request is still open.
        ASSERT_TRUE (waitFor ([&] { return record (kind, bank)->namesLoaded && ! object()->presetRequestPending; }));
        settle (10);
    }

    /** A press on a slot button as the pointer makes it: it enters the button, then presses. */
    void press (int i, juce::ModifierKeys modifiers = {})
    {
        auto& button = slot (i);
        button.modifierKeysChanged (modifiers);
        SyntheticMouse mouse (button, modifiers);
        // Called through Component, where mouseEnter() is public; juce::Button declares its
        // override protected.
        static_cast<juce::Component&> (button).mouseEnter (mouse.eventAt ({ 5.0f, 5.0f }, false, false));
        mouse.click (5.0f, 5.0f);
        button.modifierKeysChanged ({});
    }

    juce::StringArray shownNames (int count = 100)
    {
        juce::StringArray names;
        for (int i = 0; i < count; ++i)
            names.add (slot (i).nameLabel.getText());
        return names;
    }

    static juce::StringArray initialNames (int kind, int bank, int count = 100)
    {
        juce::StringArray names;
        for (int i = 0; i < count; ++i)
            names.add (SimulatedPresetMemory::initialName (kind, bank, i));
        return names;
    }

    juce::StringArray sysExSent (int command)
    {
        juce::StringArray hex;
        // F0, three maker bytes and the model come first, so the command is byte 5; messages under
        // seven bytes are passed over before it is read.
        for (const auto& m : synth->receivedSysEx())
            if (m.getRawDataSize() > 6 && m.getRawData()[5] == command)
                hex.add (packed (m));
        return hex;
    }

    static juce::String packed (const juce::MidiMessage& m) { return toHex (m).removeCharacters (" "); }

    juce::String header() const
    {
        // Model 26 gives F00021071A, unspaced like the output of packed(), so the two can be
        // compared or joined.
        return "F0002107" + juce::String::toHexString (model()).paddedLeft ('0', 2).toUpperCase();
    }

    SimulatedInstrument* synth = nullptr;
    SimulatedPresetMemory* memory = nullptr;
    TwinSynthTab* tab = nullptr;
    TwinSynthPresetSection* page = nullptr;
    TwinSynthPresetListSection* pane = nullptr;
};
} // namespace korvane::test
