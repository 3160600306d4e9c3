// The librarian's two arrangements and its drawing, on the drum-machine page grid.

#include "tabs/wexenrhythm/common/RhythmUnits.h"
#include "WexenRhythmPresetSection.h"

// Asks the tab each time and stores nothing, so after a change of arrangement both resized() and
// paint() have to run before the page agrees with it.
bool WexenRhythmPresetSection::compactLayout() const
{
    return tab.isCompactLayout();
}

// Shows one list and hides the other by the state of the user toggle. The bank controls belong to
// the user list and follow it; the titles are left alone. It moves nothing, so it can also run
// without a new layout.
void WexenRhythmPresetSection::applyCompactVisibility()
{
    const bool user = userListButton.getToggleState();
    setVisibleAll ({ &userListViewport, userList.get(), &previousBankButton, &nextBankButton, &bankSlider, &bankNameLabel },
                   user);
    setVisibleAll ({ &deviceListViewport, deviceList.get() }, ! user);
}

void WexenRhythmPresetSection::resized()
{
    if (compactLayout())
        layOutCompact();
    else
        layOutWide();
}

// Undoes what the compact arrangement changed (toggles, caption, hidden list) before placing
// anything. Controls of save mode are placed too, but their visibility is not touched, so a resize
// does not leave that mode.
void WexenRhythmPresetSection::layOutWide()
{
    setVisibleAll ({ &userListButton, &deviceListButton }, false);
    saveMoveButton.setButtonText ("SAVE/MOVE");

    // A page taller than wide keeps its earlier bounds and fonts, and lists hidden by the compact
    // arrangement stay hidden.
    if (getWidth() < getHeight())
        return;

    // Both lists and the bank controls show side by side (the compact arrangement may have
    // hidden one of them).
    setVisibleAll ({ &userListViewport, userList.get(), &deviceListViewport, deviceList.get(), &previousBankButton,
                     &nextBankButton, &bankSlider, &bankNameLabel, &userTitleLabel, &deviceTitleLabel },
                   true);

    const RhythmUnits u (getLocalBounds(), RhythmUnits::wideColumns, RhythmUnits::wideRows);
    userTitleLabel.setBounds (u.cells (1, 17, 5, 20.5f));
    previousBankButton.setBounds (u.cells (1, 20.5f, 1.5f, 24));
    bankSlider.setBounds (u.cells (1.5f, 20.5f, 2, 24));
    bankNameLabel.setBounds (u.cells (2, 20.5f, 4.5f, 24));
    nextBankButton.setBounds (u.cells (4.5f, 20.5f, 5, 24));
    userListViewport.setBounds (u.cellsToBottom (1, 24, 5));
    // The paired buttons take identical bounds, so whichever is made visible is already in its
    // place.
    for (auto* b : { static_cast<juce::Component*> (&initButton), static_cast<juce::Component*> (&bankToDeviceButton) })
        b->setBounds (u.cells (5, 17, 7, 24));
    for (auto* b : { &reloadButton, &bankFromDeviceButton })
        b->setBounds (u.cells (5, 24, 7, 31));
    for (auto* c : { static_cast<juce::Component*> (&compareButton), static_cast<juce::Component*> (&renameButton),
                     static_cast<juce::Component*> (&presetNameLabel) })
        c->setBounds (u.cells (5, 31, 7, 38));
    saveMoveButton.setBounds (u.cells (5, 38, 7, 45));
    saveButton.setBounds (u.cells (5, 38, 6, 45));
    exitButton.setBounds (u.cells (6, 38, 7, 45));

    // The remaining space is halved on both axes to centre the square: a cell 200 by 170 with a
    // side of 150 gives offsets of 25 and 10.
    const auto padCell = u.cellsToBottom (5, 45, 7);
    const int side = u.x (1.5f) - u.x (0);
    testPad.setBounds (padCell.getX() + (padCell.getWidth() - side) / 2, padCell.getY() + (padCell.getHeight() - side) / 2,
                       side, side);

    deviceTitleLabel.setBounds (u.cells (7, 17, 11, 24));
    deviceListViewport.setBounds (u.cellsToBottom (7, 24, 11));

    // The labels with the 0.2 share are seven rows high, the others three and a half, so each text
    // comes to 1.4 rows.
    for (auto [label, share] : { std::pair{ &userTitleLabel, 0.4f }, { &bankNameLabel, 0.4f }, { &deviceTitleLabel, 0.2f }, { &presetNameLabel, 0.2f } })
        label->setFont (juce::Font ((float) label->getHeight() * share, juce::Font::plain));

    // Comes after the viewports are placed, since the lists take their size from them. Type 0 gets
    // twice the visible height and scrolls; other types fit without scrolling.
    const int listWidth = userListViewport.getWidth();
    userList->setBounds (0, 0, listWidth, userListViewport.getHeight() * (presetType == 0 ? 2 : 1));
    deviceList->setBounds (0, 0, deviceListViewport.getWidth(), deviceListViewport.getHeight() * (presetType == 0 ? 2 : 1));
}

