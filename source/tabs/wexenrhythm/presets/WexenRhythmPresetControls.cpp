/*
 * Builds, places and frames the controls of the drum-machine librarian page. build() needs both
 * lists to exist; it adds the controls to the page, puts the lists in their viewports and hides
 * the save-mode controls. layOut() then picks the wide or the compact arrangement, each of which
 * places the viewports before sizing the lists from them. Browsing and save-mode controls are
 * given the same cells, so a change of mode takes only visibility. paintFrames() works on the same
 * grid and must be given the same page and arrangement as layOut().
 */
#include "WexenRhythmPresetControls.h"
#include "WexenRhythmPresetSection.h"
#include "ui/shell/ControlName.h"
#include "tabs/wexenrhythm/common/RhythmUnits.h"

namespace
{
void styleLabel (juce::Label& label, const juce::String& text, bool editable)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (juce::Font (8.0f, juce::Font::plain));
    label.setJustificationType (juce::Justification::centred);
    // An editable label opens its editor on a single click, and losing the focus keeps the typed
    // text instead of discarding it.
    label.setEditable (editable, false, false);
    if (editable)
        label.setBorderSize (juce::BorderSize<int> (10));
}
} // namespace

// The array size must match the list: with fewer pointers than 14 the rest would be null, and a
// caller that walks the array would dereference them.
std::array<juce::Button*, 14> WexenRhythmPresetControls::buttons()
{
    return { &nextBankButton, &previousBankButton, &initButton, &reloadButton, &compareButton, &saveMoveButton, &saveButton,
             &exitButton, &bankToDeviceButton, &bankFromDeviceButton, &renameButton, &userListButton, &deviceListButton,
             &testPad };
}

// Hands out pointers to this object's own members, so the result must not outlive it. The
// designated initialisers have to keep the order in which Controls declares its fields.
FirstGenLibrarian::Controls WexenRhythmPresetControls::commandButtons()
{
    return { .nextBank = &nextBankButton,
             .previousBank = &previousBankButton,
             .rename = &renameButton,
             .saveMove = &saveMoveButton,
             .save = &saveButton,
             .exit = &exitButton,
             .bankSend = &bankToDeviceButton,
             .bankReceive = &bankFromDeviceButton,
             .compare = &compareButton,
             .reload = &reloadButton,
             .init = &initButton,
             .nameLabel = &presetNameLabel };
}

