// The sample page against the simulated drum machine, with real WAV and AIFF files in a
// temporary home: uploads of one file and of several into consecutive slots with their
// questions, deletes, the optimisation, the gauge, every failure the instrument reports, an
// instrument that falls silent, a file that cannot be sent, hostile replies and the page going
// away in the middle of an upload.

#include "RhythmSampleSlotTestSupport.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
namespace M = SampleSlotMessages;

/** The slot numbers (0 to 63) the instrument took whole. */
juce::String filled (SimulatedSampleMemory& memory)
{
    juce::StringArray s;
    for (int slot : memory.filledSlots())
        s.add (juce::String (slot));
    return s.joinIntoString (" ");
}

juce::String lastDelete (SimulatedSampleMemory& memory)
{
    const auto all = memory.deletes();
    return all.isEmpty() ? juce::String ("<none>") : all[all.size() - 1];
}

TEST_F (RhythmSampleSlotTest, aFileGoesIntoASlotAfterTheQuestionAndTheSlotIsThenKnownAndWrittenUnasked)
{
    ASSERT_TRUE (openPage());
    writeSample ("kick.wav");
    choose (0, 0);
    setSlotBox (12);
    EXPECT_EQ (slotMarks (10, 12), ".+.") << "the target shows its marker";

    // Nothing has confirmed slot 12 free: the page asks before it writes.
    pressSend();
    ASSERT_EQ (alertId(), M::overwriteSlot);
    EXPECT_EQ (alertMessage(), juce::String ("Are you sure you want to overwrite slot 12 with\n\"kick.wav\" ?").toUpperCase());
    EXPECT_TRUE (memory().uploads().empty());
    answer (2);

    EXPECT_EQ (sendText(), "WAITING...");
    EXPECT_TRUE (page->isLocked());
    EXPECT_TRUE (tab()->isBusy()) << "the tab's navigation is locked meanwhile";
    ASSERT_TRUE (until ([&] { return sendText() == "COMPLETE!"; }));
    EXPECT_EQ (filled (memory()), "11");
    ASSERT_EQ (memory().uploads().size(), 1u);
    EXPECT_GT (memory().uploads()[0].packets, 0);
    EXPECT_TRUE (idleAndUnlocked());
    EXPECT_TRUE (state()->isSlotConfirmed (11) && state()->isSlotOccupied (11));

    // The blink ends with the slot shown occupied and SEND back.
    ASSERT_TRUE (until ([&] { return sendText() == "SEND"; }));
    EXPECT_EQ (slotMarks (11, 11), "o");

    // A delete the instrument confirms makes the slot known free: the next upload asks nothing.
    page->buttonClicked (&button ("DELETE SLOTS"));
    innerButtonOf (slotButton (11)).setToggleState (true, juce::dontSendNotification);
    page->buttonClicked (&button ("DELETE"));
    ASSERT_TRUE (until ([&] { return ! page->isLocked(); }));
    EXPECT_TRUE (state()->isSlotConfirmed (11) && ! state()->isSlotOccupied (11));
    choose (0, 0);
    setSlotBox (12);
    pressSend();
    EXPECT_EQ (alertId(), -1) << "no question for a slot known free";
    ASSERT_TRUE (until ([&] { return memory().filledSlots().size() == 2; }));
    EXPECT_EQ (filled (memory()), "11 11");
}

TEST_F (RhythmSampleSlotTest, anOccupiedSlotIsNeverOverwrittenUnaskedAndNoLeavesThePageAsItWas)
{
    ASSERT_TRUE (openPage());
    writeSample ("snare.aif");
    state()->confirmSlot (4, true);
    choose (0, 0);
    setSlotBox (5);
    pressSend();
    ASSERT_EQ (alertId(), M::overwriteSlot);
    answer (1);
    EXPECT_TRUE (memory().uploads().empty());
    EXPECT_TRUE (idleAndUnlocked());
    EXPECT_EQ (sendText(), "SEND");
    EXPECT_NE (slotButton (4).getCurrentColour(), juce::Colour (WexenRhythmFileSection::accentColour));

    // "Yes To All" lasts: later uploads into occupied or unconfirmed slots ask nothing.
    pressSend();
    answer (3);
    ASSERT_TRUE (until ([&] { return memory().filledSlots().size() == 1 && ! page->isLocked(); }));
    setSlotBox (6);
    pressSend();
    EXPECT_EQ (alertId(), -1);
    ASSERT_TRUE (until ([&] { return memory().filledSlots().size() == 2; }));
    EXPECT_EQ (filled (memory()), "4 5");
}

