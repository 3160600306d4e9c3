/*
 * Builds a twin-synthesizer tab from its model's tables and connects its panels, header strip,
 * sequencer queue and device link. Incoming messages go to the router, which looks the panels up
 * through getPanel; outgoing ones leave through the send methods and the link. A page change
 * either switches visibility directly (wide layout) or records the page and runs resized()
 * (compact layout). Both layouts end in applyLayout, which shares the computed measures before it
 * places the components that getComponents finds. The panels must be built before their callbacks
 * are set, and deleted before the queue they use.
 */
#include "TwinSynthTab.h"
#include "core/devices/PatchMaps.h"
#include "core/devices/TwinSynthDevice.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/FamilyStyles.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"
#include "ui/shell/EmbeddedResources.h"

using namespace TwinSynth;

namespace
{
constexpr juce::uint32 wideOutline = 0xFF505050;
} // namespace

//==============================================================================
TwinSynthTab::TwinSynthTab (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> tabLink,
                            const TabModel& tabModel)
    : TabFrame (owner, std::move (tabLink), tabModel.modelCode, numPanelSlots),
      model (tabModel),
      layoutService (getLink()->getLayoutService()),
      header (tabModel, *getLink()),
      firmwareReport (tabModel, *getLink(), *this, *this, device),
      presetDumpRequest (*getLink(), tabModel.modelCode),
      router (tabModel, *getLink(), *this, sequencerInterface, header, clockSyncBits)
{
    sequencerInterface.setSequencerListener (this);
    setName ("TwinSynthTab");
    // Before any child exists, so that every child draws in the family's style.
    setLookAndFeel (FamilyStyles::sharedLookAndFeel (model.modelCode));

    // Names and icons are added in step, so one index serves both lists and is also the compact
    // page number.
    for (const auto& page : compactPages)
    {
        pageMenuNames.add (page.name);
        pageMenuIcons.add (embeddedImage (page.icon));
    }
    // The position in pageMenuButtons is the page number that buttonClicked passes to
    // showCompactPage, so the buttons must keep the order of compactPages.
    for (int i = 0; i < numCompactPages; ++i)
    {
        auto* button = pageMenuButtons.add (new WexenImageTextButton (pageMenuNames[i], pageMenuIcons[i]));
        button->setClickingTogglesState (false);
        button->addListener (this);
        ControlName::give (*button, pageMenuNames[i]);
        addChildComponent (button);
    }

    buildPanels();
    header.addTo (*this, *this);
    // Both header callbacks look their page up when they run, not here, and do nothing if the
    // model has no such page. While the header is in save mode the preset page is disabled.
    header.onSaveModeChanged = [this] (bool saving) {
        if (auto* preset = getPanel (PanelSlot::preset))
            preset->setEnabled (! saving);
    };
    // The state is handed on inverted: a report that recording is on reaches the sequencer page as
    // false.
    header.onRecordReported = [this] (bool recording) {
        if (auto* sequencer = sequencerInterface.getInputListener())
            sequencer->toggleStateChanged (! recording);
    };

    closePageButton = std::make_unique<WexenImageTextButton> (
        juce::String(), embeddedImage (model.closeButtonShowsCross ? "closeIcon_png" : "logo_png"));
    closePageButton->setClickingTogglesState (false);
    closePageButton->addListener (this);
    ControlName::give (*closePageButton, "Close Page");
    addChildComponent (*closePageButton);

    // Last, so that they lie above every other child.
    addMasks (model.numMasks);
}

TwinSynthTab::~TwinSynthTab()
{
    // What the sequencer had not sent yet still reaches the instrument, at its pace, after the
    // tab and the editor are gone.
    stopStoringSends();
    // The queue is emptied into the link before deletePages. Without a device object it is not
    // taken, and what it still holds is not sent.
    if (getLink()->getTwinSynthDevice() != nullptr)
        getLink()->sendPaced (sequencerInterface.takeQueuedMessages());

    // The sequencer page uses the queue above: the pages go before the tab's own parts.
    deletePages();
    setLookAndFeel (nullptr);
}