void WexenRhythmPresetControls::build (juce::Component& page, const RhythmLibrarianKind& kind)
{
    styleLabel (userTitleLabel, kind.userTitle, false);
    styleLabel (deviceTitleLabel, kind.deviceTitle, false);
    page.addAndMakeVisible (userTitleLabel);
    page.addAndMakeVisible (deviceTitleLabel);

    for (auto* b : { &nextBankButton, &previousBankButton })
        page.addAndMakeVisible (*b);

    // Whole steps from 0 to 7 give eight banks, counted from 0 like the "BANK 0" text set below.
    bankSlider.setRange (0.0, 7.0, 1.0);
    bankSlider.setValueAndText (0.0, juce::dontSendNotification);
    bankSlider.setValueOnly (true);
    page.addAndMakeVisible (bankSlider);

    styleLabel (bankNameLabel, "BANK 0", true);
    page.addAndMakeVisible (bankNameLabel);

    for (auto* b : { &initButton, &reloadButton, &compareButton, &saveMoveButton, &saveButton, &exitButton, &bankToDeviceButton,
                     &bankFromDeviceButton, &renameButton })
        page.addAndMakeVisible (*b);
    for (auto* b : { &initButton, &reloadButton, &compareButton, &saveMoveButton })
        b->setColour (juce::TextButton::buttonColourId, juce::Colour (markColour));
    compareButton.setClickingTogglesState (true);
    // Where the kind has no compare, the button goes blank and dead but stays in place, so its
    // cell keeps its look. Only the button text is cleared, not the component name, which the
    // naming loop below still reads.
    if (! kind.compares)
    {
        compareButton.setButtonText ({});
        compareButton.setEnabled (false);
    }
    // Switching one of these on switches the other off. They are not set to toggle on a click
    // here, and their group number must differ from that of the list toggles, which share the
    // parent.
    for (auto* b : { &bankToDeviceButton, &bankFromDeviceButton })
        b->setRadioGroupId (4);

    page.addAndMakeVisible (testPad);
    testPad.setText ("TEST");
    testPad.setColours (juce::Colour (0xffffffff), juce::Colour (0x10ffffff), juce::Colour (normalColour));
    testPad.setTextHeightFactor (0.15f);

    for (auto [viewport, list] : { std::pair{ &userListViewport, userList.get() }, { &deviceListViewport, deviceList.get() } })
    {
        page.addAndMakeVisible (*viewport);
        // The false leaves ownership with the unique_ptr; with true the viewport would delete the
        // list as well.
        viewport->setViewedComponent (list, false);
        // Both scroll bars stay hidden, while the last two arguments still allow scrolling without
        // them; drag mode "all" lets a mouse drag scroll as a touch does.
        viewport->setScrollBarsShown (false, false, true, true);
        viewport->setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
    }

    styleLabel (presetNameLabel, "PRESET 0", true);
    page.addAndMakeVisible (presetNameLabel);

    for (auto* b : { &userListButton, &deviceListButton })
    {
        page.addAndMakeVisible (*b);
        b->setClickingTogglesState (true);
        b->setRadioGroupId (3);
        b->setColour (juce::TextButton::buttonColourId, juce::Colour (markColour));
    }
    // The compact arrangement therefore starts on the instrument's list. No notification is sent,
    // so no listener acts on a click that nobody made.
    deviceListButton.setToggleState (true, juce::dontSendNotification);

    setVisibleAll ({ &saveButton, &exitButton, &presetNameLabel, &renameButton, &bankToDeviceButton, &bankFromDeviceButton }, false);

    // By the captions a musician knows them by; the bank buttons and name fields by their role.
    ControlName::give (nextBankButton, "NEXT BANK");
    ControlName::give (previousBankButton, "PREVIOUS BANK");
    for (auto* b : { &initButton, &reloadButton, &compareButton, &saveMoveButton, &saveButton, &exitButton, &bankToDeviceButton,
                     &bankFromDeviceButton, &renameButton, &userListButton, &deviceListButton })
        ControlName::give (*b, b->getName());
    ControlName::give (testPad, "TEST");
    ControlName::give (bankSlider, "BANK");
    ControlName::give (bankNameLabel, "BANK NAME");
    ControlName::give (presetNameLabel, "PRESET NAME");
    // The list and the viewport around it get one name, so either component is found under it. The
    // list pointers are dereferenced here, so they must not be null.
    for (juce::Component* c : { static_cast<juce::Component*> (userList.get()), static_cast<juce::Component*> (&userListViewport) })
        ControlName::give (*c, "USER LIST");
    for (juce::Component* c : { static_cast<juce::Component*> (deviceList.get()), static_cast<juce::Component*> (&deviceListViewport) })
        ControlName::give (*c, "WEXEN LIST");
}

void WexenRhythmPresetControls::setVisibleAll (std::initializer_list<juce::Component*> components, bool visible)
{
    for (auto* c : components)
        c->setVisible (visible);
}

// Reads only the user toggle, as the radio group keeps the other one opposite. The bank controls
// go with the user list. The instrument's title lies behind them, having been added to the page
// earlier, and is uncovered when they hide.
void WexenRhythmPresetControls::showCompactList()
{
    const bool user = userListButton.getToggleState();
    setVisibleAll ({ &userListViewport, userList.get(), &previousBankButton, &nextBankButton, &bankSlider, &bankNameLabel }, user);
    setVisibleAll ({ &deviceListViewport, deviceList.get() }, ! user);
}

void WexenRhythmPresetControls::layOut (juce::Rectangle<int> page, bool compact, const RhythmLibrarianKind& kind)
{
    if (compact)
        layOutCompact (page, kind);
    else
        layOutWide (page, kind);
}

