// The Trumil and WS2 tabs with a recording page in every slot and a recording link: the views
// the header switches, the compact layout's page groups, the tab's layout and its alerts.

#include "TrumilFamilyTabTest.h"

namespace korvane::test
{
using namespace TrumilFamily;

//==============================================================================
TEST_P (TrumilFamilyTabTest, theViewButtonsShowOneViewAtATime)
{
    // The test is one walk through the views on a single tab, so each block starts from the view
    // the block before it left open. Moving or dropping a click changes what the later
    // expectations see.
    const auto h = header (*t.tab);
    t.tab->setSize (1200, 800);
    auto* live = t.tab->getPage (PageSlot::live);
    auto* librarian = t.tab->getPage (PageSlot::librarian);
    auto* settings = t.tab->getPage (PageSlot::settings);
    ASSERT_TRUE (h.button ("Editor").getToggleState());
    EXPECT_FALSE (live->isVisible() || librarian->isVisible() || settings->isVisible());

    t.click (C::controllerButton);
    EXPECT_TRUE (live->isVisible());
    EXPECT_TRUE (h.button ("Controller").getToggleState());
    EXPECT_FALSE (h.button ("Editor").getToggleState());
    // The two models record different lines for the same click. The search covers the whole log,
    // so it proves that the line was written but not when.
    EXPECT_TRUE (t.log.lines.contains (trumil() ? "live sequencer off" : "live performance view"));

    // Only the Trumil run enters this branch, which ends in the editor view with the patch half
    // shown. The WS2 run goes straight from the live view to the settings.
    if (trumil())
    {
        // From the live view to the librarian's sequences.
        t.tab->setLibrarianMode (true, true);
        EXPECT_FALSE (live->isVisible());
        EXPECT_TRUE (librarian->isVisible());
        EXPECT_FALSE (h.button ("Controller").getToggleState() || h.button ("Sequencer").getToggleState());
        EXPECT_TRUE (h.label ("SequenceNumber").isVisible() && h.button ("ClearSeq").isVisible());
        EXPECT_FALSE (h.label ("PatchNumber").isVisible() || h.button ("Init").isVisible());
        EXPECT_FALSE (h.button ("Arp").isVisible() || t.tab->getMasks()[7]->isVisible());
        EXPECT_TRUE (t.log.lines.contains ("librarian shows sequences"));

        // The editor view brings back the patch half only through PATCH.
        t.click (C::editorButton);
        EXPECT_FALSE (librarian->isVisible());
        EXPECT_TRUE (h.label ("SequenceNumber").isVisible());
        t.click (C::patchModeButton);
        EXPECT_TRUE (h.label ("PatchNumber").isVisible());
    }

    t.click (C::settingsButton);
    EXPECT_TRUE (settings->isVisible());
    // In the WS2 run the live page was still open before the click, so here the settings view
    // itself has to close it.
    EXPECT_FALSE (live->isVisible() || librarian->isVisible());
    EXPECT_FALSE (h.button ("Arp").isVisible() || h.button ("Sustain").isVisible() || t.tab->getMasks()[7]->isVisible());
    t.click (C::settingsButton);
    EXPECT_TRUE (settings->isVisible() && h.button ("Settings").getToggleState()) << "a second click keeps it open";

    t.click (C::editorButton);
    EXPECT_FALSE (settings->isVisible());
    EXPECT_TRUE (h.button ("Editor").getToggleState());
    EXPECT_TRUE (h.button ("Arp").isVisible());
    // The cast relies on the synthesis pages holding the slots from 0 up to numSynthesisPages,
    // ahead of the live, librarian and settings pages.
    for (int i = 0; i < numSynthesisPages; ++i)
        EXPECT_TRUE (t.tab->getPage ((PageSlot) i)->isVisible()) << i;
}

TEST_P (TrumilFamilyTabTest, theModulationViewsSwitchTheModulationPage)
{
    // Three clicks record five entries. MUTE turns the assign controls and mute mode on, DEPTHS
    // only turns the assign controls off, and ASSIGN turns them on again and ends mute mode.
    t.click (C::muteButton);
    t.click (C::depthsButton);
    t.click (C::assignButton);
    EXPECT_EQ (joined (t.log.of ("mod")), "assign controls on, mute mode on, assign controls off, assign controls on, mute mode off")
        << "DEPTHS keeps the overlays' mode";
    // Switching these views is a matter for the page alone, so nothing may go out over the link.
    EXPECT_TRUE (t.link->sent.empty());
}

TEST_P (TrumilFamilyTabTest, theCompactLayoutShowsThePageGroupOfTheChosenButton)
{
    // The helper is a shared instance that the tab reads as well. The flag is set before the size
    // so that the resize already lays the tab out as compact, and 600 by 1000 makes it the
    // portrait form.
    auto& service = *WexenAppLayoutHelper::getInstance();
    service.compactLayout = true;
    t.tab->setSize (600, 1000);
    const auto h = header (*t.tab);

    for (int i = 0; i < numPageButtons; ++i)
        EXPECT_TRUE (compactPageButton (*t.tab, i).isVisible()) << i;
    // Reads the visibility afresh on each call and joins the short names in slot order. An empty
    // string means that no synthesis page shows; the live, librarian and settings pages are not
    // counted.
    auto shownPages = [&] {
        juce::StringArray shown;
        for (int i = 0; i < numSynthesisPages; ++i)
            if (t.tab->getPage ((PageSlot) i)->isVisible())
                shown.add (shortName ((PageSlot) i));
        return joined (shown);
    };
    EXPECT_EQ (shownPages(), "osc");

    // JUCE delivers triggerClick through the message queue, so the loop has to run briefly before
    // the new page group can be seen.
    compactPageButton (*t.tab, 6).triggerClick();
    juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    // One button can stand for several pages: button 6 opens both LFO pages together.
    EXPECT_EQ (shownPages(), "lfo1, lfo2");
    EXPECT_TRUE (h.button ("Lfo1Sync").isVisible() && h.label ("Sync").isVisible());
    EXPECT_FALSE (h.button ("Assign").isVisible());

    t.tab->showCompactPage (1);
    EXPECT_EQ (shownPages(), "keyboard");
    EXPECT_TRUE (h.button ("Arp").isVisible());
    EXPECT_EQ ((trumil() ? h.textSlider ("ArpDivision") : h.textSlider ("Note")).isVisible(), true);

    // The page buttons run from 0 to 8, so 9 belongs to none of them. It leaves the tab without a
    // synthesis page and without the header controls that go with a group.
    t.tab->showCompactPage (9);
    EXPECT_EQ (shownPages(), "");
    EXPECT_FALSE (h.button ("Arp").isVisible() || h.button ("Lfo1Sync").isVisible() || h.button ("Assign").isVisible());

    // The live view in the compact layout turns the display and hides every page button.
    t.click (C::controllerButton);
    // The value is a set of JUCE orientation flags: 4 for clockwise plus 8 for anticlockwise gives
    // 12, which allows both landscape positions and no upright one.
    EXPECT_EQ (juce::Desktop::getInstance().getOrientationsEnabled(), 12);
    for (int i = 0; i < numPageButtons; ++i)
        EXPECT_FALSE (compactPageButton (*t.tab, i).isVisible()) << i;
    EXPECT_EQ (shownPages(), "");
    t.click (C::editorButton);
    // Leaving the live view has to hand back the orientations the helper holds, or the display
    // would stay locked to landscape.
    EXPECT_EQ (juce::Desktop::getInstance().getOrientationsEnabled(), service.orientations);

    // Back in the normal layout every page and control shows again.
    service.compactLayout = false;
    t.tab->setSize (1200, 800);
    // The last compact choice was group 9, which showed no page, so this also proves that the
    // choice does not carry over into the normal layout.
    EXPECT_EQ (shownPages(), "osc, filter, feg, aeg, meg, lfo1, lfo2, fx, mod, keyboard");
    EXPECT_TRUE (h.button ("Lfo1Sync").isVisible() && h.button ("Assign").isVisible() && h.button ("Arp").isVisible());
    for (int i = 0; i < numPageButtons; ++i)
        EXPECT_FALSE (compactPageButton (*t.tab, i).isVisible()) << i;
}

TEST_P (TrumilFamilyTabTest, theTabPublishesItsMeasuresAndPlacesItsChildrenAsItsLayoutSays)
{
    auto& service = *WexenAppLayoutHelper::getInstance();
    for (auto [compact, w, h] : { std::tuple{ false, 1200, 800 }, { true, 600, 1000 }, { true, 1000, 600 } })
    {
        SCOPED_TRACE (juce::String (w) + "x" + juce::String (h));
        service.compactLayout = compact;
        t.tab->setBounds (0, 0, w, h);
        // The setBounds call may already have run a layout pass and published its spacing, which
        // the normal layout would take as a margin. Clearing it makes the explicit pass below
        // start from zero, whatever the previous round left.
        service.sectionSpacing = 0.0f;
        t.tab->resized();
        const auto& layout = t.tab->getLastLayout();
        EXPECT_FLOAT_EQ (service.sectionSpacing, layout.spacing);
        EXPECT_FLOAT_EQ (service.sectionUnit, layout.unit);
        // A layout may list places for which this tab has no component; those are passed over.
        for (const auto& placed : layout.places)
            if (auto* child = t.tab->getComponent (placed.item))
            {
                EXPECT_EQ (child->getBounds(), placed.bounds) << (int) placed.item.kind << " " << placed.item.index;
            }
    }

    // The normal layout's second pass takes the spacing the first one left as its margin.
    service.compactLayout = false;
    t.tab->setBounds (0, 0, 1200, 800);
    service.sectionSpacing = 0.0f;
    t.tab->resized();
    if (trumil())
    {
        EXPECT_EQ (header (*t.tab).button ("Save").getBounds(), juce::Rectangle<int> (545, 94, 110, 47));
    }
    // Nothing resets the spacing between the two passes, so this one takes the first one's value
    // as its margin and the header row moves from 94 down to 99.
    t.tab->resized();
    EXPECT_EQ (header (*t.tab).label ("PatchNumber").getY(), 99);
}

TEST_P (TrumilFamilyTabTest, eitherAnswerToTheFirmwareAlertEnablesTheTabAgain)
{
    for (int result : { 1, 2 })
    {
        t.tab->setEnabled (false);
        t.tab->wexenAlertWindowCallback (1, result);
        EXPECT_TRUE (t.tab->isEnabled()) << result;
    }
    // Alert 1 closing with result 0 and alert 2 closing with result 1 must both leave the tab
    // disabled. One expectation after the two calls covers both.
    t.tab->setEnabled (false);
    t.tab->wexenAlertWindowCallback (1, 0);
    t.tab->wexenAlertWindowCallback (2, 1);
    EXPECT_FALSE (t.tab->isEnabled());

    t.tab->showFirmwareVersion ("1.2", "1.3", true);
    EXPECT_EQ (joined (t.log.lines), "settings firmware 1.2 1.3 update");
}

INSTANTIATE_TEST_SUITE_P (BothTabs, TrumilFamilyTabTest, ::testing::ValuesIn (familyModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