TEST_F (RhythmSampleSlotTest, severalFilesFillConsecutiveSlotsOnlyUpToTheLastSlotAndTheRunKeepsItsFiles)
{
    ASSERT_TRUE (openPage());
    for (auto name : { "a.wav", "b.aiff", "c.wav" })
        writeSample (name);
    choose (0, 2);
    setSlotBox (63);
    EXPECT_EQ (slotMarks (61, 63), ".++") << "no marker beyond slot 64";

    pressSend();
    ASSERT_EQ (alertId(), M::overwriteSlots);
    EXPECT_EQ (alertMessage(), juce::String ("This will overwrite slots:\n63 - 64\n Do you wish to continue?").toUpperCase());
    EXPECT_EQ (slotMarks (61, 63), ".xx");

    // Cancel clears the choice and sends nothing.
    answer (1);
    EXPECT_EQ (slotMarks (61, 63), "...");
    EXPECT_TRUE (memory().uploads().empty());
    EXPECT_TRUE (page->getSelectedFiles().isEmpty());

    choose (0, 2);
    setSlotBox (2);
    pressSend();
    ASSERT_EQ (alertId(), M::overwriteSlots);
    EXPECT_EQ (alertMessage(), juce::String ("This will overwrite slots:\n2 - 4\n Do you wish to continue?").toUpperCase());
    answer (2);
    // The folder changes under the run: it still uploads the three files it started with.
    writeSample ("d.wav");
    choose (3, 3);
    ASSERT_TRUE (until ([&] { return memory().filledSlots().size() == 3 && ! page->isLocked(); }));
    EXPECT_EQ (filled (memory()), "1 2 3");
    EXPECT_TRUE (idleAndUnlocked());
    for (int slot : { 1, 2, 3 })
        EXPECT_TRUE (state()->isSlotConfirmed (slot) && state()->isSlotOccupied (slot)) << slot;
    // The last slot's blink runs out, as its ticks would end it.
    for (int tick = 0; page->getRuns().isBlinking() && tick <= SampleSlotRuns::blinkTicks; ++tick)
        page->blinkTicked();
    ASSERT_EQ (sendText(), "SEND");
    EXPECT_EQ (slotMarks (1, 3), "ooo");

    // From slot 63 the run ends after slot 64 though a file is left.
    choose (0, 2);
    setSlotBox (63);
    pressSend();
    answer (2);
    ASSERT_TRUE (until ([&] { return ! page->isLocked() && memory().filledSlots().size() == 5; }));
    EXPECT_EQ (filled (memory()), "1 2 3 62 63");
}

