#include "TwinSynthPresetSection.h"
#include "tabs/frame/PresetDumpRequest.h"
#include "TwinSynthPresetDrag.h"
#include "ui/shell/ControlName.h"
#include "tabs/frame/TabFrame.h"

#include "core/ModelTable.h"
#include "core/SysExHeader.h"
#include "core/devices/ParserSupport.h"
#include "core/devices/TwinSynthDevice.h"
#include "ui/sequencer/LayoutGrid.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <algorithm>
#include <utility>

namespace
{
enum Command
{
    patchNames = 0x03,
    sequenceNames = 0x11,
    renameSlot = 0x15,
    fxPresetNames = 0x31
};

constexpr int noLoadedBank = 255;
constexpr int outlineColourId = 0x21070009;
constexpr int backgroundColourId = 0x21070010;
constexpr int kindRadioGroup = 1, bankRadioGroup = 2, modeRadioGroup = 3, sequenceCaptionGroup = 4,
              fxCaptionGroup = 5;
constexpr int modeRows[] = { 3, 4 };
constexpr int menuExport = 1, menuImport = 2, menuRename = 3;
constexpr int selectionMenu = 0, bankMenu = 1;

void makeToggle (juce::Component& page, ZarnelButton& button, int radioGroup, bool on, juce::Button::Listener* listener)
{
    button.setClickingTogglesState (true);
    button.setRadioGroupId (radioGroup);
    button.addListener (listener);
    button.setToggleState (on, juce::dontSendNotification);
    page.addAndMakeVisible (button);
}
} // namespace

struct TwinSynthPresetSection::WideMeasures
{
    int c1, c2, bw, rh, x1, x2, xr;
    float rowUnit;
    int rowTop (int k) const { return juce::roundToInt (rowUnit * (0.5f + 2.0f * (float) k)); }
};

TwinSynthPresetSection::TwinSynthPresetSection (DeviceTabLink& tabLink, int, const PresetPageModel& pageModel)
    : link (tabLink),
      model (pageModel),
      numPatchBanks (juce::jlimit (1, 5, ModelTable::get (pageModel.modelCode).patchBanks))
{
    setName ("PresetSection");

    makeToggle (*this, patchKindButton, kindRadioGroup, true, this);
    makeToggle (*this, sequenceKindButton, kindRadioGroup, false, this);
    if (model.hasFxPresets)
        makeToggle (*this, fxKindButton, kindRadioGroup, false, this);

    for (int n = 0; n < numPatchBanks; ++n)
    {
        auto* button = bankButtons.add (new ZarnelButton ("Bank-" + juce::String (n)));
        button->setName ("Bank-" + juce::String (n));
        button->setIndex (n);
        button->setLabelText ("Bank " + juce::String (n));
        makeToggle (*this, *button, bankRadioGroup, n == 0, this);
        // A popup click on a bank opens that bank's menu and leaves the bank shown as it is.
        button->setIgnoresPopupMenuClicks (true);
        button->addMouseListener (this, true);
    }

    makeToggle (*this, replaceButton, modeRadioGroup, true, this);
    makeToggle (*this, swapButton, modeRadioGroup, false, this);

    sequenceBankButton.setName ("SeqBank");
    makeToggle (*this, sequenceBankButton, sequenceCaptionGroup, true, this);
    sequenceBankButton.setVisible (false);
    sequenceBankButton.addMouseListener (this, true);
    if (model.hasFxPresets)
    {
        fxBankButton.setName ("FxBank");
        makeToggle (*this, fxBankButton, fxCaptionGroup, true, this);
        fxBankButton.setVisible (false);
        fxBankButton.addMouseListener (this, true);
    }

    addAndMakeVisible (listViewport);
    listPane = std::make_unique<TwinSynthPresetListSection> (*this);
    addAndMakeVisible (*listPane);
    listViewport.setViewedComponent (listPane.get(), false);
    listViewport.setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
    listViewport.setScrollBarsShown (false, false, false, true);

    statusLabel.setColour (juce::Label::backgroundColourId, juce::Colour (0xE6505050));
    statusLabel.setColour (juce::Label::textColourId, juce::Colour (0xFFFFFFFF));
    statusLabel.setJustificationType (juce::Justification::centred);
    statusLabel.setAlwaysOnTop (true);
    addChildComponent (statusLabel);

    transfer = std::make_unique<PresetTransfer> (*this);
    drag = std::make_unique<TwinSynthPresetDrag> (*this);

    // The buttons are named by what they say, a bank by the bank its label shows.
    for (auto* button : { &patchKindButton, &sequenceKindButton, &fxKindButton, &sequenceBankButton, &fxBankButton,
                          &replaceButton, &swapButton })
        ControlName::give (*button, button->getButtonText());
    for (auto* button : bankButtons)
        ControlName::give (*button, button->getLabel().getText());
    ControlName::give (listViewport, "Preset List");
    ControlName::give (statusLabel, "Preset Error");
}

