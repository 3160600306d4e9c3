// The Trumil and WS2 tabs in the real window, against a simulated instrument of each model on
// in-process ports: the editor builds the model's own tab, the header reaches the instrument on
// its channel, and what the instrument answers comes back to the header.

#include "TrumilFamilyTabTestSupport.h"
#include "parameters/HostParameterTable.h"
#include "support/sim/SimulatedTrumilFamilyMemory.h"

namespace korvane::test
{
namespace
{
using namespace TrumilFamily;
using C = Control;

// Each test calls open() first: it sets tab and memory, which click() and the test bodies use
// without checking.
class TrumilFamilyEndToEndTest : public ModelTabFixture,
                                 public ::testing::WithParamInterface<FamilyModel>
{
protected:
    bool trumil() const { return GetParam().code == 120; }

    // Adds the parameter's model on the given channel and connects the tab class that belongs to
    // it. It returns a value, so it can't use ASSERT; callers check the result with ASSERT_NE,
    // which stops the test before a null tab is used.
    TrumilFamilyTab* open (int channel = 1)
    {
        addModel (GetParam().code, channel);
        if (trumil())
            tab = connectTab<TrumilSection>();
        else
            tab = connectTab<WexenSynth2Section>();
        memory = synth->modelState<SimulatedTrumilFamilyMemory>();
        EXPECT_NE (memory, nullptr);
        // What connecting sent is dropped, so heard() starts empty and a test can compare its
        // whole content.
        if (tab != nullptr)
            synth->clearReceived();
        return tab;
    }

    void click (Control control)
    {
        // The cast to a reference throws std::bad_cast if the control is not a button. The click
        // itself is only posted, hence the settling after it.
        dynamic_cast<juce::Button&> (tab->getHeader().get (control)).triggerClick();
        settle (30);
    }

    /** What the instrument heard since it was last cleared, but the handshake's keep-alives. */
    juce::StringArray heard() const
    {
        juce::StringArray lines;
        for (const auto& m : synth->received())
            lines.add (toHex (m));
        return lines;
    }

    juce::String status (int kind) const
    {
        // The low four bits carry the channel counted from 0, so kind must leave them clear: 0xb0
        // on channel 5 gives B4, and 0xc0 on channel 3 gives C2.
        return juce::String::toHexString (kind | (instrumentChannel - 1)).toUpperCase();
    }

    TrumilFamilyTab* tab = nullptr;
    SimulatedTrumilFamilyMemory* memory = nullptr;
};
} // namespace

TEST_P (TrumilFamilyEndToEndTest, theEditorBuildsTheModelsOwnTabWithItsHeader)
{
    ASSERT_NE (open(), nullptr);
    EXPECT_EQ (tab->getModel().modelCode, GetParam().code);
    EXPECT_TRUE (tab->isVisible());
    for (int i = 0; i < numPageSlots; ++i)
        EXPECT_NE (tab->getPage ((PageSlot) i), nullptr) << i;

    const auto h = header (*tab);
    EXPECT_EQ (h.button ("Controller").getButtonText(), trumil() ? "CONTROLLER" : "LIVE");
    // The header finds these controls by name on both models; being a direct child of the tab is
    // what tells the ones a model shows from the ones it leaves out.
    EXPECT_EQ (h.button ("SequenceMode").getParentComponent() == tab, trumil());
    EXPECT_EQ (h.textSlider ("Note").getParentComponent() == tab, ! trumil());
    EXPECT_EQ (h.button ("Program").getParentComponent() == tab, ! trumil());
    EXPECT_EQ (h.textSlider ("ArpOctave").getParentComponent() == tab, trumil());
    EXPECT_TRUE (h.button ("Editor").getToggleState());
    EXPECT_FALSE (h.button ("Exit").isVisible());
    EXPECT_EQ (h.label ("PatchName").getText(), "Init Patch 000");
}

TEST_P (TrumilFamilyEndToEndTest, theHeaderReachesTheInstrumentOnItsChannelAndTheHostFollowsWithoutEcho)
{
    ASSERT_NE (open (5), nullptr);
    // Controller 58 is 3A in the messages below; the row gives the id under which the processor
    // holds the matching host parameter.
    const auto* arpRow = findHostParameter (GetParam().code, HostParameterInfo::controlChange, 58);
    ASSERT_NE (arpRow, nullptr);
    auto* arpParameter = processor->getHostParameters().getParameter (arpRow->parameterId);
    ASSERT_NE (arpParameter, nullptr);

    // The instrument's patch may have the arpeggiator on already: the click turns it over.
    const bool on = ! header (*tab).button ("Arp").getToggleState();
    // One click must give one message. The settling after the wait leaves time for an echo from
    // the host, which would show up as a second entry in the joined text.
    click (C::arpButton);
    EXPECT_TRUE (waitFor ([&] { return heard().size() >= 1; }));
    settle (50);
    EXPECT_EQ (heard().joinIntoString (" | "), status (0xb0) + (on ? " 3A 7F" : " 3A 00"))
        << "written once, not echoed by the host";
    EXPECT_TRUE (waitFor ([&] { return (arpParameter->getValue() > 0.5f) == on; })) << arpParameter->getValue();

    // Without this the arpeggiator's message would still be in the list. Volume is controller 7,
    // and 37 is 25 in hex, so channel 5 hears B4 07 25.
    synth->clearReceived();
    header (*tab).slider ("Volume").setValue (37, juce::sendNotificationSync);
    EXPECT_TRUE (waitFor ([&] { return heard().size() >= 1; }));
    EXPECT_EQ (heard().joinIntoString (" | "), status (0xb0) + " 07 25");
}

TEST_P (TrumilFamilyEndToEndTest, aSelectedPatchIsReportedBackToTheHeader)
{
    ASSERT_NE (open (3), nullptr);
    // Makes the simulated instrument answer a selection with a report; the name and number in the
    // header are expected from that answer.
    memory->answerSelections();
    auto* object = device()->getTrumilFamilyDevice();
    ASSERT_NE (object, nullptr);
    // A known starting point: one step up from bank 0, program 0 has to select program 1, which
    // goes out as C2 01 on channel 3.
    object->getSharedState().currentBank = 0;
    object->getSharedState().currentProgram = 0;

    click (C::patchUpButton);
    EXPECT_TRUE (waitFor ([&] { return header (*tab).label ("PatchName").getText() == "P1"; }))
        << header (*tab).label ("PatchName").getText();
    EXPECT_EQ (heard()[0], status (0xc0) + " 01");
    EXPECT_EQ (header (*tab).label ("PatchNumber").getText(), "001");
    EXPECT_EQ (object->getSharedState().currentPatchName, "P1");
}

TEST_P (TrumilFamilyEndToEndTest, aSaveWritesTheTargetAndTheNameTheInstrumentKeeps)
{
    ASSERT_NE (open(), nullptr);
    const auto h = header (*tab);
    // The first click on Save enters save mode, in which the patch buttons move the target instead
    // of selecting. The click after the name is typed writes the save.
    click (C::saveButton);
    click (C::patchUpButton);
    click (C::patchUpButton);
    EXPECT_EQ (h.label ("PatchNumber").getText(), "002");
    EXPECT_EQ (h.label ("PatchName").getText(), "Init Patch 002");
    // Typed after the stepping, since a step renumbers a default name. Only sixteen characters are
    // kept, spaces included, which cuts the text after the W of "With".
    h.label ("PatchName").setText ("Deep Bass Line With Extra Words", juce::sendNotificationSync);
    click (C::saveButton);

    EXPECT_TRUE (waitFor ([&] { return memory->saves().size() == 1; }));
    EXPECT_EQ (memory->saves().joinIntoString (" | "), "patch 2 Deep Bass Line W");
    EXPECT_EQ (memory->name (false, 2), "Deep Bass Line W");
}

TEST_P (TrumilFamilyEndToEndTest, aBankListingNobodyFinishesBlindsTheHeaderOnlyUntilTheWatchdog)
{
    ASSERT_NE (open(), nullptr);
    auto* object = device()->getTrumilFamilyDevice();
    ASSERT_NE (object, nullptr);

    // An instrument that never finishes the listing: only the watchdog lowers the mark.
    memory->setAnswering (false);
    click (C::patchNameButton);
    // Exactly one request, for bank 0, must have gone out; the last check of this test counts on
    // that same total.
    EXPECT_TRUE (waitFor ([&] { return memory->requests().size() == 1; }));
    EXPECT_EQ (memory->requests()[0], "patches 0");
    EXPECT_TRUE (object->getSharedState().presetRequestPending);
    settle (100);
    EXPECT_EQ (header (*tab).label ("PatchName").getText(), "Init Patch 000") << "the listing's names are the librarian's";

    // Its watchdog's time is the watchdog's own test's.
    auto& watchdog = tab->getHeader().getNumbers().getNameRequest (false);
    ASSERT_TRUE (watchdog.isWatching());
    // Calling the callback directly stands for the time running out, so the test need not wait.
    // isWatching() is asserted first, because the call would prove nothing about a watchdog that
    // was not started.
    watchdog.timerCallback();
    EXPECT_TRUE (waitFor ([&] { return ! object->getSharedState().presetRequestPending; }, 4000));
    // Unasked, the instrument reports patch 4. The header takes it only because the pending mark
    // is down again.
    synth->send (SimulatedTrumilFamilyMemory::nameReport (GetParam().code, false, 4, "Strings"));
    EXPECT_TRUE (waitFor ([&] { return header (*tab).label ("PatchName").getText() == "Strings"; }));
    EXPECT_EQ (header (*tab).label ("PatchNumber").getText(), "004");

    // The names of bank 0 are asked for once in the tab's life.
    click (C::editorButton);
    // Going to the editor and back opens the librarian a second time; the count must stay at the
    // one request made before.
    click (C::patchNameButton);
    settle (100);
    EXPECT_EQ (memory->requests().size(), 1);
}

TEST_P (TrumilFamilyEndToEndTest, aReconnectionReportRebindsTheEditorsTabsAfterTheMessage)
{
    ASSERT_NE (open(), nullptr);
    // The capture has to be in place before the report is sent, as the line it looks for is the
    // only sign of the rebinding.
    StderrCapture log;
    synth->send ({ 0xf0, 0x00, 0x21, 0x07, GetParam().code, 0x19, 0x01, 0xf7 });
    EXPECT_TRUE (waitFor ([&] { return log.text().contains ("updateUiDeviceIndices"); })) << log.text();

    // Its other form is the settings page's.
    synth->send ({ 0xf0, 0x00, 0x21, 0x07, GetParam().code, 0x19, 0x00, 0xf7 });
    settle (100);
    // First and last position agree only if the text occurs once, so the second report, which
    // differs in its last data byte, added no rebinding.
    EXPECT_EQ (log.text().indexOf ("updateUiDeviceIndices"), log.text().lastIndexOf ("updateUiDeviceIndices"));
    EXPECT_EQ (tabAs<TrumilFamilyTab>(), tab) << "the tab stays bound";
}

// The model's name becomes part of the test name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P (BothTabs, TrumilFamilyEndToEndTest, ::testing::ValuesIn (familyModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