//==============================================================================
TEST_F (RhythmSampleSlotTest, chosenSlotsAreDeletedOneConfirmationAtATimeAndAllSlotsThroughTheOptions)
{
    ASSERT_TRUE (openPage());
    page->buttonClicked (&button ("DELETE SLOTS"));
    EXPECT_TRUE (button ("DELETE").isVisible() && button ("EXIT").isVisible());
    EXPECT_FALSE (button ("DELETE SLOTS").isVisible());

    // Nothing chosen: the empty command goes out and nothing waits for an answer.
    instrument->clearReceived();
    page->buttonClicked (&button ("DELETE"));
    EXPECT_EQ (written(), juce::StringArray ({ "F0 00 21 07 66 1B 01 F7" }));
    EXPECT_TRUE (idleAndUnlocked());

    // A press on a slot sends its controller 117, also in delete mode, and chooses it.
    page->buttonClicked (&button ("DELETE SLOTS"));
    for (int slot : { 40, 2, 9 })
    {
        instrument->clearReceived();
        innerButtonOf (slotButton (slot)).triggerClick();
        pumpFor (20);
        EXPECT_EQ (written(), juce::StringArray ({ "B0 75 " + juce::String::toHexString (slot).paddedLeft ('0', 2).toUpperCase() }));
    }
    memory().setDeletesSilent (true);
    page->buttonClicked (&button ("DELETE"));
    EXPECT_EQ (lastDelete (memory()), "02 09 28");
    EXPECT_TRUE (page->isLocked());
    EXPECT_EQ (button ("DELETE SLOTS").getButtonText(), "DELETING...");

    // Two confirmations only free their slots; a slot not asked for counts for nothing.
    rhythm->sysEx ({ 0x1b, 0x02, 2 });
    rhythm->sysEx ({ 0x1b, 0x02, 30 });
    rhythm->sysEx ({ 0x1b, 0x02, 9 });
    deliver();
    EXPECT_TRUE (page->isLocked());
    rhythm->sysEx ({ 0x1b, 0x02, 40 });
    ASSERT_TRUE (until ([&] { return ! page->isLocked(); }));
    EXPECT_TRUE (idleAndUnlocked());
    for (int slot : { 2, 9, 40 })
        EXPECT_TRUE (state()->isSlotConfirmed (slot) && ! slotButton (slot).isSelectable()) << slot;
    EXPECT_FALSE (state()->isSlotConfirmed (30));

    // DELETE ALL SLOTS asks first; the instrument's 7F frees every slot.
    memory().setDeletesSilent (false);
    page->buttonClicked (&button ("OPTIONS"));
    ASSERT_TRUE (menu->isOpen());
    EXPECT_EQ (menu->items, juce::StringArray ({ "DELETE ALL SLOTS", "OPTIMISE MEMORY" }));
    menu->answer (1);
    ASSERT_EQ (alertId(), M::clearAllSlots);
    answer (1);
    EXPECT_EQ (memory().deletes().size(), 2) << "Cancel sends nothing";
    page->buttonClicked (&button ("OPTIONS"));
    menu->answer (1);
    answer (2);
    EXPECT_EQ (lastDelete (memory()), "7F");
    ASSERT_TRUE (until ([&] { return ! page->isLocked(); }));
    EXPECT_EQ (state()->slotsConfirmed, ~juce::uint64 (0));
    EXPECT_EQ (slotMarks (0, 63), juce::String::repeatedString (".", 64));
}

TEST_F (RhythmSampleSlotTest, theOptimisationLocksThePageShowsItsBlocksAndEndsWithItsAlert)
{
    ASSERT_TRUE (openPage());
    page->buttonClicked (&button ("OPTIONS"));
    menu->dismiss();
    EXPECT_EQ (alertId(), -1);
    page->buttonClicked (&button ("OPTIONS"));
    menu->answer (2);
    ASSERT_EQ (alertId(), M::confirmOptimise);
    answer (1);
    EXPECT_EQ (memory().optimisations(), 0);

    memory().setOptimiseSilent (true);
    page->buttonClicked (&button ("OPTIONS"));
    menu->answer (2);
    answer (2);
    EXPECT_EQ (memory().optimisations(), 1);
    EXPECT_EQ (sendText(), "WORKING...");
    EXPECT_TRUE (page->isLocked());
    EXPECT_EQ (progressBar().getMaximum(), 240.0);

    StderrCapture log;
    rhythm->sysEx ({ 0x19, 0x02, 0x00, 12, 3 });
    deliver();
    EXPECT_TRUE (log.lines().contains ("Flash Optimisation progress: block 12- slot 3"));
    EXPECT_EQ (page->getRuns().getLastOptimisedSlot(), 3);
    EXPECT_EQ (slotButton (3).getCurrentColour(), juce::Colour (WexenRhythmFileSection::accentColour));
    // 0x02 0x05 is block 261, that is 5 in eight bits; slot 100 moves no slot button.
    rhythm->sysEx ({ 0x19, 0x02, 0x02, 0x05, 100 });
    deliver();
    EXPECT_EQ (progressBar().getValue(), 5.0);
    EXPECT_EQ (page->getRuns().getLastOptimisedSlot(), 3);
    rhythm->sysEx ({ 0x19, 0x02, 0x01, 0x70, 7 });
    deliver();
    EXPECT_NE (slotButton (7).getCurrentColour(), juce::Colour (WexenRhythmFileSection::accentColour))
        << "block 240 ends the highlight";

    rhythm->sysEx ({ 0x19, 0x03 });
    deliver();
    EXPECT_TRUE (log.lines().contains ("Flash Optimisation complete!"));
    EXPECT_EQ (alertId(), M::optimisationComplete);
    EXPECT_TRUE (idleAndUnlocked());
    EXPECT_EQ (sendText(), "SEND");
    EXPECT_EQ (progressBar().getMaximum(), 100.0);
}