// Creates each panel the model's table has a maker for, hands it to the frame under its slot
// number, then connects the preset and FX panels to the rest of the tab.
void TwinSynthTab::buildPanels()
{
    const PanelContext context{ makePanelContext (&sequencerInterface, model.sequencerVoices), model.modelCode,
                                clockSyncBits };
    // These pages start hidden; every other slot is adopted as visible. The wide layout never
    // shows them by itself, only through showWidePage.
    constexpr auto builtHidden = slotBit (PanelSlot::fx) | slotBit (PanelSlot::live) | slotBit (PanelSlot::sequencer)
        | slotBit (PanelSlot::preset) | slotBit (PanelSlot::settings);

    // The construction order of the pages; the third LFO follows the second.
    constexpr PanelSlot order[] = { PanelSlot::osc, PanelSlot::filter, PanelSlot::feg, PanelSlot::aeg,
                                    PanelSlot::meg, PanelSlot::lfo1, PanelSlot::lfo2, PanelSlot::lfo3,
                                    PanelSlot::mod, PanelSlot::keyboard, PanelSlot::depth, PanelSlot::joystick,
                                    PanelSlot::fx, PanelSlot::live, PanelSlot::sequencer, PanelSlot::preset,
                                    PanelSlot::settings };
    // Only the number of entries is compared, so a new slot must be entered in the list exactly
    // once.
    static_assert (std::size (order) == numPanelSlots, "every slot is built");

    for (auto slot : order)
    {
        // A model without this panel has no maker for it. The slot then stays empty, which is why
        // users of getPanel test for null.
        const auto make = (*model.panels)[(size_t) slot].make;
        if (make == nullptr)
            continue;

        adoptPage ((int) slot, make (context), (builtHidden & slotBit (slot)) == 0);
    }

    // Set only after the loop, when the pages exist. A patch loaded on the preset page is shown in
    // the header, and an FX preset dropped on the FX page is marked on the preset page.
    if (auto* preset = getPanel (PanelSlot::preset))
        preset->patchLoaded = [this] (const juce::String& name, int bank, int slot) { header.showLoadedPatch (name, bank, slot); };
    if (auto* fx = getPanel (PanelSlot::fx))
        fx->fxPresetDropped = [this] {
            if (auto* preset = getPanel (PanelSlot::preset))
                preset->markFxPresetDropped();
        };
}

TwinSynthPanel* TwinSynthTab::getPanel (PanelSlot slot) const noexcept
{
    // Every page of this tab comes from the model's panel table.
    return static_cast<TwinSynthPanel*> (getPage ((int) slot));
}

// Turns a part of the layout tables into the components that stand for it. An empty array means
// this model lacks the part, so callers can loop over the result without a null test. The index
// counts within panels, menu buttons, masks and header parts; the single parts ignore it.
juce::Array<juce::Component*> TwinSynthTab::getComponents (Part part, int index) const
{
    auto one = [] (juce::Component* c) { return c != nullptr ? juce::Array<juce::Component*>{ c } : juce::Array<juce::Component*>{}; };

    switch (part)
    {
        case Part::panel: return one (getPanel ((PanelSlot) index));
        case Part::joystickCompanion:
        {
            auto* joystick = getPanel (PanelSlot::joystick);
            return one (joystick != nullptr ? joystick->getCompanion() : nullptr);
        }
        case Part::menuButton: return one (pageMenuButtons[index]);
        case Part::closePageButton: return one (closePageButton.get());
        case Part::mask: return one (masks[index]);
        case Part::presetNumberLabel:
        case Part::presetName:
        case Part::minusButton:
        case Part::plusButton:
        case Part::initButton:
        case Part::randButton:
        case Part::exitButton:
        case Part::saveButton:
        case Part::playButton:
        case Part::recordButton:
        case Part::tempo:
        case Part::tapButton:
        case Part::linkedSeqSlider:
        case Part::patchGain:
        case Part::volume:
        case Part::pageButton: return header.getComponents (part, index);
    }

    return {};
}

//==============================================================================
void TwinSynthTab::setSlotsVisible (juce::uint32 slots, bool visible)
{
    // The companion bit stands for no page slot, so it is taken out of the mask here and handled
    // below through the joystick panel that owns the companion.
    setPagesVisible (slots & ~companionBit, visible);

    if ((slots & companionBit) != 0)
        for (auto* companion : getComponents (Part::joystickCompanion))
            companion->setVisible (visible);
}

// Switches a panel to one of its views. A negative slot means the page asks for no view.
void TwinSynthTab::applyView (int slot, int view)
{
    if (slot < 0)
        return;

    // The sequencer page is reached through the queue it registers with and has its own view call,
    // without the resized() used for the panels.
    if ((PanelSlot) slot == PanelSlot::sequencer)
    {
        if (auto* sequencer = sequencerInterface.getInputListener())
            sequencer->setViewMode (view);
        return;
    }

    if (auto* panel = getPanel ((PanelSlot) slot))
    {
        // The view is set first so that the layout is made for it. resized() is called directly
        // because JUCE does not call it when a component is given the bounds it already has.
        panel->setView (view);
        panel->resized();
    }
}

