// The Zarnel8, Ostral8 and Ostral5 tabs in the real window against their simulated instruments:
// the tab chosen by model, its pages and compact menu, the measures it publishes, its one send
// path and what the instrument's messages show in it. Beside the window, with a recording panel in
// every slot: what the tab stores of what is sent, and what it tells its pages as they show.

#include "TwinSynthTabTestSupport.h"
#include "parameters/HostParameterTable.h"
#include "support/SyntheticMouse.h"
#include "support/sim/InstrumentDumps.h"

namespace korvane::test
{
namespace
{
using S = TwinSynth::PanelSlot;
using TwinSynth::Part;

// Fixture for the tests that run against the real window and a simulated instrument, once per
// entry of twinModels. Its helpers turn what a tab shows into one bit mask, so a whole page can be
// compared in a single check with the masks the model's own page tables hold.
class TwinSynthTabTest : public ModelTabFixture, public ::testing::WithParamInterface<TwinModel>
{
protected:
    // The layout helper is a singleton that outlives the test. Clearing the flag here also covers
    // a test that a failed ASSERT ends halfway through the compact layout, which would otherwise
    // hand that layout to the next test.
    ~TwinSynthTabTest() override { WexenAppLayoutHelper::getInstance()->compactLayout = false; }

    int model() const { return GetParam().code; }

    /** Connects the model's simulated instrument on a channel and waits for its tab. */
    TwinSynthTab& connect (int channel = 1)
    {
        addModel (model(), channel);
        auto* tab = connectTab<TwinSynthTab>();
        EXPECT_NE (tab, nullptr);
        return *tab;
    }

    // Sets one bit per slot whose panel exists and has its own visible flag set. The joystick's
    // companion is a component outside the slot table, so it is looked up by its part and reported
    // through a bit of its own.
    juce::uint32 visibleSlots (const TwinSynthTab& tab) const
    {
        juce::uint32 visible = 0;
        for (int i = 0; i < TwinSynth::numPanelSlots; ++i)
            if (auto* panel = tab.getPanel ((S) i); panel != nullptr && panel->isVisible())
                visible |= TwinSynth::slotBit ((S) i);
        for (auto* companion : tab.getComponents (Part::joystickCompanion))
            if (companion->isVisible())
                visible |= TwinSynth::companionBit;
        return visible;
    }