TEST_F (RhythmSampleSlotTest, theGaugeShowsALevelOnlyOnceOneIsKnown)
{
    ASSERT_TRUE (openPage());
    state()->memoryLevel = 200;
    rhythm->reportSlots();
    deliver();
    EXPECT_EQ (memoryGauge().getValue(), 0.0) << "no level the instrument reported";

    state()->memoryLevelKnown = true;
    state()->confirmSlot (5, true);
    for (auto [level, shown] : { std::pair{ 120, 50 }, { 6, 2 }, { 18, 8 }, { 240, 100 }, { 255, 100 } })
    {
        state()->memoryLevel = (juce::uint8) level;
        rhythm->reportSlots();
        deliver();
        pumpFor (20);
        EXPECT_EQ (memoryGauge().getValue(), (double) shown) << level;
    }
    EXPECT_EQ (slotMarks (4, 6), ".o.");
}

/** What the gauge's text box shows. */
juce::String gaugeText (juce::Slider& gauge)
{
    for (auto* child : gauge.getChildren())
        if (auto* box = dynamic_cast<juce::Label*> (child))
            return box->getText();
    return "<no text box>";
}

/** The pixels of the gauge drawn in the colours its look gives a bar's fill and its top line. */
int fillPixels (juce::Slider& gauge)
{
    const auto image = gauge.createComponentSnapshot (gauge.getLocalBounds(), true, 1.0f);
    const auto& look = gauge.getLookAndFeel();
    const auto ground = juce::Colours::black.overlaidWith (look.findColour (juce::Slider::backgroundColourId));
    const juce::Colour fills[] = { ground.overlaidWith (look.findColour (juce::Slider::trackColourId)),
                                   ground.overlaidWith (look.findColour (juce::Slider::rotarySliderFillColourId)) };
    int n = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            for (auto fill : fills)
                n += nearColour (image.getPixelAt (x, y), fill, 12) ? 1 : 0;
    return n;
}

TEST_F (RhythmSampleSlotTest, theGaugeShowsNoNumberAndNoFilledBarUntilALevelIsKnown)
{
    ASSERT_TRUE (openPage());
    auto& gauge = memoryGauge();
    ASSERT_TRUE (gauge.isVisible());
    ASSERT_GT (gauge.getHeight(), 100);

    state()->memoryLevel = 200;
    rhythm->reportSlots();
    deliver();
    EXPECT_EQ (gaugeText (gauge), "");
    EXPECT_EQ (fillPixels (gauge), 0);

    state()->memoryLevelKnown = true;
    for (auto [level, text] : { std::pair{ 120, "50%" }, { 0, "0%" } })
    {
        state()->memoryLevel = (juce::uint8) level;
        rhythm->reportSlots();
        deliver();
        EXPECT_EQ (gaugeText (gauge), text);
        EXPECT_GT (fillPixels (gauge), 0) << "a known level, even an empty memory, shows on the bar";
    }
}

//==============================================================================
struct FailureCase
{
    const char* name;
    bool atClosing;
    int reason;
    int alert;
};

class RhythmSampleSlotFailure : public RhythmSampleSlotTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P (RhythmSampleSlotFailure, everyFailureIsToldAbandonsTheRunAndUnlocksThePage)
{
    const auto& c = GetParam();
    ASSERT_TRUE (openPage());
    writeSample ("a.wav");
    writeSample ("b.wav");
    (c.atClosing ? memory().answerClosingWith (c.reason) : memory().answerAnnouncementWith (c.reason));
    choose (0, 1);
    setSlotBox (20);
    pressSend();
    answer (2);
    ASSERT_TRUE (until ([&] { return ! page->isLocked(); }));
    EXPECT_EQ (alertId(), c.alert);
    EXPECT_TRUE (idleAndUnlocked());
    EXPECT_EQ (sendText(), "SEND");
    EXPECT_EQ (slotMarks (19, 20), "..") << "the run's targets lose their marks";
    EXPECT_EQ (progressBar().getValue(), 0.0);
    EXPECT_EQ (memory().uploads().size(), 1u) << "the second file is never announced";
    EXPECT_FALSE (state()->isSlotConfirmed (19));
    EXPECT_FALSE (page->getFileSender().isThreadRunning());
}

