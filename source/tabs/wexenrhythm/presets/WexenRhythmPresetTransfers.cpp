// The librarian's transfers: a local entry to the instrument and the pages, its store request,
// and the selection brought back after a transfer.

#include "RhythmLibraryEntries.h"
#include "tabs/wexenrhythm/common/RhythmMessages.h"
#include "WexenRhythmPresetSection.h"
#include "core/devices/RhythmState.h"

namespace
{
constexpr int patternSelect = 0, voiceSelect = 95, editedPattern = 127, noKit = 127, allVoices = 127;

juce::MidiMessage controller (int number, int value)
{
    return juce::MidiMessage::controllerEvent (1, number & 0x7f, value & 0x7f);
}
} // namespace

bool WexenRhythmPresetSection::sendLocalEntry (int bank, int slot)
{
    if (presetType != 0 && presetType != 1)
        return false;
    // Nothing to load into without an instrument.
    if (tab.getRhythmState() == nullptr)
        return false;

    auto result = RhythmLibraryEntries::Result::done;
    auto* entry = RhythmLibraryEntries::findEntry (document(), bank, slot, presetType == 1, result);
    if (entry == nullptr)
    {
        failed ("Nothing was sent. " + RhythmLibraryEntries::describe (result, entryText (bank, slot)));
        return false;
    }

    juce::uint8 steps[RhythmLibraryEntries::numStepFlags]{}, animation[RhythmLibraryEntries::animationSize]{},
        values[RhythmLibraryEntries::numKitValues]{};
    result = presetType == 0 ? RhythmLibraryEntries::readPattern (*entry, steps, animation)
                             : RhythmLibraryEntries::readKit (*entry, values);
    if (result != RhythmLibraryEntries::Result::done)
    {
        failed ("Nothing was sent. " + RhythmLibraryEntries::describe (result, entryText (bank, slot)));
        return false;
    }

    auto& state = *tab.getRhythmState();
    if (presetType == 0)
    {
        tab.sendPattern (slot, steps);
        std::copy (steps, steps + RhythmState::numStepFlags, state.patternSteps);
        std::copy (steps, steps + RhythmState::numStepFlags, state.compareSteps);
        tab.showPatternSteps (steps);
        tab.showAsIncoming (controller (patternSelect, editedPattern), 3);
        // Stored before it is sent: the lane follow-up and the animation page read this block.
        std::copy (animation, animation + RhythmState::animationSize, state.animation);
        tab.sendAnimation (animation);
        tab.showAnimation (animation);
        return true;
    }

    tab.sendMidiMessage (RhythmSender::librarian, RhythmMessages::kit (slot, values));
    std::copy (values, values + RhythmState::numKitValues, state.kitValues);

    // The pages follow voice by voice; the voice selection found (all voices included) is put
    // back afterwards.
    const int heldVoice = tab.allVoicesSelected() ? allVoices : tab.getSelectedVoice();
    for (int v = 0; v < RhythmState::numVoices; ++v)
    {
        tab.showAsIncoming (controller (voiceSelect, v), 3);
        for (int i = 0; i < RhythmState::valuesPerVoice; ++i)
            tab.showAsIncoming (controller (RhythmState::controllerOf (v, i), values[v * RhythmState::valuesPerVoice + i]), 3);
    }
    tab.showAsIncoming (controller (voiceSelect, heldVoice), 3);
    tab.showAsIncoming (juce::MidiMessage::programChange (1, noKit), 2);
    return true;
}

void WexenRhythmPresetSection::sendStoreRequest (int slot, const juce::String& name)
{
    juce::Array<juce::uint8> body{ (juce::uint8) kind.storeCommand, (juce::uint8) 0x01, (juce::uint8) (slot & 0x7f) };
    body.addArray (FirstGenLibrarian::storeNameBytes (name, nameLength));
    tab.sendMidiMessage (RhythmSender::librarian, RhythmMessages::sysEx (body));
}

bool WexenRhythmPresetSection::storeLocalEntry (int bank, int slot)
{
    if (! sendLocalEntry (bank, slot))
        return false;

    auto result = RhythmLibraryEntries::Result::done;
    const auto* entry = RhythmLibraryEntries::findEntry (document(), bank, slot, presetType == 1, result);
    const auto name = entry != nullptr && entry->hasAttribute ("name") ? entry->getStringAttribute ("name")
                                                                       : juce::String ("NAME ERROR");
    core.awaitingEcho = true;
    sendStoreRequest (slot, name);
    return true;
}

void WexenRhythmPresetSection::restoreSelection()
{
    if (localSelected)
    {
        sendLocalEntry (selectedBank, selectedSlot);
        bankSlider.setValueAndText (selectedBank, juce::dontSendNotification);
        sliderValueChanged (&bankSlider);
        userList->select (selectedSlot);
        return;
    }

    auto* state = tab.getRhythmState();
    if (state != nullptr)
        tab.sendMidiMessage (RhythmSender::librarian, presetType == 0 ? controller (patternSelect, state->patternNumber) : juce::MidiMessage::programChange (1, state->kitNumber & 0x7f));
    deviceList->select (selectedSlot);
}
