#pragma once

// The fixture of the preset page tests: the real editor and tab with a simulated instrument that
// holds named preset banks.

#include "tabs/twinsynth/TwinSynthTabTestSupport.h"
#include "core/devices/TwinSynthDevice.h"
#include "support/OffscreenWindow.h"
#include "support/SyntheticMouse.h"
#include "support/sim/SimulatedPresetMemory.h"
#include "tabs/twinsynth/presets/TwinSynthPresetSection.h"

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
        pane = &page->getList();
        for (int i = 0; i < PresetSlot::slotsPerBank; ++i)
            slotButtons[(size_t) i] = &control<ZarnelPresetButton> (*pane, "Slot " + juce::String (i));

        tab->showWidePage (0);
        editor->resized();
        if (answering)
        {
            ASSERT_TRUE (waitFor ([&] { return record (0, 0)->namesLoaded; }));
        }
        settle (30);
        synth->clearReceived();
    }

    TwinSynthDevice* object() { return device() != nullptr ? device()->getTwinSynthDevice() : nullptr; }

    bool waitFor (const std::function<bool()>& condition, int timeoutMs = 10000)
    {
        return pumpUntil ([&] { ports.flushInput(); return condition(); }, timeoutMs);
    }

    /** Waits until a further press is a first press again, however late the click's timer runs. */
    void waitForClickToEnd()
    {
        ASSERT_TRUE (waitFor ([&] { return ! pane->isClickPending(); }, 10000)) << "the click never ended";
    }

    PresetBank* record (int kind, int bank) { return pane->findBank (kind, bank); }
    ZarnelPresetButton& slot (int i) { return *slotButtons[(size_t) i]; }
    /** The page's buttons, by what they say; a patch bank's by its number. */
    ZarnelButton& button (const juce::String& name) { return control<ZarnelButton> (*page, name); }
    ZarnelButton& bankButton (int bank) { return button ("Bank " + juce::String (bank)); }
    juce::Viewport& listViewport() { return control<juce::Viewport> (*page, "Preset List"); }
    juce::Label& statusLabel() { return control<juce::Label> (*page, "Preset Error"); }

    void click (juce::Button& button)
    {
        button.triggerClick();
        settle (5);
    }

    /** Shows a bank and waits until its names are in. */
    void showLoaded (juce::Button& button, int kind, int bank)
    {
        click (button);
        ASSERT_TRUE (waitFor ([&] { return record (kind, bank)->namesLoaded && ! object()->presetRequestPending; }));
        settle (10);
    }

    /** A press on a slot button as the pointer makes it: it enters the button, then presses. */
    void press (int i, juce::ModifierKeys modifiers = {})
    {
        auto& button = slot (i);
        button.modifierKeysChanged (modifiers);
        SyntheticMouse mouse (button, modifiers);
        static_cast<juce::Component&> (button).mouseEnter (mouse.eventAt ({ 5.0f, 5.0f }, false, false));
        mouse.click (5.0f, 5.0f);
        button.modifierKeysChanged ({});
    }

    juce::StringArray shownNames (int count = 100)
    {
        juce::StringArray names;
        for (int i = 0; i < count; ++i)
            names.add (slot (i).getNameLabel().getText());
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
        for (const auto& m : synth->receivedSysEx())
            if (m.getRawDataSize() > 6 && m.getRawData()[5] == command)
                hex.add (packed (m));
        return hex;
    }

    static juce::String packed (const juce::MidiMessage& m) { return toHex (m).removeCharacters (" "); }

    juce::String header() const
    {
        return "F0002107" + juce::String::toHexString (model()).paddedLeft ('0', 2).toUpperCase();
    }

    SimulatedInstrument* synth = nullptr;
    SimulatedPresetMemory* memory = nullptr;
    TwinSynthTab* tab = nullptr;
    TwinSynthPresetSection* page = nullptr;
    TwinSynthPresetListSection* pane = nullptr;
    std::array<ZarnelPresetButton*, PresetSlot::slotsPerBank> slotButtons{};
};

/** The same page inside a window whose peer takes pointer events as the operating system hands
    them over: the framework finds the component under the pointer, calls its listeners (the page
    for its slot and bank buttons), and its drag-and-drop container runs for real. */
class PresetPagePointer : public PresetPageEndToEnd
{
protected:
    ~PresetPagePointer() override
    {
        // A test that stopped half-way leaves no pointer pressed for the next one.
        if (window != nullptr)
            pointer (lastPointer, {});
        if (window != nullptr && editor != nullptr)
            window->removeChildComponent (editor.get());
    }

    void connectInWindow()
    {
        connect();
        window = std::make_unique<OffscreenWindow> (editor->getLocalBounds());
        window->addAndMakeVisible (*editor);
        settle (10);
    }

