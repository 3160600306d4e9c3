#include "WexenRhythmPresetLayout.h"
#include "tabs/wexenrhythm/common/RhythmUnits.h"
#include "WexenRhythmPresetSection.h"

namespace
{
void styleLabel (juce::Label& label, const juce::String& text, bool editable)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (juce::Font (8.0f, juce::Font::plain));
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (editable, false, false);
    if (editable)
        label.setBorderSize (juce::BorderSize<int> (10));
}
} // namespace

void WexenRhythmPresetLayout::build (WexenRhythmPresetSection& page)
{
    styleLabel (page.userTitleLabel, page.kind.userTitle, false);
    styleLabel (page.deviceTitleLabel, page.kind.deviceTitle, false);
    page.addAndMakeVisible (page.userTitleLabel);
    page.addAndMakeVisible (page.deviceTitleLabel);

    for (auto* b : { &page.nextBankButton, &page.previousBankButton })
    {
        page.addAndMakeVisible (*b);
        b->addListener (&page);
    }

    page.bankSlider.setRange (0.0, 7.0, 1.0);
    page.bankSlider.addListener (&page);
    page.bankSlider.setValueAndText (0.0, juce::dontSendNotification);
    page.bankSlider.valueOnly = true;
    page.addAndMakeVisible (page.bankSlider);

    styleLabel (page.bankNameLabel, "BANK 0", true);
    page.bankNameLabel.addListener (&page);
    page.addAndMakeVisible (page.bankNameLabel);

    for (auto* b : { &page.initButton, &page.reloadButton, &page.compareButton, &page.saveMoveButton, &page.saveButton, &page.exitButton,
                     &page.bankToDeviceButton, &page.bankFromDeviceButton, &page.renameButton })
    {
        page.addAndMakeVisible (*b);
        b->addListener (&page);
    }
    for (auto* b : { &page.initButton, &page.reloadButton, &page.compareButton, &page.saveMoveButton })
        b->setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetSection::markColour));
    page.compareButton.setClickingTogglesState (true);
    if (! page.kind.compares)
    {
        page.compareButton.setButtonText ({});
        page.compareButton.setEnabled (false);
    }
    for (auto* b : { &page.bankToDeviceButton, &page.bankFromDeviceButton })
        b->setRadioGroupId (4);

    page.addAndMakeVisible (page.testPad);
    page.testPad.label.setText ("TEST", juce::dontSendNotification);
    page.testPad.ringColour = juce::Colour (0xffffffff);
    page.testPad.glowColour = juce::Colour (0x10ffffff);
    page.testPad.activeTextColour = juce::Colour (WexenRhythmPresetSection::normalColour);
    page.testPad.label.setColour (juce::Label::textColourId, juce::Colour (0xffffffff));
    page.testPad.textHeightFactor = 0.15f;
    page.testPad.addListener (&page);
    page.testPad.addMouseListener (&page, false);

    page.userList = std::make_unique<WexenRhythmPresetListSection> (page, page.presetType);
    page.deviceList = std::make_unique<WexenRhythmPresetListSection> (page, page.presetType);
    for (auto [viewport, list] : { std::pair{ &page.userListViewport, page.userList.get() }, { &page.deviceListViewport, page.deviceList.get() } })
    {
        page.addAndMakeVisible (*viewport);
        viewport->setViewedComponent (list, false);
        viewport->setScrollBarsShown (false, false, true, true);
        viewport->setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
    }

    styleLabel (page.presetNameLabel, "PRESET 0", true);
    page.presetNameLabel.addListener (&page);
    page.addAndMakeVisible (page.presetNameLabel);

    for (auto* b : { &page.userListButton, &page.deviceListButton })
    {
        page.addAndMakeVisible (*b);
        b->addListener (&page);
        b->setClickingTogglesState (true);
        b->setRadioGroupId (3);
        b->setColour (juce::TextButton::buttonColourId, juce::Colour (WexenRhythmPresetSection::markColour));
    }
    page.deviceListButton.setToggleState (true, juce::dontSendNotification);

    page.selectedSlot = 0;
    page.setVisibleAll ({ &page.saveButton, &page.exitButton, &page.presetNameLabel, &page.renameButton, &page.bankToDeviceButton, &page.bankFromDeviceButton },
                        false);
    page.setInterceptsMouseClicks (false, true);

    page.core.controls = { .nextBank = &page.nextBankButton,
                           .previousBank = &page.previousBankButton,
                           .rename = &page.renameButton,
                           .saveMove = &page.saveMoveButton,
                           .save = &page.saveButton,
                           .exit = &page.exitButton,
                           .bankSend = &page.bankToDeviceButton,
                           .bankReceive = &page.bankFromDeviceButton,
                           .compare = &page.compareButton,
                           .reload = &page.reloadButton,
                           .init = &page.initButton,
                           .nameLabel = &page.presetNameLabel };
}