// Stacks both lists in one area and the title, bank controls and name field in one row above it,
// so what is seen there depends on visibility and on the order of the children. Starting with
// applyCompactVisibility() makes the lists match the toggle after coming from the wide
// arrangement, which shows both.
void WexenRhythmPresetSection::layOutCompact()
{
    setVisibleAll ({ &userListButton, &deviceListButton }, true);
    userListButton.setButtonText ("USER");
    deviceListButton.setButtonText ("WEXEN");
    saveMoveButton.setButtonText ("SAVE\r\nMOVE");
    applyCompactVisibility();

    const RhythmUnits u (getLocalBounds(), RhythmUnits::compactColumns, RhythmUnits::compactRows);
    // Half of the list's width in pixels, used as the right edge of one toggle and the left edge
    // of the other, so they neither overlap nor leave a gap.
    const int half = u.x (6) / 2;
    userTitleLabel.setBounds (u.cells (0, 6, 6, 8));
    userListButton.setBounds (juce::Rectangle<int>::leftTopRightBottom (0, u.y (6), half, u.y (8)));
    deviceListButton.setBounds (juce::Rectangle<int>::leftTopRightBottom (half, u.y (6), u.x (6), u.y (8)));
    deviceTitleLabel.setBounds (u.cells (0, 8, 6, 10));
    previousBankButton.setBounds (u.cells (0, 8, 1, 10));
    bankSlider.setBounds (u.cells (1, 8, 2, 10));
    bankNameLabel.setBounds (u.cells (2, 8, 5, 10));
    nextBankButton.setBounds (u.cells (5, 8, 6, 10));
    presetNameLabel.setBounds (u.cells (0, 8, 6, 10));
    userListViewport.setBounds (u.cells (0, 10, 6, 26));
    deviceListViewport.setBounds (u.cells (0, 10, 6, 26));
    for (auto* b : { &initButton, &bankToDeviceButton })
        b->setBounds (u.cells (6, 6, 8, 10));
    for (auto* b : { &reloadButton, &bankFromDeviceButton })
        b->setBounds (u.cells (6, 10, 8, 14));
    for (auto* b : { &compareButton, &renameButton })
        b->setBounds (u.cells (6, 14, 8, 18));
    saveMoveButton.setBounds (u.cells (6, 18, 8, 22));
    const auto saveCell = u.cells (6, 18, 8, 22);
    // Integer halving rounds down, and the exit button gets the odd pixel.
    const int upper = saveCell.getHeight() / 2;
    saveButton.setBounds (saveCell.withHeight (upper));
    exitButton.setBounds (saveCell.withTrimmedTop (upper));
    testPad.setBounds (u.cells (6, 22, 8, 26));

    for (auto* label : { &userTitleLabel, &bankNameLabel, &deviceTitleLabel, &presetNameLabel })
        label->setFont (juce::Font ((float) label->getHeight() * 0.4f, juce::Font::plain));

    userList->setBounds (0, 0, userListViewport.getWidth(), userListViewport.getHeight() * (presetType == 0 ? 2 : 1));
    deviceList->setBounds (0, 0, deviceListViewport.getWidth(), deviceListViewport.getHeight() * (presetType == 0 ? 2 : 1));
}

// Draws only the black ground and the frames, choosing among three cases: compact, wide, and
// taller than wide. The first two use the same grid as the layouts, so the lines meet the
// controls' cells.
void WexenRhythmPresetSection::paint (juce::Graphics& g)
{
    const auto frame = juce::Colour (frameColour);
    auto fillAndFrame = [&g, frame] (juce::Rectangle<int> area) {
        g.setColour (juce::Colours::black);
        g.fillRect (area);
        g.setColour (frame);
        g.drawRect (area, 1);
    };

    if (compactLayout())
    {
        const RhythmUnits u (getLocalBounds(), RhythmUnits::compactColumns, RhythmUnits::compactRows);
        fillAndFrame (u.cellsToBottom (0, 6, RhythmUnits::compactColumns));
        g.setColour (frame);
        // Same cell as the test pad in layOutCompact().
        g.drawRect (u.cells (6, 22, 8, 26), 1);
        return;
    }

    if (getWidth() >= getHeight())
    {
        const RhythmUnits u (getLocalBounds(), RhythmUnits::wideColumns, RhythmUnits::wideRows);
        fillAndFrame (u.cellsToBottom (1, 8, RhythmUnits::wideColumns));
        g.setColour (frame);
        g.drawRect (u.cellsToBottom (5, 8, 7), 1);
        return;
    }

    // Without a grid, proportions of the page are used: the top eleventh stays unpainted, and the
    // middle column covers the quarter from 3/8 to 5/8 of the width.
    const int top = juce::roundToInt ((float) getHeight() / 11.0f);
    fillAndFrame (juce::Rectangle<int>::leftTopRightBottom (0, top, getWidth(), getHeight()));
    g.setColour (frame);
    g.drawRect (juce::Rectangle<int>::leftTopRightBottom (getWidth() * 3 / 8, top, getWidth() * 5 / 8, getHeight()), 1);
}