    // The slots this model has a panel in, shown or not. Page masks are shared between models or
    // name slots a model may lack, so the tests AND them with this value: a mask with lfo3 loses
    // that bit on the Zarnel8 and the Ostral5. The companion bit is not included; a caller that
    // expects the companion has to add it.
    juce::uint32 modelSlots (const TwinSynthTab& tab) const
    {
        juce::uint32 slots = 0;
        for (int i = 0; i < TwinSynth::numPanelSlots; ++i)
            if (tab.getPanel ((S) i) != nullptr)
                slots |= TwinSynth::slotBit ((S) i);
        return slots;
    }
};
} // namespace

TEST_P (TwinSynthTabTest, theModelGetsItsOwnTabWithEveryPanelAndPageAndBuildingItSendsNothing)
{
    auto& tab = connect();
    switch (model())
    {
        case 24: EXPECT_NE (dynamic_cast<ZarnelSection*> (&tab), nullptr); break;
        case 25: EXPECT_NE (dynamic_cast<OstralSection*> (&tab), nullptr); break;
        default: EXPECT_NE (dynamic_cast<Ostral5Section*> (&tab), nullptr); break;
    }
    EXPECT_EQ (tab.getModelCode(), model());
    EXPECT_EQ (tab.getContent(), &tab);
    EXPECT_TRUE (tab.isVisible());
    EXPECT_EQ (tab.getBounds(), editor->getLocalBounds());

    // Every slot but the third LFO, which only the Ostral8 has, with its joystick's companion.
    for (int i = 0; i < TwinSynth::numPanelSlots; ++i)
        EXPECT_EQ (tab.getPanel ((S) i) != nullptr, (S) i != S::lfo3 || model() == 25) << i;
    EXPECT_EQ (tab.getComponents (Part::joystickCompanion).size(), model() == 25 ? 1 : 0);

    EXPECT_EQ (tab.getPageMenuNames(), texts ({ "Osc", "Filter", "Voice", "FEG", "AEG", "MEG", "XY", "LFO", "Depth", "Mod-Matrix", "FX", "FX-1", "FX-2", "FX-3", "Seq", "Tracks", "MIDI", "Settings", "Manager", "Keyboard" }));
    for (int i = 0; i < TwinSynth::numCompactPages; ++i)
        EXPECT_TRUE (tab.getPageMenuIcons()[i].isValid()) << i;
    EXPECT_EQ (tab.getMasks().size(), model() == 25 ? 11 : 8);
    EXPECT_EQ (tab.getChildren().getLast(), tab.getMasks().getLast()) << "the masks lie above every other child";

    TwinHeaderControls header (tab);
    juce::StringArray pageTexts;
    for (auto* b : header.pageButtons)
        pageTexts.add (b->getButtonText());
    EXPECT_EQ (pageTexts, texts ({ "Preset Manager", "Modulation", "FX", model() == 25 ? "Sequence" : "Sequencer", "Keyboard", "Settings" }));

    // Entry 0 switches the link off, so entry n stands for the nth sequence. The Ostral8 counts
    // its sequences from 1 and the other two from 0, which is why entry 100 reads 100 on the one
    // and 99 on the others.
    EXPECT_EQ (header.linkedSeqSlider.getValueNames()[0], "SeqLink: Off");
    EXPECT_EQ (header.linkedSeqSlider.getValueNames()[1], model() == 25 ? "SeqLink: 1" : "SeqLink: 0");
    EXPECT_EQ (header.linkedSeqSlider.getValueNames()[100], model() == 25 ? "SeqLink: 100" : "SeqLink: 99");
    EXPECT_EQ (header.tempoLabel.getText(), "120 bpm");
    EXPECT_EQ (header.presetNumberLabel.getText(), "000");
    EXPECT_EQ (header.presetNameLabel.getText(), "Init Patch 000");
    EXPECT_FALSE (header.exitButton.isVisible());

    // A controller or NRPN sent while the tab is being built would arrive as a channel message, so
    // a single message that is not SysEx is enough to fail here.
    for (const auto& m : synth->received())
        EXPECT_TRUE (m.isSysEx()) << "the device link's requests only, nothing from the tab: " << toHex (m);
}

TEST_P (TwinSynthTabTest, thePageButtonsSwitchThePageAreaOfTheWideLayout)
{
    auto& tab = connect();
    const auto& m = tab.getModel();
    const auto always = TwinSynth::slotBits ({ S::osc, S::filter, S::feg, S::aeg, S::mod, S::keyboard });
    // modelSlots() cannot know about the companion, so its bit is taken from the model's page area
    // mask. On a model whose page area lacks the bit it stays out of the expected value, and a
    // companion that showed up there would fail the comparison.
    const auto slots = modelSlots (tab) | (m.pageArea & TwinSynth::companionBit);

    // It starts on the modulation page.
    EXPECT_TRUE (TwinHeaderControls (tab).pageButtons[1]->getToggleState());
    EXPECT_EQ (visibleSlots (tab), (always | m.widePages[1].shows) & slots);

    const TwinHeaderControls header (tab);
    // Page 1 comes last because the tab starts on it: clicked first, it would prove nothing, while
    // clicked after page 5 it has to bring the modulation panels back.
    for (int i : { 0, 2, 3, 4, 5, 1 })
    {
        SCOPED_TRACE (i);
        SyntheticMouse (*header.pageButtons[(size_t) i]).click (4.0f, 4.0f);
        EXPECT_TRUE (header.pageButtons[(size_t) i]->getToggleState());
        // The fixed panels have to stay and the previous page's panels have to go, since the
        // comparison is for equality and not just for the bits of the new page.
        EXPECT_EQ (visibleSlots (tab), (always | m.widePages[(size_t) i].shows) & slots);
    }

    for (int i = 0; i < TwinSynth::numCompactPages; ++i)
        EXPECT_FALSE (menuButton (tab, i).isVisible());
    EXPECT_FALSE (closePageButton (tab).isVisible());
}

TEST_P (TwinSynthTabTest, theMenuOpensOneCompactPageAtATimeAndTheCloseButtonReturnsToIt)
{
    auto& tab = connect();
    editor->setSize (540, 960);
    WexenAppLayoutHelper::getInstance()->compactLayout = true;
    // The flag is set after the size has changed, so the tab is asked directly to lay itself out
    // again under the compact layout.
    tab.resized();

    EXPECT_EQ (visibleSlots (tab), 0u) << "the menu shows and no page";
    for (int i = 0; i < TwinSynth::numCompactPages; ++i)
        EXPECT_TRUE (menuButton (tab, i).isVisible());
    for (auto* b : TwinHeaderControls (tab).pageButtons)
        EXPECT_FALSE (b->isVisible());
    EXPECT_FALSE (closePageButton (tab).isVisible());

    for (int i = 0; i < TwinSynth::numCompactPages; ++i)
    {
        SCOPED_TRACE (tab.getPageMenuNames()[i]);
        // The round before left its page open and the menu closed. The menu has to be shown again
        // before its next entry can be clicked.
        tab.showPageMenu();
        SyntheticMouse (menuButton (tab, i)).click (4.0f, 4.0f);
        EXPECT_FALSE (tab.isPageMenuShown());
        EXPECT_EQ (tab.getCurrentPage(), i);
        // The page table is common to the three models, so slots without a panel are masked out.
        // As modelSlots() never carries the companion bit, this also requires the joystick's
        // companion to stay hidden on the compact pages.
        EXPECT_EQ (visibleSlots (tab), TwinSynth::compactPages[(size_t) i].shows & modelSlots (tab));
        EXPECT_TRUE (closePageButton (tab).isVisible());
    }

    SyntheticMouse (closePageButton (tab)).click (4.0f, 4.0f);
    EXPECT_TRUE (tab.isPageMenuShown());
    EXPECT_EQ (visibleSlots (tab), 0u);

    // The wide layout shows its fixed panels again, the page area as the compact layout left it.
    tab.showCompactPage (17);
    // Here the flag changes before the size, so the layout that setSize() triggers already runs as
    // the wide one.
    WexenAppLayoutHelper::getInstance()->compactLayout = false;
    editor->setSize (1200, 800);
    // Compact page 17 is a settings page, so the page area now holds the settings panel. The
    // joystick, which belongs to the modulation page the tab started on, must not come back.
    EXPECT_TRUE (tab.getPanel (S::settings)->isVisible());
    EXPECT_FALSE (tab.getPanel (S::joystick)->isVisible());
    EXPECT_TRUE (tab.getPanel (S::osc)->isVisible());
    EXPECT_TRUE (TwinHeaderControls (tab).pageButtons[1]->isVisible());
}

TEST_P (TwinSynthTabTest, theTabPublishesItsMeasuresBeforeItsPanelsLayThemselvesOut)
{
    openEditor();
    RecordingTab recording (*editor, *processor, GetParam().model());
    auto& tab = *recording.tab;
    auto& service = *WexenAppLayoutHelper::getInstance();

    // Cleared so that the spacing checked below must have been written by this tab's own layout
    // and cannot be a value left by an earlier one.
    service.sectionSpacing = 0.0f;
    tab.setSize (1200, 800);
    const float wideUnit = 706.0f / 30.0f; // 800 less the top strip of 94, in 30 rows
    EXPECT_FLOAT_EQ (service.sectionUnit, wideUnit);
    EXPECT_FLOAT_EQ (service.sectionSpacing, 0.07f * wideUnit);
    EXPECT_FLOAT_EQ (service.sharedFont.getHeight(), 0.5f * wideUnit);
    // The recording panel copies the service's unit inside its own resized(). It can hold this
    // unit, about 23.53, only if the tab published it before giving the panel its bounds; in the
    // reverse order the panel would keep an older value.
    EXPECT_FLOAT_EQ (recording.panel (S::osc)->unitSeenAtLastLayout, wideUnit);
    // Eight spacings: 0.07 times 23.53 is about 1.65, times eight about 13.2, so the border is 13
    // pixels.
    EXPECT_EQ (TwinHeaderControls (tab).presetNameLabel.getBorderSize().getLeft(), juce::roundToInt (8.0f * 0.07f * wideUnit));

    service.compactLayout = true;
    // The osc page is opened before the resize so that its panel takes part in the compact layout
    // and records the new unit, 929 / 26 or about 35.73.
    tab.showCompactPage (0);
    tab.setSize (600, 1000);
    const float compactUnit = 929.0f / 26.0f; // 1000 less the top strip of 71, in 26 rows
    EXPECT_FLOAT_EQ (service.sectionUnit, compactUnit);
    EXPECT_FLOAT_EQ (service.sectionSpacing, 0.1f * compactUnit);
    EXPECT_FLOAT_EQ (recording.panel (S::osc)->unitSeenAtLastLayout, compactUnit);
    EXPECT_FLOAT_EQ (closePageButton (tab).getImageInset(), 0.2f * compactUnit);
}

TEST_P (TwinSynthTabTest, theSendPathWritesOnTheInstrumentsChannelAndMovesTheHostParameterWithoutEcho)
{
    auto& tab = connect (6);
    // Connecting has already caused traffic. Both records are emptied so that the counts below
    // cover just the message sent here.
    synth->clearReceived();
    processor->parameterUpdates.clear();

    // The model's first Control Change parameter, moved by a panel.
    const HostParameterInfo* row = nullptr;
    for (const auto& r : hostParameterTable())
        if (r.enabled && r.modelCode == model() && r.kind == HostParameterInfo::controlChange && r.rawToHost != nullptr)
        {
            row = &r;
            break;
        }
    ASSERT_NE (row, nullptr);
    // A raw value whose host value differs from the parameter's default.
    int raw = 0;
    // The parameter must really have to move. If the raw value mapped to the default, the final
    // check on the host parameter would pass even when nothing had been written to it. The search
    // ends at 127, the highest value a controller can carry.
    while (raw < 127 && (int) row->rawToHost (raw) == row->defaultValue)
        ++raw;
    // Built on channel 1 although the instrument listens on 6, so the expected bytes show that the
    // send path replaces the channel.
    tab.sendMidiMessage (0x40, juce::MidiMessage::controllerEvent (1, row->number, raw));

    ASSERT_TRUE (pumpUntil ([&] { return synth->received().size() >= 1; }));
    // Waiting for the first message is not enough to rule out a second one. The extra time lets an
    // echo from the host parameter arrive, if there is one, before the messages are compared.
    settle (100);
    EXPECT_EQ (writtenHex (*synth), texts ({ toHex (juce::MidiMessage::controllerEvent (6, row->number, raw)) }))
        << "written once, on channel 6, and not sent back by the host parameter";
    ASSERT_EQ (processor->parameterUpdates.size(), 1u);
    EXPECT_EQ (processor->parameterUpdates[0].source, 2);
    EXPECT_EQ (processor->parameterUpdates[0].number, 0);
    EXPECT_FLOAT_EQ (processor->getHostParameters().getRawParameterValue (row->parameterId)->load(), row->rawToHost (raw));

    // An NRPN goes out as one series, value LSB before MSB, and reaches the processor once.
    synth->clearReceived();
    processor->parameterUpdates.clear();
    // The buffer holds status, controller and value four times, on channel 2 and with the value
    // MSB (6) before the LSB (38). What must go out is B5 63 24, B5 62 03, B5 26 05, B5 06 00:
    // moved to channel 6, with the last two messages swapped.
    const juce::uint8 linkedSequence[12] = { 0xb1, 99, 36, 0xb1, 98, 3, 0xb1, 6, 0, 0xb1, 38, 5 };
    // The Ostral5's tab sends through its own one-argument method, so the call has to be made on
    // the derived type.
    if (auto* ostral5 = dynamic_cast<Ostral5Section*> (&tab))
        ostral5->sendNrpnMessages (linkedSequence);
    else
        tab.sendNrpnMessages (linkedSequence, 0);
    ASSERT_TRUE (pumpUntil ([&] { return synth->received().size() >= 4; }));
    settle (50);
    EXPECT_EQ (writtenHex (*synth), texts ({ "B5 63 24", "B5 62 03", "B5 26 05", "B5 06 00" }));
    // Four messages go to the instrument but the processor gets a single update, whose value 5 is
    // the data LSB of the series.
    ASSERT_EQ (processor->parameterUpdates.size(), 1u);
    EXPECT_EQ (processor->parameterUpdates[0].number, 182);
    EXPECT_EQ (processor->parameterUpdates[0].message.getControllerValue(), 5);
    EXPECT_EQ (processor->parameterUpdates[0].source, 2);
}

TEST_P (TwinSynthTabTest, nothingOfAnyPageLiesUnderTheEditorsDeviceButtons)
{
    auto& tab = connect();
    auto& service = *WexenAppLayoutHelper::getInstance();

    // Lays the editor out first and measures the bar afterwards, since both depend on the current
    // size and page. The ASSERT inside leaves just this lambda, so the pages after it are still
    // checked.
    auto expectClear = [&] (const juce::String& where) {
        editor->resized();
        const auto bar = control<juce::Viewport> (*editor, "Device bar").getBounds();
        // An empty rectangle intersects nothing, so without this check a missing bar would let
        // each page pass.
        ASSERT_FALSE (bar.isEmpty()) << "the connected instrument has its button";
        // Only the tab's direct children are compared. Their bounds are relative to the tab and
        // can be held against the bar because the tab fills the editor from its origin.
        for (auto* child : tab.getChildren())
            if (child->isVisible())
            {
                EXPECT_FALSE (child->getBounds().intersects (bar))
                    << where << ": " << child->getName() << " " << child->getBounds().toString() << " under " << bar.toString();
            }
    };

    for (auto size : { std::pair{ 1200, 800 }, std::pair{ 800, 571 } })
    {
        editor->setSize (size.first, size.second);
        for (int i = 0; i < 6; ++i)
        {
            tab.showWidePage (i);
            expectClear ("wide " + juce::String (size.first) + " page " + juce::String (i));
        }
    }

    service.compactLayout = true;
    editor->setSize (540, 960);
    tab.showPageMenu();
    expectClear ("compact menu");
    for (int i = 0; i < TwinSynth::numCompactPages; ++i)
    {
        tab.showCompactPage (i);
        expectClear ("compact page " + juce::String (i));
    }
}

// The rows where the three tabs part ways, sent as a panel sends them through the real tab: which
// host parameter each NRPN moves on this model, or none.
TEST_P (TwinSynthTabTest, eachModelsSendPathMovesTheHostParameterItsOwnTableNames)
{
    auto& tab = connect (2);

    struct Case
    {
        // The data MSB can be part of the address rather than of the value. For 32/12, data 0
        // moves 37 on both Ostrals, data 3 moves 49 on the Ostral8 but 155 on the other two, and
        // data 11 moves 162 on the Ostral8 alone.
        int msb, lsb, dataMsb, dataLsb;
        int zarnel8, ostral8, ostral5; // internal number, or -1: no host parameter moves
        // The value the update has to carry. It is not simply the data LSB: 35/1 with data 2 and 3
        // gives 3, but 32/0 with data 5 and 64 gives 69, the sum of both.
        int value;
    };
    // clang-format off
    const Case cases[] = {
        { 36,  4, 0,  12,  -1,  -1,  -1, 12 }, // the host bridge builds it; it moves nothing here
        { 35,  1, 2,   3, 171, 187, 187,  3 },
        { 35, 77, 0,   3, 171, 171, 171,  3 },
        { 32, 12, 0,   5,  -1,  37,  37,  5 }, // a Control Change row, reached by NRPN on the Ostral tabs
        { 32, 12, 3,   5, 155,  49, 155,  5 }, // the Ostral5's depth sources start at 3, as the Zarnel8's
        { 32, 12, 11,  5,  -1, 162,  -1,  5 },
        { 32,  0, 5,  64, 177, 177, 177, 69 },
        { 34,  2, 3, 100, 138, 138, 138, 100 },
        { 36,  8, 0,  12, 194,  -1,  -1, 12 },
        { 36,  9, 0,  12, 195, 195,  -1, 12 },
        { 36, 12, 0,  12,  -1,  -1,  -1, 12 },
    };
    // clang-format on

    for (const auto& c : cases)
    {
        const int expected = model() == 24 ? c.zarnel8 : (model() == 25 ? c.ostral8 : c.ostral5);
        SCOPED_TRACE (juce::String (c.msb) + "/" + juce::String (c.lsb) + " data " + juce::String (c.dataMsb));
        synth->clearReceived();
        processor->parameterUpdates.clear();

        const juce::uint8 buffer[12] = { 0xb0, 99, (juce::uint8) c.msb, 0xb0, 98, (juce::uint8) c.lsb,
                                         0xb0, 6, (juce::uint8) c.dataMsb, 0xb0, 38, (juce::uint8) c.dataLsb };
        if (auto* ostral5 = dynamic_cast<Ostral5Section*> (&tab))
            ostral5->sendNrpnMessages (buffer);
        else
            tab.sendNrpnMessages (buffer, 0x8);

        ASSERT_TRUE (pumpUntil ([&] { return synth->received().size() >= 4; }));
        // The pump stops at four or more, so the exact count is checked separately; a repeated or
        // additional message would show up here.
        EXPECT_EQ (synth->received().size(), 4) << "every row reaches the instrument, listed or not";
        if (expected < 0)
        {
            // The instrument has already received the series at this point, so a row without a
            // host parameter must differ only in leaving the processor's list empty.
            EXPECT_TRUE (processor->parameterUpdates.empty());
            continue;
        }
        ASSERT_EQ (processor->parameterUpdates.size(), 1u);
        const auto& update = processor->parameterUpdates[0];
        EXPECT_EQ (update.number, expected);
        EXPECT_EQ (update.source, 2);
        EXPECT_EQ (update.message.getControllerValue(), c.value);
    }
}

TEST_P (TwinSynthTabTest, whatTheInstrumentReportsShowsInTheTabAndWhatIsOutOfRangeDoesNot)
{
    auto& tab = connect (3);
    TwinHeaderControls h (tab);

    synth->send (makerMessage (model(), 0x03, { 1, 7, 0, 'P', 'a', 'd' }));
    synth->send (juce::MidiMessage::controllerEvent (3, 7, 0));
    synth->send (juce::MidiMessage::controllerEvent (3, 76, 40));
    synth->send (juce::MidiMessage::controllerEvent (3, 77, 64));
    // The tempo label starts at 120 bpm, so reading 121 shows that controllers 76 and 77 have both
    // been handled. The input is flushed on each poll so that waiting messages reach the tab.
    ASSERT_TRUE (pumpUntil ([&] { ports.flushInput(); return h.presetNameLabel.getText() == "Pad" && h.tempoLabel.getText() == "121 bpm"; }));
    // The label joins bank and slot as bank times 100 plus slot: bank 1 and slot 7 read 107.
    EXPECT_EQ (h.presetNumberLabel.getText(), "107");
    EXPECT_EQ (h.volumeLabel.getText(), "Muted");

    // Reports the instrument cannot mean change nothing, however the device object took them.
    const int banks = model() == 26 ? 3 : 5;
    // One report for each limit: a bank past the last, slot 100 where slots end at 99, and a name
    // of 18 characters.
    for (const auto& hostile : { makerMessage (model(), 0x03, { banks, 7, 0, 'B', 'a', 'd' }),
                                 makerMessage (model(), 0x03, { 0, 100, 0, 'B', 'a', 'd' }),
                                 makerMessage (model(), 0x03, { 0, 1, 0, 'A', 'n', ' ', 'o', 'v', 'e', 'r', 'l', 'o', 'n', 'g', ' ', 'n', 'a', 'm', 'e', '!', '!' }) })
        synth->send (hostile);
    // A refused report leaves no visible change to wait for, so a valid one follows and its name
    // tells the pump when to stop.
    synth->send (makerMessage (model(), 0x03, { 0, 2, 0, 'O', 'k' }));
    ASSERT_TRUE (pumpUntil ([&] { ports.flushInput(); return h.presetNameLabel.getText() == "Ok"; }));
    EXPECT_EQ (h.presetNumberLabel.getText(), "002") << "only the last report was taken";
}

//==============================================================================
namespace
{
/** The tab with a recording panel in every slot: what it stores of what is sent, and what its
    pages are told as they show and hide. */
class TwinSynthTabOnARecordingLink : public RecordingTabTest
{
};
} // namespace

TEST_P (TwinSynthTabOnARecordingLink, aControllerIsStoredAtItsPatchIndexEvenInAShortPatch)
{
    // Without a device object nothing is stored and nothing fails.
    tab->tab->storeControllerValue (juce::MidiMessage::controllerEvent (1, 5, 9));

    // The device object comes into being with this call, which is why the store above had to run
    // before it.
    auto& object = deviceObject();
    object.currentPatchValues.clearQuick();
    // A patch of one byte, much shorter than the indexes below. The first store has to extend it
    // to 128 entries; the later ones find it at full length.
    object.currentPatchValues.add (1);

    struct Case
    {
        int controller, index;
    };
    for (auto c : { Case{ 5, 0 }, Case{ 0, 102 }, Case{ 95, 127 }, Case{ 53, 92 } })
    {
        tab->tab->storeControllerValue (juce::MidiMessage::controllerEvent (1, c.controller, 77));
        ASSERT_EQ (object.currentPatchValues.size(), 128);
        EXPECT_EQ (object.currentPatchValues[c.index], 77) << c.controller;
    }
    // No case writes index 1, so it shows what the extension filled the gap with.
    EXPECT_EQ (object.currentPatchValues[1], 0);

    // A controller the table does not hold, and anything but a controller, store nothing.
    const auto before = object.currentPatchValues;
    tab->tab->storeControllerValue (juce::MidiMessage::controllerEvent (1, 1, 50));
    // Note 5 is chosen because controller 5 has a place, index 0, which now holds 77. Were the
    // note mistaken for a controller, its velocity 50 would replace that value and the comparison
    // would fail.
    tab->tab->storeControllerValue (juce::MidiMessage::noteOn (1, 5, (juce::uint8) 50));
    EXPECT_EQ (object.currentPatchValues, before);
}

TEST_P (TwinSynthTabOnARecordingLink, aSentControllerIsStoredWhereTheModelsOwnPatchCarriesItAndNowhereElse)
{
    // The Ostrals carry some controllers at other indexes than the Zarnel8, and some not at all:
    // what they send never lands on an index that carries another parameter of theirs.
    // (The Zarnel8 carries 13 at 95 and 21 at 11; index -1: the model's patch has no place for it.)
    struct Case
    {
        int model, controller, index;
    };
    // Index 11 shows why one table cannot serve all models: the Zarnel8 keeps controller 21 there,
    // the Ostral8 controller 13. Stored by the Zarnel8's table, a 21 sent on the Ostral8 would
    // overwrite its 13 instead of going to 97.
    constexpr Case cases[] = {
        { 24, 12, 2 },
        { 24, 21, 11 },
        { 25, 13, 11 },
        { 25, 21, 97 },
        { 25, 12, -1 },
        { 26, 13, -1 },
        { 26, 21, -1 },
    };

    auto& object = deviceObject();
    for (const auto& c : cases)
    {
        if (c.model != model())
            continue;
        SCOPED_TRACE (c.controller);

        object.currentPatchValues.clearQuick();
        object.currentPatchValues.insertMultiple (0, 1, 128);
        // Goes through the link's send and not through storeControllerValue(), so it covers the
        // storing that sending itself brings about.
        tab->link->send (0x1, juce::MidiMessage::controllerEvent (1, c.controller, 99));

        // The patch was filled with ones, so a write to a wrong index stands out. With index -1
        // the comparison is never equal and all 128 entries must still be 1.
        for (int i = 0; i < 128; ++i)
            EXPECT_EQ (object.currentPatchValues[i], i == c.index ? 99 : 1) << "index " << i;
    }
}

TEST_P (TwinSynthTabOnARecordingLink, compactPagesSetTheirPanelsViewBeforeShowingThem)
{
    auto& service = *WexenAppLayoutHelper::getInstance();
    service.compactLayout = true;
    tab->tab->setSize (600, 1000);

    struct Case
    {
        int page;
        const char* line;
    };
    // Several pages share one panel and differ only in its view: pages 2 and 19 both use the live
    // panel, in view 1 and view 0.
    for (auto c : { Case{ 2, "live view 1" }, Case{ 19, "live view 0" }, Case{ 10, "fx view 0" }, Case{ 13, "fx view 3" },
                    Case{ 14, "sequencer view mode 0" }, Case{ 15, "sequencer view mode 1" }, Case{ 16, "settings view 0" },
                    Case{ 17, "settings view 1" } })
    {
        SCOPED_TRACE (c.page);
        tab->log.clear();
        tab->tab->showCompactPage (c.page);
        // An ASSERT, because the index looked up below is valid only if the line is there.
        ASSERT_TRUE (tab->log.lines.contains (c.line));
        // The sequencer is switched through setViewMode(), which leaves the recording panel's
        // viewValue at -1, and then its resized() writes no line to look for.
        if (! juce::String (c.line).contains ("mode"))
        {
            const auto slot = juce::String (c.line).upToFirstOccurrenceOf (" ", false, false);
            const int viewed = tab->log.lines.indexOf (c.line);
            // The layout line must follow the view line directly. For "fx view 3" the next entry
            // has to be "fx laid out in view 3"; a panel laid out first would report its old view.
            EXPECT_EQ (tab->log.lines[viewed + 1], slot + " laid out in view " + juce::String (c.line).getLastCharacters (1));
        }
    }

    tab->log.clear();
    tab->tab->showCompactPage (TwinSynth::managerPage);
    EXPECT_EQ (tab->log.lines[tab->log.lines.size() - 1], "preset current bank");

    tab->tab->showPageMenu();
    tab->log.clear();
    service.compactLayout = false;
    tab->tab->showWidePage (0);
    // The whole log is compared: on the wide page no panel may be given a view, and none that
    // still has one from the compact pages may be laid out again.
    EXPECT_EQ (tab->log.lines, texts ({ "preset current bank" }));
}

TEST_P (TwinSynthTabOnARecordingLink, goingOutOfViewHidesThePresetPagesBusyAlertAndEndsTheOverlay)
{
    auto* preset = tab->panel (S::preset);
    ASSERT_NE (preset, nullptr);
    // The alert and the tab are siblings in this holder. Hiding the tab therefore does not touch
    // the alert's own flag, and the alert can only disappear if the tab hides it.
    juce::Component holder;
    holder.setSize (400, 300);
    auto alert = std::make_unique<WexenAlertWindowComponent> (1, "Preset Manager", "Busy", "OK", juce::String(), juce::String(), true, false, true);
    holder.addAndMakeVisible (*alert);
    holder.addAndMakeVisible (*tab->tab);
    preset->busyAlert = alert.get();
    tab->link->overlayActive = true;

    tab->tab->setVisible (false);
    EXPECT_FALSE (alert->isVisible());
    EXPECT_FALSE (tab->link->overlayActive);

    // An alert the editor has deleted since is not touched.
    alert.reset();
    // With the alert deleted, the panel's SafePointer yields null. Coming back into view must also
    // leave the overlay alone, as ending it belongs to going out of view.
    tab->link->overlayActive = true;
    tab->tab->setVisible (true);
    EXPECT_TRUE (tab->link->overlayActive);
    // The holder is a local while the tab belongs to the fixture and lives on, so the tab is taken
    // out before its parent is destroyed.
    holder.removeChildComponent (tab->tab.get());
}

// The model's name becomes the last part of the test name, so a run can be filtered to one model,
// for example with *Ostral8*.
INSTANTIATE_TEST_SUITE_P (EveryTwin, TwinSynthTabTest, ::testing::ValuesIn (twinModels),
                          [] (const auto& info) { return std::string (info.param.name); });
INSTANTIATE_TEST_SUITE_P (EveryTwin, TwinSynthTabOnARecordingLink, ::testing::ValuesIn (twinModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