void TwinSynthTab::showWidePage (int index)
{
    if (! juce::isPositiveAndBelow (index, 6))
        return;

    // The whole page area is hidden before the chosen page's slots are shown, so nothing of the
    // previous page remains, and slots used by both pages end up visible.
    setSlotsVisible (model.pageArea, false);
    setSlotsVisible (model.widePages[(size_t) index].shows, true);

    if (index == 0)
        if (auto* preset = getPanel (PanelSlot::preset))
            preset->selectCurrentBank();
}

// The page number is stored before resized(), because resizedCompact reads it to choose what to
// show. A number out of range is caught there and shows no page.
void TwinSynthTab::showCompactPage (int index)
{
    pageMenuShown = false;
    currentPage = index;
    resized();

    if (index == managerPage)
        if (auto* preset = getPanel (PanelSlot::preset))
            preset->selectCurrentBank();
}

// currentPage keeps its value; the flag alone makes resizedCompact leave every panel hidden.
void TwinSynthTab::showPageMenu()
{
    pageMenuShown = true;
    resized();
}

//==============================================================================
void TwinSynthTab::resized()
{
    if (layoutService.compactLayout)
        resizedCompact();
    else
        resizedWide();
}

void TwinSynthTab::resizedCompact()
{
    // The menu buttons are made visible even while a page is open.
    for (auto* button : pageMenuButtons)
        button->setVisible (true);

    // One bit per slot: with the 17 slots listed in buildPanels this is 0x1FFFF. Everything is
    // hidden first, so only the current page's slots come back.
    constexpr juce::uint32 everyPanel = (1u << numPanelSlots) - 1u;
    setSlotsVisible (everyPanel | companionBit, false);

    if (! pageMenuShown && juce::isPositiveAndBelow (currentPage, numCompactPages))
    {
        const auto& page = compactPages[(size_t) currentPage];
        // The view goes in before the panels are shown, so the page appears in the right one.
        applyView (page.viewSlot, page.view);
        setSlotsVisible (page.shows, true);
    }

    closePageButton->setVisible (! pageMenuShown);
    header.setPageButtonsVisible (false);

    auto layout = computeCompactLayout (model, getWidth(), getHeight(), bottomReserve());
    // The inset belongs to the button's image, not to its bounds, so applyLayout does not set it.
    closePageButton->setImageInset (layout.closeImageInset);
    closePageButton->repaint();
    applyLayout (layout);
}

void TwinSynthTab::resizedWide()
{
    for (auto* button : pageMenuButtons)
        button->setVisible (false);
    closePageButton->setVisible (false);
    // Unlike the other masks, this one is switched off for the wide layout; the test covers models
    // with fewer masks.
    if (auto* mask = masks[3])
        mask->setVisible (false);

    // The page area keeps whatever the page buttons (or a compact pass) left visible.
    setSlotsVisible (slotBit (PanelSlot::osc) | slotBit (PanelSlot::filter) | slotBit (PanelSlot::feg)
                         | slotBit (PanelSlot::aeg) | slotBit (PanelSlot::mod) | slotBit (PanelSlot::keyboard),
                     true);
    header.setPageButtonsVisible (true);

    // The current section spacing goes into the computation and applyLayout stores the resulting
    // one, so each wide pass starts from the value the last pass left.
    applyLayout (computeWideLayout (model, getWidth(), getHeight(), layoutService.sectionSpacing, bottomReserve()));
}

void TwinSynthTab::applyLayout (const FrameLayout& layout)
{
    // The measures go out before any child gets its bounds, so that every child's own layout
    // sees them.
    layoutService.sectionSpacing = layout.sectionSpacing;
    layoutService.sectionUnit = layout.sectionUnit;
    // The limits keep the height positive: a tab with no size yet, giving a label height of 0,
    // sets 0.1.
    layoutService.sharedFont.setHeight (juce::jlimit (0.1f, 10000.0f, layout.labelFontHeight));
    header.setLabelFonts (layout.labelFontHeight, layout.nameLabelBorder);

    // Each place names a part and an index, which getComponents resolves at this moment; a part
    // the model lacks gives no component to place.
    applyPlaces (layout.places, [this] (Part part, int index) { return getComponents (part, index); });

    lastLayout = layout;
}

