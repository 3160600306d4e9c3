// The librarian helpers beside the frame: the names request and its watchdog, the slots of a
// bank per model, and what each file chooser asks for.

#include "support/RecordingTabLink.h"
#include "support/TestSupport.h"
#include "support/sim/SimulatedInstrument.h"
#include "tabs/frame/PresetDumpRequest.h"
#include "tabs/frame/PresetFileDialogs.h"
#include "tabs/frame/PresetTypes.h"

#include <gtest/gtest.h>

namespace korvane::test
{
// Each row gets a fresh link, device and request, so nothing carries over between cases. A row
// with an expected message must send exactly one, raise the device's pending flag and start the
// watchdog. A row with an empty text must do none of these.
TEST (PresetDumpRequest, asksForTheNamesOfOneBankAndTheWatchdogLowersAFlagTheAnswerLeftRaised)
{
    struct Case
    {
        int model, kind, bank;
        const char* expected; // empty: no request
    };
    // The fifth byte is the model in hex, so 24 gives 18 and 26 gives 1A, and the sixth differs
    // per kind. The seventh carries the bank for patches, while the sequences row asks for bank 3
    // and still expects 00. Kinds 3 and -1 must be refused.
    const Case cases[] = {
        { 24, PresetDumpRequest::patches, 1, "F0 00 21 07 18 07 01 F7" },
        { 26, PresetDumpRequest::patches, 2, "F0 00 21 07 1A 07 02 F7" },
        { 25, PresetDumpRequest::sequences, 3, "F0 00 21 07 19 12 00 F7" },
        { 24, PresetDumpRequest::fxPresets, 0, "F0 00 21 07 18 14 00 F7" },
        { 24, 3, 0, "" },
        { 24, -1, 0, "" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.model) + " kind " + juce::String (c.kind) + " bank " + juce::String (c.bank));
        RecordingTabLink link (c.model);
        auto& device = link.makeTwinSynthDevice();
        PresetDumpRequest request (link, c.model);
        request.request (c.kind, c.bank);

        const juce::String expected (c.expected);
        // This has to be an ASSERT, because sent[0] is read further down and would not exist after
        // a missing request.
        ASSERT_EQ (link.sent.size(), expected.isEmpty() ? 0u : 1u);
        EXPECT_EQ (device.presetRequestPending, expected.isNotEmpty());
        EXPECT_EQ (request.isWatching(), expected.isNotEmpty());
        if (expected.isEmpty())
            continue;
        EXPECT_EQ (toHex (link.sent[0].message), expected);

        // Calling the callback by hand plays the elapsed timer without waiting. No answer has
        // lowered the flag by then, so the watchdog must lower it and stop.
        request.timerCallback();
        EXPECT_FALSE (device.presetRequestPending);
        EXPECT_FALSE (request.isWatching());
    }
}

TEST (PresetDumpRequest, withoutADeviceObjectNothingIsSent)
{
    // Unlike the test above, this one never calls makeTwinSynthDevice, so there is no pending flag
    // to raise and the request must give up before sending.
    RecordingTabLink link (24);
    PresetDumpRequest request (link, 24);
    request.request (PresetDumpRequest::patches, 0);
    EXPECT_TRUE (link.sent.empty());
    EXPECT_FALSE (request.isWatching());
}

TEST (PresetSlot, aBankHoldsTheModelsSlots)
{
    // Models 99 and 119 stand for codes without banks: they get 0 slots, not a default of 100.
    for (auto [model, slots] : { std::pair{ 24, 100 }, { 25, 100 }, { 26, 100 }, { 120, 16 }, { 104, 8 }, { 99, 0 }, { 119, 0 } })
        EXPECT_EQ (PresetSlot::slotsPerBankOf (model), slots) << model;
}

TEST (PresetFileDialogs, eachUseHasItsOwnTitleAndFiles)
{
    using P = PresetFileDialogs::Purpose;
    for (auto purpose : { P::importPresets, P::exportPresets, P::importSamples })
        EXPECT_EQ (PresetFileDialogs::useFor (purpose).purpose, purpose);

    EXPECT_STREQ (PresetFileDialogs::useFor (P::importPresets).title, "Import Presets");
    EXPECT_STREQ (PresetFileDialogs::useFor (P::exportPresets).title, "Export Preset");
    // Splitting at the semicolons compares whole patterns, so "*.aiff" alone cannot satisfy the
    // check for "*.aif".
    const juce::StringArray samples = juce::StringArray::fromTokens (PresetFileDialogs::useFor (P::importSamples).patterns, ";", "");
    for (auto pattern : { "*.wav", "*.aif", "*.aiff" })
        EXPECT_TRUE (samples.contains (pattern)) << pattern;
    EXPECT_FALSE (samples.contains ("*.syx"));
}
} // namespace korvane::test