    /** A point of a component, in the window. */
    juce::Point<float> at (juce::Component& c, juce::Point<int> local) const
    {
        return window->getLocalPoint (&c, local).toFloat();
    }
    juce::Point<float> centreOf (juce::Component& c) const { return at (c, c.getLocalBounds().getCentre()); }

    void pointer (juce::Point<float> where, juce::ModifierKeys buttons,
                  juce::MouseInputSource::InputSourceType type = juce::MouseInputSource::InputSourceType::mouse)
    {
        window->getPeer()->handleMouseEvent (type, where, buttons, juce::MouseInputSource::defaultPressure,
                                             juce::MouseInputSource::defaultOrientation, juce::Time::currentTimeMillis());
    }

    /** The pointer comes onto the point from outside the window and presses there.

        The framework asks the screen's own pointer, which these in-memory events do not move
        (test processes side by side share one display), whether a button is under it when the
        button's hover is not given by an event: after a release, and when a press gives it the
        keyboard focus. So the pointer enters the button anew, and the button under it holds the
        focus already, as it does after a hand's earlier click there. */
    void pressAt (juce::Point<float> where, juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier,
                  juce::MouseInputSource::InputSourceType type = juce::MouseInputSource::InputSourceType::mouse)
    {
        pointer ({ -20.0f, -20.0f }, {}, type);
        if (auto* under = window->getComponentAt (where); under != nullptr && under->getWantsKeyboardFocus())
            under->grabKeyboardFocus();
        pointer (where, {}, type);
        pointer (where, buttons, type);
        lastPointer = where;
    }

    /** Moves the pressed pointer there, in a few steps as a hand does. */
    void dragTo (juce::Point<float> where, int steps = 3)
    {
        const auto from = lastPointer;
        for (int i = 1; i <= steps; ++i)
            pointer (from + (where - from) * ((float) i / (float) steps), juce::ModifierKeys::leftButtonModifier);
        lastPointer = where;
        settle (5);
    }

    void releasePointer()
    {
        pointer (lastPointer, {});
        settle (5);
    }

    /** A press on a selected slot and a drag past the threshold: the drag runs. */
    void startDrag (int fromSlot)
    {
        pressAt (centreOf (slot (fromSlot)));
        dragTo (lastPointer + juce::Point<float> (2.0f, 0.0f), 1);
        dragTo (lastPointer + juce::Point<float> (14.0f, 0.0f), 2);
    }

    /** Selects slots of the shown bank, and only them, as presses do (the first plain, the rest
        with Command), and waits until a further press is a first press again. */
    void select (std::initializer_list<int> slots)
    {
        pane->clearSelection();
        bool first = true;
        for (int s : slots)
        {
            press (s, first ? juce::ModifierKeys() : juce::ModifierKeys (juce::ModifierKeys::commandModifier));
            first = false;
        }
        waitForClickToEnd();
    }

    juce::StringArray markedSlots()
    {
        juce::StringArray marks;
        for (int i = 0; i < 100; ++i)
            if (slot (i).isDropTargetMarked() || ! slot (i).isDropTargetAllowed())
                marks.add (juce::String (i) + (slot (i).isDropTargetAllowed() ? "" : "x"));
        return marks;
    }

    bool bankHighlights()
    {
        for (int bank = 0; bank < patchBanks(); ++bank)
            if (! bankButton (bank).hasHighlightOutline())
                return false;
        return true;
    }

    /** The confirmation of the operation a drop set up, answered with "Yes"; then the end of the
        operation and its "Done". */
    bool confirmAndFinish()
    {
        auto& transfer = page->getTransfer();
        auto shownAlertIs = [&] (int id) {
            auto* alert = transfer.lastAlert();
            return alert != nullptr && alert->isShowing() && alert->getAlertId() == id;
        };
        // The drop's release reaches the page as a pointer event of its own.
        if (! waitFor ([&] { return shownAlertIs (PresetTransfer::confirmAlertId); }))
            return false;
        transfer.lastAlert()->getButton (1)->triggerClick();
        // The click is a message of its own; the progress replaces the confirmation when it runs.
        if (! waitFor ([&] { return shownAlertIs (PresetTransfer::progressAlertId) && ! transfer.isRunning(); }, 20000))
            return false;
        transfer.lastAlert()->getButton (0)->triggerClick();
        return waitFor ([&] { return transfer.lastAlert() == nullptr || ! transfer.lastAlert()->isShowing(); });
    }

    std::unique_ptr<OffscreenWindow> window;
    juce::Point<float> lastPointer;
};
} // namespace korvane::test