INSTANTIATE_TEST_SUITE_P (Reasons, RhythmSampleSlotFailure,
                          ::testing::Values (FailureCase{ "noMemory", false, 1, M::insufficientMemory },
                                             FailureCase{ "needsOptimising", false, 2, M::optimisationNeeded },
                                             FailureCase{ "sizeMismatch", true, 3, M::transferError },
                                             FailureCase{ "unknownReason", true, 4, -1 }),
                          [] (const auto& info) { return std::string (info.param.name); });

TEST_F (RhythmSampleSlotTest, optimisationNeededLeadsToTheOptimiseQuestion)
{
    ASSERT_TRUE (openPage());
    writeSample ("a.wav");
    memory().answerAnnouncementWith (2);
    choose (0, 0);
    pressSend();
    answer (2);
    ASSERT_TRUE (until ([&] { return alertId() == M::optimisationNeeded; }));
    answer (2);
    EXPECT_EQ (alertId(), M::confirmOptimise);
}

TEST_F (RhythmSampleSlotTest, aSilentInstrumentOrAFileThatCannotBeSentNeverLeavesThePageLocked)
{
    ASSERT_TRUE (openPage());
    const auto file = writeSample ("a.wav");
    memory().answerAnnouncementWith (SimulatedSampleMemory::silent);
    choose (0, 0);
    pressSend();
    answer (2);
    ASSERT_TRUE (page->isLocked());
    EXPECT_TRUE (page->isWatchdogRunning());
    // SEND stays usable while it waits and announces the file again.
    pressSend();
    EXPECT_EQ (alertId(), M::overwriteSlot);
    answer (2);
    ASSERT_TRUE (until ([&] { return memory().uploads().size() == 2; }));
    page->watchdogExpired();
    EXPECT_EQ (alertId(), M::timedOut);
    EXPECT_EQ (alertMessage(), juce::String ("Operation timed out").toUpperCase());
    EXPECT_TRUE (idleAndUnlocked());
    EXPECT_EQ (sendText(), "SEND");
    // A late acceptance belongs to no run: nothing starts.
    rhythm->sysEx ({ 0x64, 0x02 });
    deliver();
    EXPECT_FALSE (page->getFileSender().isThreadRunning());
    EXPECT_EQ (sendText(), "SEND");

    // Silent deletes and a silent optimisation time out the same way.
    memory().setDeletesSilent (true);
    page->buttonClicked (&button ("OPTIONS"));
    menu->answer (1);
    answer (2);
    ASSERT_TRUE (page->isLocked());
    page->watchdogExpired();
    EXPECT_TRUE (idleAndUnlocked());

    // A file gone between the choice and SEND: nothing is announced, the page says why.
    memory().answerAnnouncementWith (0);
    ASSERT_TRUE (file.deleteFile());
    const auto before = memory().uploads().size();
    pressSend();
    answer (2);
    EXPECT_EQ (alertId(), M::invalidFile);
    EXPECT_TRUE (idleAndUnlocked());
    EXPECT_EQ (memory().uploads().size(), before);
}