TwinSynthPresetSection::~TwinSynthPresetSection()
{
    for (int id : { nameWatchdogTimer, statusTimer, deferredRequestTimer })
        stopTimer (id);
}

TwinSynthDevice* TwinSynthPresetSection::deviceObject() const { return link.getTwinSynthDevice(); }

void TwinSynthPresetSection::setTabEnabled (bool enabled)
{
    // The page sits in its tab's frame, whatever the family.
    if (auto* frame = findParentComponentOfClass<TabFrame>())
        frame->setEnabled (enabled);
}

//==============================================================================
void TwinSynthPresetSection::requestPresetDump (int kind, int bank)
{
    auto* object = deviceObject();
    const auto message = PresetDumpRequest::makeMessage (model.modelCode, kind, bank);
    if (object == nullptr || ! message.has_value() || (kind == PresetKind::fxPreset && ! model.hasFxPresets))
        return;

    object->presetRequestPending = true;
    requestedKind = kind;
    requestedBank = kind == PresetKind::patch ? bank : 0;

    link.send (senderCode, *message);
    startTimer (nameWatchdogTimer, nameWatchdogMs);
}

void TwinSynthPresetSection::nameListProgress (const PresetBank& record, int slot)
{
    auto* object = deviceObject();
    if (object == nullptr || record.kind != requestedKind || record.bank != requestedBank)
        return;

    if (slot < PresetSlot::slotsPerBank - 1)
    {
        startTimer (nameWatchdogTimer, nameWatchdogMs);
        return;
    }

    stopTimer (nameWatchdogTimer);
    object->presetRequestPending = false;
    requestedKind = requestedBank = -1;
}

void TwinSynthPresetSection::timerCallback (int timerId)
{
    stopTimer (timerId);

    if (timerId == statusTimer)
    {
        statusLabel.setText ({}, juce::dontSendNotification);
        statusLabel.setVisible (false);
        return;
    }

    if (timerId == deferredRequestTimer)
    {
        requestPresetDump (retryKind, retryBank);
        return;
    }

    if (timerId == nameWatchdogTimer)
    {
        // The bank stays unloaded and is asked for again when it is next shown; name reports
        // are the instrument's own reports again.
        if (auto* object = deviceObject())
            object->presetRequestPending = false;
        ParserSupport::logLine ("[PresetManager] the names of kind " + juce::String (requestedKind) + " bank "
                                + juce::String (requestedBank) + " did not arrive in time");
        requestedKind = requestedBank = -1;
    }
}

//==============================================================================
void TwinSynthPresetSection::showRecord (int kind, int bank)
{
    auto* record = listPane->findBank (kind, bank);
    if (record == nullptr)
        return;

    // An unloaded record shows its blank slots under its own numbers, never the names of the
    // bank shown before.
    listPane->showBank();
    if (record->namesLoaded)
        return;

    auto* object = deviceObject();
    if (object == nullptr)
        return;

    if (object->presetRequestPending)
    {
        retryKind = kind;
        retryBank = bank;
        startTimer (deferredRequestTimer, deferredRequestMs);
        return;
    }

    requestPresetDump (kind, bank);
}

ZarnelButton& TwinSynthPresetSection::kindButton (int kind)
{
    return kind == PresetKind::sequence ? sequenceKindButton : kind == PresetKind::fxPreset ? fxKindButton
                                                                                            : patchKindButton;
}

void TwinSynthPresetSection::showKind (int kind)
{
    if (kind == PresetKind::patch)
    {
        shownBank = lastPatchBank;
        if (auto* button = bankButtons[lastPatchBank])
            button->setToggleState (true, juce::dontSendNotification);
    }
    else
    {
        shownBank = 0;
    }

    shownKind = kind;
    for (auto* button : bankButtons)
        button->setVisible (kind == PresetKind::patch);

    showRecord (shownKind, shownBank);
    listPane->refreshSelectionHighlight();
    listPane->clearSelection();

    sequenceBankButton.setVisible (kind == PresetKind::sequence);
    fxBankButton.setVisible (kind == PresetKind::fxPreset && model.hasFxPresets);
}

