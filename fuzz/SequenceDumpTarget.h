#pragma once

// A sequence dump from a Zarnel8, Ostral8 or Ostral5, however damaged, through the device
// object's parser and on to the sequencer page that shows it, as the tab hands it over when the
// parser reports the dump complete; or arbitrary blocks handed to the page directly. The
// libFuzzer entry point and the test suite's replay of every kept input share it.

#include "FuzzParserLink.h"
#include "core/devices/TwinSynthParser.h"
#include "ui/sequencer/SequencerSubTab.h"

#include <cstdint>

namespace fuzzTargets
{
/** The page of each model, built once: building it anew for every input would cost more than the
    run itself. It is never destroyed, so that no framework object outlives the framework. */
inline SequencerSubTab& sequencerPageFor (int modelIndex)
{
    static SequencerSubTab* pages[3]{};
    if (pages[modelIndex] == nullptr)
    {
        const int codes[] = { 24, 25, 26 }, voices[] = { 8, 8, 5 };
        pages[modelIndex] = new SequencerSubTab (nullptr, codes[modelIndex], voices[modelIndex]);
        pages[modelIndex]->setBounds (0, 0, 1200, 800);
    }
    return *pages[modelIndex];
}

/** The parser's link, passing a finished dump on to the page as the tab does. */
class SequenceDumpLink : public FuzzParserLink
{
public:
    SequenceDumpLink (TwinSynthState& s, SequencerSubTab& p) : state (s),
                                                               page (p) {}

    void handOver (const juce::MidiMessage* messages, int count) override
    {
        FuzzParserLink::handOver (messages, count);
        juce::MidiRPNMessage rpn;
        for (int i = 0; i < count; ++i)
            if (messages[i].isController()
                && detector.parseControllerMessage (messages[i].getChannel(), messages[i].getControllerNumber(),
                                                    messages[i].getControllerValue(), rpn)
                && rpn.isNRPN && rpn.parameterNumber == (33 << 7) + 127)
            {
                page.sequenceDataReceived (state.sequenceSettings);
                if (rpn.is14BitValue && rpn.value >> 7 == 1)
                    page.noteDataReceived (state.sequenceSteps);
                ++completed;
            }
    }

    int completed = 0;

private:
    TwinSynthState& state;
    SequencerSubTab& page;
    juce::MidiRPNDetector detector;
};

/** Byte 0: bits 0-1 the model, bit 2 a transfer in progress, bits 3-5 the restore step, bit 6
    a linked sequence, bit 7 the raw form. Raw form: the rest is split in two, the first half
    handed to the page as a note block and the second as a settings block. Otherwise the rest is
    a series of packets: a head byte (bit 7 a sequence report instead of a dump packet, bits 0-1
    the block, bits 2-3 the sequence number, bits 4-6 more length) and a length byte, then that
    many data bytes (length byte + 256 x the head's bits 4-6), taken from the input over and over
    so that a short input can fill a block, each masked to 7 bits. */
inline bool sequenceDump (const uint8_t* data, size_t size)
{
    if (size < 1)
        return true;

    const int config = data[0];
    const int modelIndex = (config & 3) % 3;
    const TwinSynthModel* models[] = { &TwinSynthModel::zarnel8, &TwinSynthModel::ostral8, &TwinSynthModel::ostral5 };
    const auto& model = *models[modelIndex];
    auto& page = sequencerPageFor (modelIndex);
    const auto* body = data + 1;
    const size_t bodySize = size - 1;

    if ((config & 0x80) != 0)
    {
        const auto half = bodySize / 2;
        juce::Array<juce::uint8> notes (body, (int) half), settings (body + half, (int) (bodySize - half));
        page.noteDataReceived (notes);
        page.sequenceDataReceived (settings);
        return true;
    }

    TwinSynthState state;
    state.transferInProgress = (config & 0x04) != 0;
    state.hasLinkedSequence = (config & 0x40) != 0;
    SequenceDumpLink link (state, page);
    link.restoreState = ((config >> 3) & 7) % 5;

    for (size_t pos = 0; pos + 1 < bodySize;)
    {
        const int head = body[pos], length = body[pos + 1] + 256 * ((head >> 4) & 7);
        pos += 2;

        juce::Array<juce::uint8> message{ 0xf0, 0x00, 0x21, 0x07, (juce::uint8) model.modelCode,
                                          (juce::uint8) ((head & 0x80) != 0 ? 0x11 : 0x10), (juce::uint8) (head & 3),
                                          (juce::uint8) ((head >> 2) & 3) };
        for (int i = 0; i < length && bodySize > 0; ++i)
            message.add ((juce::uint8) (body[(pos + (size_t) i) % bodySize] & 0x7f));
        message.add (0xf7);
        pos += (size_t) length;

        parseTwinSynthSysEx (state, model, message.getRawDataPointer(), message.size(), link);
        if (state.sequenceSteps.size() > TwinSynthLayout::stepsSize || state.sequenceSettings.size() > TwinSynthLayout::settingsSize
            || state.packedSteps.size() > TwinSynthLayout::packedStepsSize
            || state.packedSettings.size() > TwinSynthLayout::packedSettingsSize)
            return false;
    }
    return true;
}
} // namespace fuzzTargets