TEST_F (RhythmSampleSlotTest, hostileRepliesChangeNothing)
{
    ASSERT_TRUE (openPage());
    writeSample ("a.wav");
    memory().answerAnnouncementWith (SimulatedSampleMemory::silent);
    choose (0, 0);
    setSlotBox (3);
    pressSend();
    answer (2);
    ASSERT_EQ (sendText(), "WAITING...");

    // Short, another model, another maker, no end: none is a reply.
    instrument->send ({ 0xf0, 0x00, 0x21, 0x07, 0x66, 0x64, 0xf7 });
    instrument->send ({ 0xf0, 0x00, 0x21, 0x07, 0x64, 0x64, 0x02, 0xf7 });
    instrument->send ({ 0xf0, 0x00, 0x20, 0x07, 0x66, 0x64, 0x02, 0xf7 });
    rhythm->sysEx ({ 0x64, 0x06 }); // a failure without its reason
    rhythm->sysEx ({ 0x64, 0x05 }); // received, but nothing was accepted
    rhythm->sysEx ({ 0x1b, 0x02, 100 });
    rhythm->sysEx ({ 0x1b, 0x02, 0x7f }); // no clear-all runs
    rhythm->sysEx ({ 0x19, 0x03 }); // no optimisation runs
    deliver();
    EXPECT_EQ (sendText(), "WAITING...");
    EXPECT_TRUE (page->isLocked());
    EXPECT_EQ (alertId(), -1);
    EXPECT_FALSE (state()->isSlotConfirmed (2));

    rhythm->sysEx ({ 0x64, 0x02 });
    ASSERT_TRUE (until ([&] { return sendText() == "SENDING..."; }));
    // A second acceptance starts nothing twice; the instrument's own 64 05 ends the run.
    rhythm->sysEx ({ 0x64, 0x02 });
    ASSERT_TRUE (until ([&] { return sendText() == "COMPLETE!"; }));
    EXPECT_EQ (memory().uploads().size(), 1u);
    EXPECT_TRUE (state()->isSlotConfirmed (2));
    // A late 64 05 belongs to no run.
    const auto blinking = page->getRuns().getBlinkSlot();
    rhythm->sysEx ({ 0x64, 0x05 });
    deliver();
    EXPECT_TRUE (idleAndUnlocked());
    EXPECT_EQ (page->getRuns().getBlinkSlot(), blinking);
    EXPECT_FALSE (state()->isSlotConfirmed (0));
}

/** A tab with no instrument bound: no port wrapper, no state block; it records what it is asked. */
class SampleSlotUnboundLink : public WexenRhythmPageLink
{
public:
    void sendMidiMessage (int, const juce::MidiMessage& m) override { sent.add (m); }
    void sendPattern (int, const juce::uint8*) override {}
    void setBusy (bool busy) override { busyCalls += busy ? 1 : 0; }
    RhythmState* getRhythmState() const override { return nullptr; }
    void setDeviceChannel (int) override {}
    LocalRhythmFileManager* getRhythmLibrary() const override { return nullptr; }
    bool isCompactLayout() const override { return false; }
    void storeControllerValue (const juce::MidiMessage&) override {}
    int getSelectedVoice() const override { return 0; }

    juce::Array<juce::MidiMessage> sent;
    int busyCalls = 0;
};

TEST_F (RhythmSampleSlotTest, withoutAnInstrumentNothingIsAnnouncedAndNothingLocks)
{
    SampleSlotUnboundLink unbound;
    samples().createDirectory();
    writeSample ("a.wav");
    writeSample ("b.wav");
    page = std::make_unique<WexenRhythmFileSection> (unbound, std::make_unique<ScriptedFolderChooser>());
    // What the browser's choice hands the page (the page is on no screen here).
    page->takeChosenFiles ({ samples().getChildFile ("a.wav") });
    pressSend();
    EXPECT_FALSE (page->isLocked());
    EXPECT_EQ (unbound.busyCalls, 0);
    EXPECT_TRUE (unbound.sent.isEmpty());
    EXPECT_EQ (slotButton (0).getCurrentColour(), juce::Colour (WexenRhythmFileSection::accentColour))
        << "the target is still shown";
    EXPECT_EQ (sendText(), "SEND");

    // Nor do a run, a delete or the optimisation.
    page->wexenAlertWindowCallback (M::overwriteSlots, 2);
    page->buttonClicked (&button ("DELETE SLOTS"));
    innerButtonOf (slotButton (3)).setToggleState (true, juce::dontSendNotification);
    page->buttonClicked (&button ("DELETE"));
    page->wexenAlertWindowCallback (M::confirmOptimise, 2);
    page->wexenAlertWindowCallback (M::clearAllSlots, 2);
    EXPECT_FALSE (page->isLocked());
    EXPECT_EQ (unbound.busyCalls, 0);
    EXPECT_TRUE (unbound.sent.isEmpty());
    page = nullptr;
}