void WexenRhythmPresetControls::sizeLists (const RhythmLibrarianKind& kind)
{
    // A bank of patterns runs to twice the viewport's height, a bank of kits fills it.
    const int heightFactor = kind.presetType == 0 ? 2 : 1;
    // Needs the viewports' final bounds, so it runs at the end of a layout. With a viewport 320
    // high, a pattern list becomes 640 and scrolls, while a kit list is 320 and fits exactly.
    userList->setBounds (0, 0, userListViewport.getWidth(), userListViewport.getHeight() * heightFactor);
    deviceList->setBounds (0, 0, deviceListViewport.getWidth(), deviceListViewport.getHeight() * heightFactor);
}

void WexenRhythmPresetControls::layOutWide (juce::Rectangle<int> page, const RhythmLibrarianKind& kind)
{
    setVisibleAll ({ &userListButton, &deviceListButton }, false);
    saveMoveButton.setButtonText ("SAVE/MOVE");

    // On a page taller than wide only the toggles and the caption above change; bounds, fonts and
    // visibility stay as they were. A square page goes on.
    if (page.getWidth() < page.getHeight())
        return;

    // Both lists and the bank controls show side by side (the compact arrangement may have
    // hidden one of them).
    setVisibleAll ({ &userListViewport, userList.get(), &deviceListViewport, deviceList.get(), &previousBankButton, &nextBankButton,
                     &bankSlider, &bankNameLabel, &userTitleLabel, &deviceTitleLabel },
                   true);

    // Cells are given as left, top, right, bottom in grid units, and cellsToBottom() leaves out
    // the bottom.
    const RhythmUnits u (page, RhythmUnits::wideColumns, RhythmUnits::wideRows);
    userTitleLabel.setBounds (u.cells (1, 17, 5, 20.5f));
    previousBankButton.setBounds (u.cells (1, 20.5f, 1.5f, 24));
    bankSlider.setBounds (u.cells (1.5f, 20.5f, 2, 24));
    bankNameLabel.setBounds (u.cells (2, 20.5f, 4.5f, 24));
    nextBankButton.setBounds (u.cells (4.5f, 20.5f, 5, 24));
    userListViewport.setBounds (u.cellsToBottom (1, 24, 5));
    for (auto* b : { static_cast<juce::Component*> (&initButton), static_cast<juce::Component*> (&bankToDeviceButton) })
        b->setBounds (u.cells (5, 17, 7, 24));
    for (auto* b : { &reloadButton, &bankFromDeviceButton })
        b->setBounds (u.cells (5, 24, 7, 31));
    // Three controls share this cell, and visibility decides which of them is seen.
    for (auto* c : { static_cast<juce::Component*> (&compareButton), static_cast<juce::Component*> (&renameButton),
                     static_cast<juce::Component*> (&presetNameLabel) })
        c->setBounds (u.cells (5, 31, 7, 38));
    saveMoveButton.setBounds (u.cells (5, 38, 7, 45));
    // Save and exit split the SAVE/MOVE cell at column 6.
    saveButton.setBounds (u.cells (5, 38, 6, 45));
    exitButton.setBounds (u.cells (6, 38, 7, 45));

    const auto padCell = u.cellsToBottom (5, 45, 7);
    // The pad is a square one and a half columns wide, centred in a cell of two. With columns of
    // 100 pixels the cell is 200 wide and the side 150, which leaves 25 on the left and right.
    const int side = u.x (1.5f) - u.x (0);
    testPad.setBounds (padCell.getX() + (padCell.getWidth() - side) / 2, padCell.getY() + (padCell.getHeight() - side) / 2, side, side);

    deviceTitleLabel.setBounds (u.cells (7, 17, 11, 24));
    deviceListViewport.setBounds (u.cellsToBottom (7, 24, 11));

    // The shares even out the different label heights: 3.5 rows times 0.4 and 7 rows times 0.2
    // both give 1.4 rows, so the four texts come out about the same size. Heights must be set
    // before this.
    for (auto [label, share] : { std::pair{ &userTitleLabel, 0.4f }, { &bankNameLabel, 0.4f }, { &deviceTitleLabel, 0.2f }, { &presetNameLabel, 0.2f } })
        label->setFont (juce::Font ((float) label->getHeight() * share, juce::Font::plain));

    sizeLists (kind);
}