void WexenRhythmPresetLayout::applyCompactVisibility (WexenRhythmPresetSection& page)
{
    const bool user = page.userListButton.getToggleState();
    page.setVisibleAll ({ &page.userListViewport, page.userList.get(), &page.previousBankButton, &page.nextBankButton, &page.bankSlider, &page.bankNameLabel },
                        user);
    page.setVisibleAll ({ &page.deviceListViewport, page.deviceList.get() }, ! user);
}

void WexenRhythmPresetLayout::layOut (WexenRhythmPresetSection& page)
{
    if (page.compactLayout())
        layOutCompact (page);
    else
        layOutWide (page);
}

void WexenRhythmPresetLayout::layOutWide (WexenRhythmPresetSection& page)
{
    page.setVisibleAll ({ &page.userListButton, &page.deviceListButton }, false);
    page.saveMoveButton.setButtonText ("SAVE/MOVE");

    if (page.getWidth() < page.getHeight())
        return;

    // Both lists and the bank controls show side by side (the compact arrangement may have
    // hidden one of them).
    page.setVisibleAll ({ &page.userListViewport, page.userList.get(), &page.deviceListViewport, page.deviceList.get(), &page.previousBankButton,
                          &page.nextBankButton, &page.bankSlider, &page.bankNameLabel, &page.userTitleLabel, &page.deviceTitleLabel },
                        true);

    const RhythmUnits u (page.getLocalBounds(), RhythmUnits::wideColumns, RhythmUnits::wideRows);
    page.userTitleLabel.setBounds (u.cells (1, 17, 5, 20.5f));
    page.previousBankButton.setBounds (u.cells (1, 20.5f, 1.5f, 24));
    page.bankSlider.setBounds (u.cells (1.5f, 20.5f, 2, 24));
    page.bankNameLabel.setBounds (u.cells (2, 20.5f, 4.5f, 24));
    page.nextBankButton.setBounds (u.cells (4.5f, 20.5f, 5, 24));
    page.userListViewport.setBounds (u.cellsToBottom (1, 24, 5));
    for (auto* b : { static_cast<juce::Component*> (&page.initButton), static_cast<juce::Component*> (&page.bankToDeviceButton) })
        b->setBounds (u.cells (5, 17, 7, 24));
    for (auto* b : { &page.reloadButton, &page.bankFromDeviceButton })
        b->setBounds (u.cells (5, 24, 7, 31));
    for (auto* c : { static_cast<juce::Component*> (&page.compareButton), static_cast<juce::Component*> (&page.renameButton),
                     static_cast<juce::Component*> (&page.presetNameLabel) })
        c->setBounds (u.cells (5, 31, 7, 38));
    page.saveMoveButton.setBounds (u.cells (5, 38, 7, 45));
    page.saveButton.setBounds (u.cells (5, 38, 6, 45));
    page.exitButton.setBounds (u.cells (6, 38, 7, 45));

    const auto padCell = u.cellsToBottom (5, 45, 7);
    const int side = u.x (1.5f) - u.x (0);
    page.testPad.setBounds (padCell.getX() + (padCell.getWidth() - side) / 2, padCell.getY() + (padCell.getHeight() - side) / 2,
                            side, side);

    page.deviceTitleLabel.setBounds (u.cells (7, 17, 11, 24));
    page.deviceListViewport.setBounds (u.cellsToBottom (7, 24, 11));

    for (auto [label, share] : { std::pair{ &page.userTitleLabel, 0.4f }, { &page.bankNameLabel, 0.4f }, { &page.deviceTitleLabel, 0.2f }, { &page.presetNameLabel, 0.2f } })
        label->setFont (juce::Font ((float) label->getHeight() * share, juce::Font::plain));

    const int listWidth = page.userListViewport.getWidth();
    page.userList->setBounds (0, 0, listWidth, page.userListViewport.getHeight() * (page.presetType == 0 ? 2 : 1));
    page.deviceList->setBounds (0, 0, page.deviceListViewport.getWidth(), page.deviceListViewport.getHeight() * (page.presetType == 0 ? 2 : 1));
}

