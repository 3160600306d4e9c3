#pragma once

#include "EditorFixture.h"
#include "sim/SimulatedModel.h"

#include <functional>

namespace korvane::test
{
/** The window with any model's tab connected to that model's simulated instrument, through the
    real processor, device manager and editor:

        synth = &addModel (model(), channel);      // then its dumps and handlers
        auto* tab = connectTab<TrumilSection>();   // null (with a failure) when it does not come

    connectTab opens the window at its size, picks the port as a user does and waits until the
    instrument is identified, its tab is built and (for a model that keeps one) its device
    object holds the instrument's channel; then until the rest of the instrument's answer (its
    patch and settings dumps) has reached the tab, and lets the tab's own timers run a little. */
class ModelTabFixture : public EditorFixture
{
protected:
    /** The model's instrument on the port "Synth", on a channel (1 to 16). */
    SimulatedInstrument& addModel (int modelCode, int channel = 1)
    {
        synth = &addInstrument ("Synth", modelCode);
        synth->setChannel (channel);
        instrumentChannel = channel;
        return *synth;
    }

    /** Lets the instrument take these SysEx commands without an answer (what the tab sends). */
    void acceptCommands (std::initializer_list<int> commands)
    {
        for (int command : commands)
            synth->onCommand (command, -1, [] (const juce::MidiMessage&) {});
    }

    template <typename Tab>
    Tab* connectTab (int settleMs = 100, int width = 1200, int height = 800)
    {
        if (synth == nullptr)
        {
            ADD_FAILURE() << "addModel comes before connectTab";
            return nullptr;
        }

        openEditor();
        editor->setSize (width, height);
        if (! choosePort (synth->getPortName()))
        {
            ADD_FAILURE() << "the tab of model " << synth->getModelCode() << " did not open";
            return nullptr;
        }
        if (! waitFor ([&] { return isReady(); }))
        {
            ADD_FAILURE() << "the device object of model " << synth->getModelCode() << " did not report channel "
                          << instrumentChannel;
            return nullptr;
        }
        drainInput();
        settle (settleMs);

        auto* tab = tabAs<Tab>();
        EXPECT_NE (tab, nullptr) << "the tab is not of the class asked for";
        return tab;
    }

    /** Pumps the instrument's messages in until the condition holds. */
    bool waitFor (const std::function<bool()>& condition, int timeoutMs = 10000)
    {
        return pumpUntil ([&] { ports.flushInput(); return condition(); }, timeoutMs);
    }

    SimulatedInstrument* synth = nullptr;
    int instrumentChannel = 1;

private:
    bool isReady()
    {
        const auto* row = findSimulatedModel (synth->getModelCode());
        if (row != nullptr && row->firstGeneration)
            return device() != nullptr;
        return device() != nullptr && device()->hasDeviceObject() && device()->midiChannel == instrumentChannel;
    }
};
} // namespace korvane::test