void TwinSynthTab::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    const auto background = getLookAndFeel().findColour (WexenColourIds::family (0x19));

    if (layoutService.compactLayout)
    {
        // The height is kept from going negative: with a top of 50 in a tab 30 high, nothing is
        // filled.
        const int top = compactPaintTop (w, h);
        g.setColour (background);
        g.fillRect (0, top, w, juce::jmax (h - top, 0));
        return;
    }

    const int top = layoutService.headerHeight;
    const juce::Rectangle<int> area (0, top, w, juce::jmax (h - top, 0));
    g.setColour (background);
    g.fillRect (area);
    g.setColour (juce::Colour (wideOutline));
    g.drawRect (area, 1);
}

void TwinSynthTab::mouseDoubleClick (const juce::MouseEvent& e)
{
    // The tab's own double clicks reach the tempo bar's test as the bar's do.
    header.mouseDoubleClick (e);
}

// Runs on showing and on hiding alike. A busy alert still on screen is hidden and the link's
// overlay state is cleared with it, so the overlay does not outlive the alert.
void TwinSynthTab::visibilityChanged()
{
    if (auto* preset = getPanel (PanelSlot::preset))
    {
        if (auto* alert = preset->getShownBusyAlert())
        {
            alert->setVisible (false);
            alert->toFront (false);
            getLink()->setOverlayActive (false);
        }
    }

    // A hidden tab asks for no layout; it gets one when it is shown.
    if (isVisible())
        layoutService.updateLayout();
}

//==============================================================================
void TwinSynthTab::buttonClicked (juce::Button* button)
{
    // pageOf gives a negative number for a button that is not one of the header's page buttons,
    // and the search goes on below.
    if (const int page = header.pageOf (button); page >= 0)
        return showWidePage (page);

    if (button == closePageButton.get())
        return showPageMenu();

    // The cast serves only to compare pointers in the list; a button that is not in it gives -1
    // and is ignored.
    const int menuIndex = pageMenuButtons.indexOf (static_cast<WexenImageTextButton*> (button));
    if (menuIndex >= 0)
        return showCompactPage (menuIndex);
}

//==============================================================================
void TwinSynthTab::sendMidiMessage (int senderCode, const juce::MidiMessage& message)
{
    getLink()->send (senderCode, message);
}

void TwinSynthTab::sendNrpnMessages (const juce::uint8* nrpn12, int senderCode)
{
    if (nrpn12 != nullptr)
        getLink()->sendNrpn (nrpn12, senderCode);
}

// Sends under sender code 0, for callers that have no code of their own to give.
void TwinSynthTab::sendMessage (const juce::MidiMessage& message)
{
    const juce::MidiMessage copy (message);
    sendMidiMessage (0, copy);
}

void TwinSynthTab::requestPresetDump (int kind, int bank)
{
    presetDumpRequest.request (kind, bank);
}

//==============================================================================
void TwinSynthTab::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    router.handleIncomingMidiMessage (message, numBytes);
}

void TwinSynthTab::showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                                        bool updateAvailable)
{
    firmwareReport.showResult (currentVersion, latestVersion, updateAvailable);
}

// Writes a Control Change into the device object's copy of the current patch. Other messages are
// ignored, as is everything while there is no device object.
void TwinSynthTab::storeControllerValue (const juce::MidiMessage& message)
{
    if (! message.isController())
        return;

    auto* object = getLink()->getTwinSynthDevice();
    if (object == nullptr)
        return;

    // The patch values have their full size before any write, so that a value lands at its own
    // index and never at the end of a short list.
    auto& values = object->currentPatchValues;
    if (values.size() < PatchMaps::twinSynthPatchSize)
        values.resize (PatchMaps::twinSynthPatchSize);

    // The model's own map says where its patch carries the controller (the Ostrals place some
    // controllers elsewhere than the Zarnel8). Their maps mark unused bytes with 0, so controller
    // 0 lands only where the Zarnel8's map, which has no unused byte, puts it.
    const auto* map = PatchMaps::patchMap (model.modelCode);
    // The loop below reads the map up to the full patch size, so a shorter map must be turned away
    // here.
    if (map == nullptr || PatchMaps::patchMapSize (model.modelCode) < PatchMaps::twinSynthPatchSize)
        return;

    const int controller = message.getControllerNumber();
    // The map is searched by value and the loop does not stop at the first match, so a controller
    // found at two patch positions is stored at both. controllerToPatchIndex is read by patch
    // position here and compared with the controller number: a 0 in the model's map counts only
    // where that table also has 0.
    for (int i = 0; i < PatchMaps::twinSynthPatchSize; ++i)
        if (map[i] == controller && (controller != 0 || controllerToPatchIndex[i] == 0))
            values.set (i, (juce::uint16) message.getControllerValue());
}