void WexenRhythmPresetLayout::layOutCompact (WexenRhythmPresetSection& page)
{
    page.setVisibleAll ({ &page.userListButton, &page.deviceListButton }, true);
    page.userListButton.setButtonText ("USER");
    page.deviceListButton.setButtonText ("WEXEN");
    page.saveMoveButton.setButtonText ("SAVE\r\nMOVE");
    applyCompactVisibility (page);

    const RhythmUnits u (page.getLocalBounds(), RhythmUnits::compactColumns, RhythmUnits::compactRows);
    const int half = u.x (6) / 2;
    page.userTitleLabel.setBounds (u.cells (0, 6, 6, 8));
    page.userListButton.setBounds (juce::Rectangle<int>::leftTopRightBottom (0, u.y (6), half, u.y (8)));
    page.deviceListButton.setBounds (juce::Rectangle<int>::leftTopRightBottom (half, u.y (6), u.x (6), u.y (8)));
    page.deviceTitleLabel.setBounds (u.cells (0, 8, 6, 10));
    page.previousBankButton.setBounds (u.cells (0, 8, 1, 10));
    page.bankSlider.setBounds (u.cells (1, 8, 2, 10));
    page.bankNameLabel.setBounds (u.cells (2, 8, 5, 10));
    page.nextBankButton.setBounds (u.cells (5, 8, 6, 10));
    page.presetNameLabel.setBounds (u.cells (0, 8, 6, 10));
    page.userListViewport.setBounds (u.cells (0, 10, 6, 26));
    page.deviceListViewport.setBounds (u.cells (0, 10, 6, 26));
    for (auto* b : { &page.initButton, &page.bankToDeviceButton })
        b->setBounds (u.cells (6, 6, 8, 10));
    for (auto* b : { &page.reloadButton, &page.bankFromDeviceButton })
        b->setBounds (u.cells (6, 10, 8, 14));
    for (auto* b : { &page.compareButton, &page.renameButton })
        b->setBounds (u.cells (6, 14, 8, 18));
    page.saveMoveButton.setBounds (u.cells (6, 18, 8, 22));
    const auto saveCell = u.cells (6, 18, 8, 22);
    const int upper = saveCell.getHeight() / 2;
    page.saveButton.setBounds (saveCell.withHeight (upper));
    page.exitButton.setBounds (saveCell.withTrimmedTop (upper));
    page.testPad.setBounds (u.cells (6, 22, 8, 26));

    for (auto* label : { &page.userTitleLabel, &page.bankNameLabel, &page.deviceTitleLabel, &page.presetNameLabel })
        label->setFont (juce::Font ((float) label->getHeight() * 0.4f, juce::Font::plain));

    page.userList->setBounds (0, 0, page.userListViewport.getWidth(), page.userListViewport.getHeight() * (page.presetType == 0 ? 2 : 1));
    page.deviceList->setBounds (0, 0, page.deviceListViewport.getWidth(), page.deviceListViewport.getHeight() * (page.presetType == 0 ? 2 : 1));
}

void WexenRhythmPresetLayout::paint (const WexenRhythmPresetSection& page, juce::Graphics& g)
{
    const auto frame = juce::Colour (WexenRhythmPresetSection::frameColour);
    auto fillAndFrame = [&g, frame] (juce::Rectangle<int> area) {
        g.setColour (juce::Colours::black);
        g.fillRect (area);
        g.setColour (frame);
        g.drawRect (area, 1);
    };

    if (page.compactLayout())
    {
        const RhythmUnits u (page.getLocalBounds(), RhythmUnits::compactColumns, RhythmUnits::compactRows);
        fillAndFrame (u.cellsToBottom (0, 6, RhythmUnits::compactColumns));
        g.setColour (frame);
        g.drawRect (u.cells (6, 22, 8, 26), 1);
        return;
    }

    if (page.getWidth() >= page.getHeight())
    {
        const RhythmUnits u (page.getLocalBounds(), RhythmUnits::wideColumns, RhythmUnits::wideRows);
        fillAndFrame (u.cellsToBottom (1, 8, RhythmUnits::wideColumns));
        g.setColour (frame);
        g.drawRect (u.cellsToBottom (5, 8, 7), 1);
        return;
    }

    const int top = juce::roundToInt ((float) page.getHeight() / 11.0f);
    fillAndFrame (juce::Rectangle<int>::leftTopRightBottom (0, top, page.getWidth(), page.getHeight()));
    g.setColour (frame);
    g.drawRect (juce::Rectangle<int>::leftTopRightBottom (page.getWidth() * 3 / 8, top, page.getWidth() * 5 / 8, page.getHeight()), 1);
}