TEST_F (RhythmSampleSlotTest, theSlotBoxStepsWithinItsRangeAndMovesTheMarkers)
{
    ASSERT_TRUE (openPage());
    EXPECT_EQ (slotSelector().getValueLabel().getText(), "1") << "the first slot, as the user counts";
    writeSample ("a.wav");
    writeSample ("b.wav");
    choose (0, 1);
    page->buttonClicked (&button ("PREVIOUS SLOT"));
    EXPECT_EQ (slotSelector().getValue(), 1.0);
    EXPECT_EQ (slotMarks (0, 2), "++.");
    page->buttonClicked (&button ("NEXT SLOT"));
    EXPECT_EQ (slotMarks (0, 2), ".++");
    setSlotBox (64);
    page->buttonClicked (&button ("NEXT SLOT"));
    EXPECT_EQ (slotSelector().getValue(), 64.0);
    EXPECT_EQ (slotMarks (62, 63), ".+");

    // The volume reaches the preview squared.
    volumeSlider().setValue (0.5, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (previewPlayer().getPreviewGain(), 0.25f);

    // Bank buttons page the slots in eights.
    bankButton (2).setToggleState (true, juce::sendNotificationSync);
    for (int k = 0; k < 64; ++k)
        EXPECT_EQ (slotButton (k).isVisible(), k >= 16 && k < 24) << k;
}

TEST_F (RhythmSampleSlotTest, aDropIsTakenOnlyFromThisPagesBrowserWithFilesThatStillPass)
{
    ASSERT_TRUE (openPage());
    writeSample ("a.wav");
    choose (0, 0);
    page->itemDroppedOnSlot (8, samples().getChildFile ("a.wav").getFullPathName());
    EXPECT_EQ (alertId(), -1) << "a bare path is no drag of this browser's";

    const auto description = browser().createDragDescription();
    page->slotHovered (30, true);
    EXPECT_EQ (slotMarks (29, 31), ".+.");
    page->slotHovered (30, false);
    EXPECT_EQ (slotMarks (0, 0), "+");
    page->itemDroppedOnSlot (8, description);
    ASSERT_EQ (alertId(), M::overwriteSlot);
    EXPECT_EQ (slotSelector().getValue(), 9.0);
    answer (2);
    ASSERT_TRUE (until ([&] { return memory().filledSlots().size() == 1; }));
    EXPECT_EQ (filled (memory()), "8");
}

TEST_F (RhythmSampleSlotTest, aDragOfFilesOneOfWhichNoLongerPassesIsStoppedWithItsAlert)
{
    ASSERT_TRUE (openPage());
    writeSample ("a.wav");
    writeSample ("b.wav");
    choose (0, 1);
    // b.wav is written again at 22.05 kHz after it was listed and chosen.
    writeSample ("b.wav", 22050);
    auto* row = browser().getDisplay().getComponentForRowNumber (0);
    ASSERT_NE (row, nullptr);
    const auto drag = [&] (juce::Component* from) {
        page->mouseDrag (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f, 0.0f,
                                           0.0f, from, from, juce::Time::getCurrentTime(), {}, juce::Time::getCurrentTime(),
                                           1, true));
    };

    // Not from the go-up button or the SLOT box, and not before the browser has a drag ready.
    browser().setDragReady (true);
    drag (&control<WexenImageButton> (browser(), "Up"));
    drag (&slotSelector());
    EXPECT_EQ (alertId(), -1);
    browser().setDragReady (false);
    drag (row);
    EXPECT_EQ (alertId(), -1);

    browser().setDragReady (true);
    drag (row);
    EXPECT_EQ (alertId(), M::invalidFile);
    EXPECT_FALSE (page->isDragAndDropActive());
}

TEST_F (RhythmSampleSlotTest, destroyingThePageInTheMiddleOfAnUploadReturnsPromptly)
{
    ASSERT_TRUE (openPage());
    writeSample ("long.wav", 44100, 2, 16, 44100 * 4);
    choose (0, 0);
    pressSend();
    answer (2);
    ASSERT_TRUE (until ([&] { return page->getFileSender().isThreadRunning(); }));
    ASSERT_TRUE (until ([&] { return memory().uploads()[0].packets > 3; }));
    const auto start = juce::Time::getMillisecondCounter();
    page = nullptr;
    EXPECT_LT (juce::Time::getMillisecondCounter() - start, 1000u);
    tab()->setBusy (false);
    pumpFor (50);
}
} // namespace
} // namespace korvane::test