void TwinSynthPresetSection::buttonClicked (juce::Button* button)
{
    if (! button->getToggleState())
        return;

    if (bankButtons.contains (static_cast<ZarnelButton*> (button)))
    {
        const auto bank = (juce::uint8) static_cast<ZarnelButton*> (button)->getIndex();
        if (bank == shownBank)
            return;

        shownBank = bank;
        if (shownKind == PresetKind::patch)
            lastPatchBank = bank;
        showRecord (shownKind, shownBank);
        listPane->refreshSelectionHighlight();
        return;
    }

    for (int kind : { PresetKind::patch, PresetKind::sequence, PresetKind::fxPreset })
        if (button == &kindButton (kind) && (kind != PresetKind::fxPreset || model.hasFxPresets))
            return showKind (kind);
}

void TwinSynthPresetSection::selectCurrentBank()
{
    auto* object = deviceObject();
    if (object == nullptr)
        return;

    const int current = object->currentBank;
    if (! juce::isPositiveAndBelow (current, bankButtons.size()))
        return;

    if (shownKind != PresetKind::patch)
    {
        // The sequence and FX kinds have one bank: the view stays, and "Patch" returns to the
        // instrument's bank.
        lastPatchBank = (juce::uint8) current;
        bankButtons[current]->setToggleState (true, juce::dontSendNotification);
        return;
    }

    shownBank = 255;
    bankButtons[0]->setToggleState (false, juce::dontSendNotification);
    bankButtons[current]->setToggleState (true, juce::sendNotificationSync);
    shownBank = lastPatchBank = (juce::uint8) current;
}

void TwinSynthPresetSection::setPresetName (int kind, const juce::String& name, int bank, int slot)
{
    auto* record = listPane->findBank (kind, bank);
    if (record == nullptr || ! juce::isPositiveAndBelow (slot, PresetSlot::slotsPerBank))
        return;

    record->slots[(size_t) slot].name = name;

    if (record == listPane->shownRecord())
        listPane->showName (slot, name);
}

void TwinSynthPresetSection::markFxPresetLoaded()
{
    listPane->moveLoadedFxPreset (0);
}

void TwinSynthPresetSection::markFxPresetDropped()
{
    // A bank no record has: the edited FX preset is no longer the one in any slot.
    listPane->moveLoadedFxPreset (noLoadedBank);
}

void TwinSynthPresetSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    const auto* data = message.getRawData();
    const int size = message.getRawDataSize();
    if (size < 8 || data[0] != 0xf0 || ! hasMakerHeader (data, size) || data[4] != model.modelCode)
        return;

    switch (data[5])
    {
        case patchNames:
        case sequenceNames:
        case fxPresetNames: listPane->handleNameMessage (message, numBytes); break;
        default: transfer->handleReply (message, numBytes); break;
    }
}

void TwinSynthPresetSection::labelTextChanged (juce::Label* label)
{
    const auto text = label->getText();
    const auto digits = text.substring (0, 2);
    if (digits.length() != 2 || ! digits.containsOnly ("0123456789"))
        return;

    const int slot = digits.getIntValue();
    const auto name = text.substring (2);
    auto* record = listPane->shownRecord();
    if (record == nullptr || ! juce::isPositiveAndBelow (slot, PresetSlot::slotsPerBank))
        return;

    const auto number = PresetSlot::makeNumber (record->bank, slot);
    listPane->renameSelected (number, name);
    record->slots[(size_t) slot].name = name;

    juce::Array<juce::uint8> bytes;
    writeSysExHeader (bytes, model.modelCode);
    for (int b : { (int) renameSlot, shownKind, record->bank, slot })
        bytes.add ((juce::uint8) b);
    for (auto character : name)
        if (character >= 1 && character <= 127)
            bytes.add ((juce::uint8) character);
    link.send (senderCode, juce::MidiMessage::createSysExMessage (bytes.getRawDataPointer(), bytes.size()));
}

