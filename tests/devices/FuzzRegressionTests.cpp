/*
 * Each parser test takes a kept file's first byte as options that set up the model, the starting
 * state and the link, then feeds the rest to the parser as a series of messages. State and link
 * are new for each file but shared by its messages, so a later message meets what earlier ones
 * left. The checks afterwards are limits on sizes and on the MIDI channel, not exact results. The
 * packing test has no option byte and uses the whole file as data.
 */
#include "support/TestSupport.h"
#include "devices/RecordingParserLink.h"
#include "core/SevenBitPacking.h"
#include "core/devices/TrumilFamilyParser.h"
#include "core/devices/TwinSynthParser.h"

// Every input the fuzz targets ever crashed on is kept under fuzz/regressions/<target>/ and
// replayed here through the same decoding as the target, so the fault stays fixed without clang.
namespace
{
/** The kept inputs live in the source tree; the build folders sit inside it. */
juce::File regressionsFolder (const char* target)
{
    // Climbs from the executable first, then from the working directory. The file system's root is
    // its own parent, which ends the climb.
    for (auto start : { juce::File::getSpecialLocation (juce::File::currentExecutableFile),
                        juce::File::getCurrentWorkingDirectory() })
        for (auto dir = start; dir != dir.getParentDirectory(); dir = dir.getParentDirectory())
            if (dir.getChildFile ("fuzz/regressions").isDirectory())
                return dir.getChildFile ("fuzz/regressions").getChildFile (target);

    return {};
}

juce::Array<juce::File> inputsOf (const char* target)
{
    return regressionsFolder (target).findChildFiles (juce::File::findFiles, false);
}

// Cuts the input after each F7 and hands over an unfinished tail as well. With the header on and
// model 120, the input 00 10 02 F7 05 gives F0 00 21 07 78 10 02 F7 and then F0 00 21 07 78 05.
template <typename Callback>
void forEachMessage (const juce::MemoryBlock& input, int model, bool withHeader, Callback&& callback)
{
    const auto* data = static_cast<const juce::uint8*> (input.getData());
    std::vector<juce::uint8> message;

    auto flush = [&] {
        // The pointer is good only during the callback, because the buffer is cleared and reused
        // straight after.
        if (! message.empty())
            callback (message.data(), (int) message.size());
        message.clear();
    };

    // Starts at 1 because byte 0 holds the caller's options.
    for (size_t i = 1; i < input.getSize(); ++i)
    {
        if (message.empty() && withHeader)
            message = { 0xf0, 0x00, 0x21, 0x07, (juce::uint8) model };
        message.push_back (data[i]);
        if (data[i] == 0xf7)
            flush();
    }
    flush();
}
} // namespace

TEST (FuzzRegressions, everyKeptTwinSynthInputParsesWithinBounds)
{
    korvane::test::StderrCapture quiet;
    for (const auto& file : inputsOf ("TwinSynthParserFuzzer"))
    {
        juce::MemoryBlock input;
        // An empty file counts as read whatever the load reports; it is then skipped, having no
        // option byte.
        ASSERT_TRUE (file.loadFileAsData (input) || file.getSize() == 0) << file.getFullPathName();
        if (input.isEmpty())
            continue;

        // For example, 0xA5 picks ostral8 (low bits 1), sets transferInProgress, leaves the effect
        // preset at -1, gives restoreState 5 % 5 = 0 and, with bit 7 set, adds no header.
        const int config = static_cast<const juce::uint8*> (input.getData())[0];
        const TwinSynthModel* models[] = { &TwinSynthModel::zarnel8, &TwinSynthModel::ostral8, &TwinSynthModel::ostral5 };
        const auto& model = *models[(config & 3) % 3];
        TwinSynthState state;
        state.transferInProgress = (config & 0x04) != 0;
        state.presetRequestPending = (config & 0x08) != 0;
        state.currentFxPresetNumber = (config & 0x10) != 0 ? 3 : -1;
        korvane::test::RecordingParserLink link;
        link.restoreState = (config >> 5) % 5;

        forEachMessage (input, model.modelCode, (config & 0x80) == 0,
                        [&] (const juce::uint8* m, int n) { parseTwinSynthSysEx (state, model, m, n, link); });

        EXPECT_LE (state.currentPatchValues.size(), 128) << file.getFileName();
        EXPECT_LE (state.sequenceSteps.size(), TwinSynthLayout::stepsSize);
        EXPECT_TRUE (link.midiChannel >= 1 && link.midiChannel <= 16);
    }
}

TEST (FuzzRegressions, everyKeptTrumilOrWs2InputParsesWithinBounds)
{
    korvane::test::StderrCapture quiet;
    for (const auto& file : inputsOf ("TrumilFamilyParserFuzzer"))
    {
        juce::MemoryBlock input;
        ASSERT_TRUE (file.loadFileAsData (input) || file.getSize() == 0) << file.getFullPathName();
        if (input.isEmpty())
            continue;

        // For example, 0x31 is odd and so picks the model 104 parser, opens the editor, gives
        // restoreState 1 and, with bit 7 clear, adds the header.
        const int config = static_cast<const juce::uint8*> (input.getData())[0];
        const bool isTrumil = (config & 1) == 0;
        TrumilState trumil;
        WexenSynth2State ws2;
        korvane::test::RecordingParserLink link;
        link.editorOpen = (config & 0x10) != 0;
        link.restoreState = (config >> 5) % 5;

        forEachMessage (input, isTrumil ? 120 : 104, (config & 0x80) == 0, [&] (const juce::uint8* m, int n) {
            if (isTrumil)
                parseTrumilSysEx (trumil, m, n, link);
            else
                parseWexenSynth2SysEx (ws2, m, n, link);
        });

        EXPECT_LE (trumil.liveStepData.size(), TrumilLayout::liveStepsSize) << file.getFileName();
        EXPECT_LE (trumil.sequenceData.size(), TrumilLayout::sequenceSize);
        EXPECT_TRUE (link.midiChannel >= 1 && link.midiChannel <= 16);
    }
}

TEST (FuzzRegressions, everyKeptPackingInputRoundTrips)
{
    const auto inputs = inputsOf ("SevenBitPackingFuzzer");
    EXPECT_FALSE (inputs.isEmpty());

    for (const auto& file : inputs)
    {
        juce::MemoryBlock input;
        ASSERT_TRUE (file.loadFileAsData (input) || file.getSize() == 0) << file.getFullPathName();
        const auto* data = static_cast<const juce::uint8*> (input.getData());
        const int n = (int) input.getSize();

        juce::Array<juce::uint8> packed, unpacked;
        sevenBitPacking::pack (data, n, packed);
        sevenBitPacking::unpack (packed, unpacked);
        // Packing works in groups of seven, so the result may be longer than the input. Only the
        // first n bytes have to match.
        ASSERT_GE (unpacked.size(), n) << file.getFileName();
        // With n at 0 the pointers may be null, so memcmp is not called.
        EXPECT_TRUE (n == 0 || std::memcmp (unpacked.begin(), data, (size_t) n) == 0);
    }
}