void WexenRhythmPresetControls::layOutCompact (juce::Rectangle<int> page, const RhythmLibrarianKind& kind)
{
    setVisibleAll ({ &userListButton, &deviceListButton }, true);
    userListButton.setButtonText ("USER");
    deviceListButton.setButtonText ("WEXEN");
    saveMoveButton.setButtonText ("SAVE\r\nMOVE");
    showCompactList();

    const RhythmUnits u (page, RhythmUnits::compactColumns, RhythmUnits::compactRows);
    // The toggles meet at this pixel and the second runs on to column 6, so an odd width leaves no
    // gap: 301 splits into 150 and 151.
    const int half = u.x (6) / 2;
    userTitleLabel.setBounds (u.cells (0, 6, 6, 8));
    userListButton.setBounds (juce::Rectangle<int>::leftTopRightBottom (0, u.y (6), half, u.y (8)));
    deviceListButton.setBounds (juce::Rectangle<int>::leftTopRightBottom (half, u.y (6), u.x (6), u.y (8)));
    // This row is shared by the instrument's title, the bank controls and the preset name field,
    // which in the wide arrangement sits in the middle column instead.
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
    const int upper = saveCell.getHeight() / 2;
    saveButton.setBounds (saveCell.withHeight (upper));
    // Exit takes what save leaves, so an odd height loses no pixel: 41 splits into 20 and 21.
    exitButton.setBounds (saveCell.withTrimmedTop (upper));
    testPad.setBounds (u.cells (6, 22, 8, 26));

    // All four labels are two rows high here, so one share serves them all.
    for (auto* label : { &userTitleLabel, &bankNameLabel, &deviceTitleLabel, &presetNameLabel })
        label->setFont (juce::Font ((float) label->getHeight() * 0.4f, juce::Font::plain));

    sizeLists (kind);
}

void WexenRhythmPresetControls::paintFrames (juce::Graphics& g, juce::Rectangle<int> page, bool compact)
{
    const auto frame = juce::Colour (frameColour);
    auto fillAndFrame = [&g, frame] (juce::Rectangle<int> area) {
        g.setColour (juce::Colours::black);
        g.fillRect (area);
        g.setColour (frame);
        g.drawRect (area, 1);
    };

    if (compact)
    {
        const RhythmUnits u (page, RhythmUnits::compactColumns, RhythmUnits::compactRows);
        fillAndFrame (u.cellsToBottom (0, 6, RhythmUnits::compactColumns));
        g.setColour (frame);
        // Outlines the cell that layOutCompact() gives the test pad; the two sets of numbers must
        // change together.
        g.drawRect (u.cells (6, 22, 8, 26), 1);
        return;
    }

    if (page.getWidth() >= page.getHeight())
    {
        const RhythmUnits u (page, RhythmUnits::wideColumns, RhythmUnits::wideRows);
        fillAndFrame (u.cellsToBottom (1, 8, RhythmUnits::wideColumns));
        g.setColour (frame);
        // Outlines the middle column of buttons between the two lists.
        g.drawRect (u.cellsToBottom (5, 8, 7), 1);
        return;
    }

    // A page taller than wide gets no grid: the frame starts an eleventh down, at 100 of 1100
    // pixels.
    const int top = juce::roundToInt ((float) page.getHeight() / 11.0f);
    fillAndFrame (juce::Rectangle<int>::leftTopRightBottom (0, top, page.getWidth(), page.getHeight()));
    g.setColour (frame);
    // Multiplying before dividing matters in integers, as 3 / 8 alone would be 0. A width of 800
    // puts the middle column from 300 to 500.
    g.drawRect (juce::Rectangle<int>::leftTopRightBottom (page.getWidth() * 3 / 8, top, page.getWidth() * 5 / 8, page.getHeight()), 1);
}