//==============================================================================
TwinSynthPresetSection::WideMeasures TwinSynthPresetSection::measureWide() const
{
    const float w = (float) getWidth(), h = (float) getHeight();
    WideMeasures m{};
    m.c1 = juce::roundToInt (w / 12.0f);
    m.c2 = juce::jmax (juce::roundToInt (w / 6.0f) - m.c1, 0);
    m.bw = juce::roundToInt (0.75f * (w / 12.0f));
    m.rh = juce::jmax (juce::roundToInt (h / 10.0f), 0);
    m.x1 = (m.c1 - m.bw) / 2;
    m.x2 = m.c1 + (m.c2 - m.bw) / 2;
    m.xr = m.c1 + m.c2;
    m.rowUnit = h / 10.0f;
    return m;
}

void TwinSynthPresetSection::resized()
{
    const int w = getWidth(), h = getHeight();

    if (! link.getLayoutService().compactLayout)
    {
        const auto m = measureWide();
        auto place = [&] (juce::Component& c, int x, int row) { c.setBounds (x, m.rowTop (row), m.bw, m.rh); };

        place (patchKindButton, m.x1, 0);
        place (sequenceKindButton, m.x1, 1);
        place (fxKindButton, m.x1, 2);
        place (replaceButton, m.x1, modeRows[0]);
        place (swapButton, m.x1, modeRows[1]);
        for (int n = 0; n < bankButtons.size(); ++n)
            place (*bankButtons[n], m.x2, model.firstBankRow + n);
        place (sequenceBankButton, m.x2, model.captionRow);
        place (fxBankButton, m.x2, model.captionRow);

        const int rightWidth = juce::jmax (w - m.xr, 0);
        listViewport.setBounds (m.xr, 0, rightWidth, h);
        statusLabel.setBounds (m.xr, 0, rightWidth, h);
        listPane->setBounds (0, 0, w - m.xr < 1 ? 0 : 2 * (w - m.xr), h);
        return;
    }

    LayoutGrid layout (36, 32);
    layout.grid.columnGap = juce::Grid::Px (0);
    layout.grid.rowGap = juce::Grid::Px (0);
    layout.place (&patchKindButton, 1, 1, 8, 2);
    layout.place (&sequenceKindButton, 1, 10, 8, 2);
    if (model.hasFxPresets)
        layout.place (&fxKindButton, 1, 19, 8, 2);
    // The bank buttons are centred on the row: five fill it from column 1, three start at 7.
    const int firstColumn = 1 + 3 * (5 - bankButtons.size());
    for (int n = 0; n < bankButtons.size(); ++n)
        layout.place (bankButtons[n], 5, firstColumn + 6 * n, 5, 2);
    layout.place (&sequenceBankButton, 5, 1, 30, 2);
    if (model.hasFxPresets)
        layout.place (&fxBankButton, 5, 1, 30, 2);
    layout.place (&listViewport, 8, 0, 32, 24);
    layout.place (&statusLabel, 8, 0, 32, 24);
    layout.place (&replaceButton, 33, 1, 14, 2);
    layout.place (&swapButton, 33, 17, 14, 2);
    layout.grid.performLayout (getLocalBounds());

    listPane->setBounds (0, 0, juce::jmax (6 * w, 0), listViewport.getHeight());
}

void TwinSynthPresetSection::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    g.fillAll (findColour (backgroundColourId));
    g.setColour (findColour (outlineColourId));

    if (link.getLayoutService().compactLayout)
    {
        g.drawRect (0, 0, w, juce::roundToInt ((float) h / 9.0f), 1);
        return;
    }

    const auto m = measureWide();
    g.drawRect (0, 0, m.c1, h, 1);
    g.drawRect (m.c1, 0, m.c2, h, 1);
    g.drawRect (m.xr, 0, juce::jmax (w - m.xr, 0), h, 1);

    const float x = (float) (m.c1 / 2);
    const int lastKindRow = model.hasFxPresets ? 2 : 1;
    auto join = [&] (int fromRow, int toRow) {
        g.drawLine (x, (float) (m.rowTop (fromRow) + m.rh / 2), x, (float) (m.rowTop (toRow) + m.rh / 2), 2.0f);
    };
    join (0, lastKindRow);
    join (modeRows[0], modeRows[1]);
}

//==============================================================================
ZarnelButton* TwinSynthPresetSection::bankButtonOf (juce::Component* component) const
{
    for (auto* button : bankButtons)
        if (component == button || button->isParentOf (component))
            return button;
    return nullptr;
}

void TwinSynthPresetSection::setBankHighlights (bool on)
{
    for (auto* button : bankButtons)
    {
        button->setHighlightOutline (on);
        button->repaint();
    }
}

void TwinSynthPresetSection::showStatus (const juce::String& text)
{
    statusLabel.setText (text, juce::dontSendNotification);
    statusLabel.setVisible (true);
    resized();
    startTimer (statusTimer, statusMs);
}

void TwinSynthPresetSection::mouseDown (const juce::MouseEvent& event)
{
    if (! TwinSynthPresetListSection::isPopupMenuClick (event.mods))
        return;

    const auto inViewport = listViewport.getLocalPoint (nullptr, event.getScreenPosition());
    if (auto* button = listPane->slotButtonAt (listViewport, inViewport))
    {
        // The menu of a slot acts on the selection, so an unselected slot has none.
        if (! listPane->isSelectedInShownBank (button->getIndex()))
            return;

        menuFromSelection = true;
        menuButton = button;
        button->setEnabled (false);
        displayDropDownMenu (event, selectionMenu, 0);
        return;
    }

    if (shownKind != PresetKind::patch)
    {
        displayDropDownMenu (event, bankMenu, 0);
        return;
    }

    if (auto* bank = bankButtonOf (event.eventComponent))
        displayDropDownMenu (event, bankMenu, bank->getIndex());
}

juce::PopupMenu TwinSynthPresetSection::buildDropDownMenu (int source)
{
    juce::PopupMenu menu;
    menu.addItem (menuExport, "Export");
    menu.addItem (menuImport, "Import");
    if (source != bankMenu)
        menu.addItem (menuRename, "Rename");
    return menu;
}

void TwinSynthPresetSection::displayDropDownMenu (const juce::MouseEvent& event, int source, int bank)
{
    auto menu = buildDropDownMenu (source);
    menu.setLookAndFeel (&getLookAndFeel());
    menuSource = source;
    menuBank = bank;

    auto* target = event.eventComponent != nullptr ? event.eventComponent : this;
    menuLauncher->show (menu,
                        juce::PopupMenu::Options()
                            .withTargetComponent (target)
                            .withItemThatMustBeVisible (0)
                            .withMinimumWidth (target->getWidth()),
                        [page = juce::Component::SafePointer<TwinSynthPresetSection> (this)] (int result) {
                            if (page != nullptr)
                                page->menuItemChosen (result);
                        });
}

juce::Array<PresetSlot> TwinSynthPresetSection::menuEntries() const
{
    if (menuSource != bankMenu)
        return listPane->getSelection();

    // Every slot of the bank, reported or not, by its own address in that bank.
    juce::Array<PresetSlot> entries;
    if (const auto* record = listPane->findBank (shownKind, menuBank))
        for (int slot = 0; slot < PresetSlot::slotsPerBank; ++slot)
            entries.add (record->addressOf (slot));
    return entries;
}

void TwinSynthPresetSection::menuItemChosen (int result)
{
    switch (result)
    {
        case menuExport: transfer->beginExport (shownKind, menuEntries()); break;
        case menuImport: transfer->beginImport (shownKind, menuEntries(), menuSource == bankMenu); break;
        case menuRename:
            if (menuSource == selectionMenu && menuButton != nullptr)
                menuButton->editName();
            break;
        default: break;
    }
}

//==============================================================================
void TwinSynthPresetSection::mouseDrag (const juce::MouseEvent& event) { drag->mouseDrag (event); }

void TwinSynthPresetSection::dragOperationStarted (const juce::DragAndDropTarget::SourceDetails&) { drag->started(); }

void TwinSynthPresetSection::dragOperationEnded (const juce::DragAndDropTarget::SourceDetails&) { drag->imageDismissed(); }

void TwinSynthPresetSection::mouseUp (const juce::MouseEvent&)
{
    drag->releaseCancelled();

    if (menuFromSelection)
    {
        menuFromSelection = false;
        if (menuButton != nullptr)
            menuButton->setEnabled (true);
    }

    // Whatever the pointer is released over, a drag that started ends here.
    drag->released();
}

bool TwinSynthPresetSection::isDragging() const noexcept { return drag->isRunning(); }

int TwinSynthPresetSection::getHoveredBank() const noexcept { return drag->getHoveredBank(); }
