/*
 * Runs the editor tab for a family of synthesizers, where a TabModel says which controls are
 * built, how children stack, what the compact pages hold and which layouts exist. View switches
 * first set page visibility and the toggle states of the header buttons, then call resized(),
 * which picks a layout kind, applies its visibility rules and only then places the children. The
 * header's toggles therefore double as view state that the layout reads back, beside
 * librarianShown and sequenceMode. Incoming MIDI goes to the router, while outgoing MIDI goes
 * through the device link first and to the router after it.
 */
#include "TrumilFamilyTab.h"
#include "ui/shell/ControlName.h"
#include "core/devices/PatchMaps.h"
#include "core/devices/TrumilFamilyDevice.h"
#include "tabs/frame/VersionGate.h"
#include "ui/shell/FamilyStyles.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"
#include "ui/shell/EmbeddedResources.h"

#include <algorithm>

using namespace TrumilFamily;

namespace
{
using C = Control;

// The order is the page index: button i shows model.compactPages[i]. The assertion stops the build
// if a text is added or dropped without numPageButtons changing too.
constexpr const char* pageButtonTexts[] = { "OSC", "KEYB", "FILT", "FEG", "AEG", "MEG", "LFO", "MOD", "FX" };
static_assert (std::size (pageButtonTexts) == numPageButtons);
constexpr int pageButtonGroup = 2;
constexpr juce::uint32 wideOutline = 0xFF505050;

// Font heights as shares of the label's own height: a label 40 pixels high gets 16 pixel text with
// the first and 12 pixel text with the second.
constexpr float numberFontShare = 0.4f, smallFontShare = 0.3f;
constexpr int landscapeOrientations = 12;

/** The controls that show in the normal layout's editor view whatever a compact pass left. */
constexpr Control normalEditorControls[] = {
    C::assignButton,
    C::muteButton,
    C::depthsButton,
    C::syncLabel,
    C::lfo1SyncButton,
    C::lfo2SyncButton,
    C::delaySyncButton,
    C::arpDivisionSlider,
    C::arpDirectionSlider,
    C::arpOctaveSlider,
    C::noteSlider,
    C::scaleSlider,
};
} // namespace

//==============================================================================
TrumilFamilyTab::TrumilFamilyTab (KorvanePluginAudioProcessorEditor& owner, std::unique_ptr<DeviceTabLink> tabLink,
                                  const TabModel& tabModel, const PageTable& pageTable)
    : TabFrame (owner, std::move (tabLink), tabModel.modelCode, numPageSlots),
      model (tabModel),
      layoutService (getLink()->getLayoutService()),
      header (tabModel, *getLink(), *this, *this, *this),
      router (tabModel, *this, header, [this] { getLink()->rebindDeviceTabs(); })
{
    setName (juce::String (model.name) + " tab");
    // Before any child exists, so that every page and control draws in the family's style.
    setLookAndFeel (FamilyStyles::sharedLookAndFeel (model.modelCode));

    const PageContext context{ makePanelContext(), model, *this };
    buildPages (pageTable, context, [] (PageSlot slot) { return juce::String (slotTitle (slot)); });
    addMasks (numMasks);

    for (int i = 0; i < numPageButtons; ++i)
    {
        auto* button = pageButtons.add (new juce::TextButton (pageButtonTexts[i]));
        ControlName::give (*button, pageButtonTexts[i]);
        button->setClickingTogglesState (true);
        // JUCE applies a radio group among siblings only, so the buttons take effect as a group
        // once addChildren has given them this tab as their common parent.
        button->setRadioGroupId (pageButtonGroup, juce::dontSendNotification);
        button->addListener (this);
    }
    // applyVisibility finds the compact page by looking for the button that is on, so one has to
    // be on from the start or the first compact editor view would show no page.
    pageButtons[0]->setToggleState (true, juce::dontSendNotification);

    // Comes after the pages, masks and page buttons are made, because addChildren looks all of
    // them up by index.
    addChildren();
    logoDrawable = embeddedDrawable (model.logoResource);
}

TrumilFamilyTab::~TrumilFamilyTab()
{
    // The pages may still send while they go: nothing is stored or reaches the header after this.
    stopStoringSends();
    // Done in the destructor's body while header and router still exist: C++ destroys this class's
    // members before the base class destructor runs.
    deletePages();
    setLookAndFeel (nullptr);
}

void TrumilFamilyTab::addChildren()
{
    // Decides the first visibility only. Pages from index numSynthesisPages up and the page
    // buttons start hidden, masks start visible, and a control starts visible unless the model
    // lists it in builtHidden.
    auto builtHidden = [this] (const Item& item) {
        switch (item.kind)
        {
            case Item::Kind::page: return item.index >= numSynthesisPages;
            case Item::Kind::pageButton: return true;
            case Item::Kind::mask: return false;
            case Item::Kind::control: break;
        }
        for (auto c : model.builtHidden)
            if (item == control (c))
                return true;
        return false;
    };

    // The frame added the pages and masks already: every child goes to the top in the model's
    // order, so that each lies above those before it.
    for (const auto& item : model.creationOrder)
    {
        if (auto* child = getComponent (item))
        {
            // The flag is set by hand because addChildComponent, unlike addAndMakeVisible, leaves
            // a child's visibility as it is.
            child->setVisible (! builtHidden (item));
            if (child->getParentComponent() != this)
                addChildComponent (child);
            child->toFront (false);
        }
    }
}

// Turns a model item into the live component. Null means this model has no such component, and
// callers skip the item, which lets one table name controls that only some models build.
juce::Component* TrumilFamilyTab::getComponent (Item item) const
{
    switch (item.kind)
    {
        case Item::Kind::page: return getPage ((PageSlot) item.index);
        case Item::Kind::pageButton: return pageButtons[item.index];
        case Item::Kind::mask: return masks[item.index];
        case Item::Kind::control:
            // The check comes before header.get because that returns a reference and could not
            // express a missing control.
            if (! juce::isPositiveAndBelow (item.index, numControls) || ! model.builds ((Control) item.index))
                return nullptr;
            // The cast only removes the const that this method puts on header; nothing is changed
            // here.
            return &const_cast<TrumilFamilyHeader&> (header).get ((Control) item.index);
    }
    return nullptr;
}

bool TrumilFamilyTab::isShown (PageSlot slot) const
{
    // isVisible reads the page's own flag, so the answer stays the same while the tab itself is
    // hidden. A page that was not built counts as not shown.
    auto* page = getPage (slot);
    return page != nullptr && page->isVisible();
}

// The toggle, not the page's visibility, is what says that the settings view is open, so it has to
// be set before a layout pass that should take account of it.
bool TrumilFamilyTab::settingsShown() const { return header.button (C::settingsButton).getToggleState(); }

//==============================================================================
// Views

void TrumilFamilyTab::setLibrarianMode (bool shown, bool sequences)
{
    librarianShown = shown;
    // A request for sequences on a model without them falls back to patches here, so the code
    // below can test sequenceMode alone.
    sequenceMode = sequences && model.hasSequences;

    // Settings close on each call, whether the librarian opens or not. openSettings therefore
    // calls this method first and turns its own page on afterwards.
    if (auto* settings = getPage (PageSlot::settings))
        settings->setVisible (false);
    header.button (C::settingsButton).setToggleState (false, juce::dontSendNotification);

    auto* librarian = getPage (PageSlot::librarian);
    if (librarianShown)
    {
        // Has to come first: if the live page is visible, this call turns the name buttons off and
        // hides the librarian, which the lines below then turn on.
        showEditorPages();
        for (auto* b : { &header.button (C::editorButton), &header.button (C::controllerButton), &header.button (C::sequencerButton) })
            b->setToggleState (false, juce::dontSendNotification);
        if (librarian != nullptr)
            librarian->setVisible (true);
        if (auto* live = getPage (PageSlot::live))
            live->setVisible (false);
        // Both name buttons go on whichever half is showing, so that the librarian still reads as
        // open after a change between patches and sequences.
        header.button (C::patchNameButton).setToggleState (true, juce::dontSendNotification);
        header.button (C::sequenceNameButton).setToggleState (true, juce::dontSendNotification);
        if (auto* pageHook = hook<TrumilFamilyPage::Librarian> (PageSlot::librarian))
            pageHook->setSequenceMode (sequenceMode);
    }
    else
    {
        header.button (C::patchNameButton).setToggleState (false, juce::dontSendNotification);
        header.button (C::sequenceNameButton).setToggleState (false, juce::dontSendNotification);
        if (librarian != nullptr)
            librarian->setVisible (false);
    }

    // A first setting only: the resized() call at the end runs applyVisibility, which decides
    // these three buttons and mask 7 again for the layout in use.
    for (auto* b : { &header.button (C::arpButton), &header.button (C::sustainButton), &header.button (C::programButton) })
        b->setVisible (! librarianShown);
    masks[7]->setVisible (! librarianShown);

    // The patch and sequence controls swap places, so one half shows at a time. The sequence
    // controls are touched only on a model that has them; elsewhere sequenceMode is false and the
    // patch half stays.
    for (auto c : { C::patchNumberLabel, C::patchNameLabel, C::patchNameButton, C::patchDownButton, C::patchUpButton,
                    C::initButton, C::randomButton })
        header.get (c).setVisible (! sequenceMode);
    if (model.hasSequences)
        for (auto c : { C::sequenceNumberLabel, C::sequenceNameLabel, C::sequenceNameButton, C::sequenceDownButton,
                        C::sequenceUpButton, C::clearSequenceButton })
            header.get (c).setVisible (sequenceMode);

    // Last, because the layout depends on the live page's visibility and on the toggles set above.
    resized();
}

// Leaves the settings view and, if it is open, the live view. It does not turn the editor button
// on, since the librarian and settings views pass through here too; openEditor does that itself.
void TrumilFamilyTab::showEditorPages()
{
    if (auto* settings = getPage (PageSlot::settings))
        settings->setVisible (false);
    header.button (C::settingsButton).setToggleState (false, juce::dontSendNotification);

    // Brings back the stored orientations, which openLive may have narrowed while the compact
    // layout was in use.
    if (layoutService.compactLayout)
        WexenAppLayoutHelper::allowOrientations (layoutService.orientations);

    // With the live page already hidden, the librarian and the name buttons keep their state, and
    // the caller settles them through setLibrarianMode.
    if (isShown (PageSlot::live))
    {
        getPage (PageSlot::live)->setVisible (false);
        for (auto* b : { &header.button (C::controllerButton), &header.button (C::sequencerButton), &header.button (C::patchNameButton),
                         &header.button (C::sequenceNameButton) })
            b->setToggleState (false, juce::dontSendNotification);
        if (auto* librarian = getPage (PageSlot::librarian))
            librarian->setVisible (false);
        for (auto* b : { &header.button (C::arpButton), &header.button (C::sustainButton), &header.button (C::programButton) })
            b->setVisible (true);
    }

    resized();
}

// Hides everything in compactPageItems, then shows the chosen page's items, so an item shared by
// two pages ends up visible. An item listed for a page but absent from compactPageItems would stay
// on screen after a switch to another page.
void TrumilFamilyTab::showCompactPage (int index)
{
    for (const auto& item : model.compactPageItems)
        if (auto* child = getComponent (item))
            child->setVisible (false);

    // Settled before the index check, because with the live page open the editor button is off,
    // the index arrives as -1 and the method returns early.
    const bool followLive = header.button (C::controllerButton).getToggleState();
    for (auto* b : { &header.button (C::arpButton), &header.button (C::sustainButton), &header.button (C::programButton) })
        b->setVisible (model.arpButtonsFollowLive && followLive);

    if (! juce::isPositiveAndBelow (index, numPageButtons))
        return;

    for (const auto& item : model.compactPages[(size_t) index])
        if (auto* child = getComponent (item))
            child->setVisible (true);
}

//==============================================================================
// Layout

void TrumilFamilyTab::resized()
{
    // Reached on a size change and also by direct calls from the view switches, which alter what
    // is shown without altering the bounds. The spacing is both input and output: applyLayout
    // stores the computed value in the same field, where a later pass reads it.
    const auto kind = chooseLayout (layoutService.compactLayout, getWidth(), getHeight());
    applyVisibility (kind);
    applyLayout (computeLayout (model, kind, getWidth(), getHeight(), layoutService.sectionSpacing, bottomReserve(),
                                isShown (PageSlot::live)));
}

void TrumilFamilyTab::applyVisibility (LayoutKind kind)
{
    const bool editorView = header.button (C::editorButton).getToggleState();

    if (kind != LayoutKind::normal)
    {
        // Stays -1 outside the editor view, which makes showCompactPage hide the page items and
        // show none.
        int shownPage = -1;
        for (int i = 0; i < numPageButtons; ++i)
        {
            pageButtons[i]->setVisible (editorView);
            if (editorView && pageButtons[i]->getToggleState())
                shownPage = i;
        }
        showCompactPage (shownPage);

        // A pass of another layout before may have hidden the header's own frames.
        for (int i : { 3, 4, 5, 6, 8 })
            masks[i]->setVisible (true);
        // The frame of the page buttons goes where they go: the landscape layout borrows them.
        const bool borrowed = model.landscapeLayout != nullptr && model.landscapeLayout->geometry.borrowsEditorArea;
        // A portrait layout that keeps the arpeggiator row over the live page frames it there too.
        const auto* portrait = model.portraitLayout;
        const bool framesLiveRow = kind == LayoutKind::portrait && portrait != nullptr && isShown (PageSlot::live)
            && std::any_of (portrait->places.begin(), portrait->places.end(), [] (const Place& p) {
                                       return p.item == mask (7) && p.when == When::liveShown;
                                   });
        // In the editor view a portrait layout shows mask 7, and another compact kind shows it
        // only if the landscape layout borrows the editor area. Outside the editor view only the
        // portrait live row can bring it up.
        masks[7]->setVisible (((kind == LayoutKind::portrait || borrowed) && editorView) || framesLiveRow);
        return;
    }

    // Masks 0 to 6 show and those from 8 up hide. Mask 7 is left out because it follows the
    // arpeggiator row, which is settled at the end.
    for (int i = 0; i < numMasks; ++i)
        if (i != 7)
            masks[i]->setVisible (i < 7);
    for (auto* b : pageButtons)
        b->setVisible (false);
    // The normal layout shows the synthesis pages together, whichever view is open, so this undoes
    // the hiding of single pages by showCompactPage.
    for (int i = 0; i < numSynthesisPages; ++i)
        if (auto* page = getPage ((PageSlot) i))
            page->setVisible (true);

    // What a compact pass hid comes back; the arpeggiator row follows the view.
    for (auto c : normalEditorControls)
        if (model.builds (c))
            header.get (c).setVisible (true);
    // Only the librarian and the settings hide the row here; an open live page does not.
    const bool arpRow = ! librarianShown && ! settingsShown();
    for (auto* b : { &header.button (C::arpButton), &header.button (C::sustainButton), &header.button (C::programButton) })
        b->setVisible (arpRow);
    masks[7]->setVisible (arpRow);
}

void TrumilFamilyTab::applyLayout (const TabLayout& layout)
{
    // The measures go out before any child gets its bounds, so that every child's own layout
    // sees them.
    layoutService.sectionSpacing = layout.spacing;
    layoutService.sectionUnit = layout.unit;

    for (const auto& placed : layout.places)
        if (auto* child = getComponent (placed.item))
            child->setBounds (placed.bounds);

    // Reads the label's height, so it has to run after the bounds above are set. The floor keeps
    // the font height above zero: a label of height 0 gets 0.1.
    auto font = [] (juce::Label& label, float share) {
        label.setFont (juce::Font (juce::jmax (0.1f, share * (float) label.getHeight())));
    };
    // A label that this layout does not place keeps its earlier font, as its bounds were not
    // updated in this pass.
    for (auto c : { C::patchNumberLabel, C::patchNameLabel, C::sequenceNumberLabel, C::sequenceNameLabel })
        if (layout.find (control (c)).has_value())
            font (static_cast<juce::Label&> (header.get (c)), numberFontShare);
    for (auto c : { C::volumeLabel, C::syncLabel })
        if (layout.find (control (c)).has_value())
            font (static_cast<juce::Label&> (header.get (c)), smallFontShare);
    // JUCE takes the border as top, left, bottom, right, so the names are inset at the sides only.
    for (auto* label : { &header.label (C::patchNameLabel), &header.label (C::sequenceNameLabel) })
        label->setBorderSize ({ 0, layout.nameLabelBorder, 0, layout.nameLabelBorder });

    // Takes the height that the loop above has just given the sync label, so it has to follow that
    // loop.
    layoutService.sharedFont.setHeight (header.label (C::syncLabel).getFont().getHeight());
    // Kept for paint, which takes the logo's place from it.
    lastLayout = layout;
}

void TrumilFamilyTab::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    const auto background = getLookAndFeel().findColour (WexenColourIds::family (0x19));

    if (layoutService.compactLayout)
    {
        // Leaves two grid rows free at the top, with 28 rows to an upright tab and 16 to a wide
        // one. An upright tab 560 high starts its background at 560 / 28 * 2 = 40, and a wide one
        // 320 high at 320 / 16 * 2 = 40 as well.
        const int top = juce::roundToInt ((float) h / (w < h ? 28.0f : 16.0f) * 2.0f);
        g.setColour (background);
        g.fillRect (0, top, w, juce::jmax (h - top, 0));
        return;
    }

    const int top = juce::jmax (layoutService.headerHeight, 0);
    // The height is held at zero or more, so a tab shorter than the header gives an empty area
    // instead of a negative one.
    const juce::Rectangle<int> area (0, top, w, juce::jmax (h - top, 0));
    g.setColour (background);
    g.fillRect (area);
    g.setColour (juce::Colour (wideOutline));
    g.drawRect (area, 1);

    if (logoDrawable != nullptr)
        logoDrawable->drawWithin (g, lastLayout.logo, juce::RectanglePlacement::centred, 1.0f);
}

//==============================================================================
// What the header's view buttons switch

void TrumilFamilyTab::showModulationView (bool assign, bool mute)
{
    auto* page = hook<TrumilFamilyPage::ModulationViews> (PageSlot::mod);
    if (page == nullptr)
        return;

    page->showAssignControls (assign);
    // The depths view keeps the overlays in the mode of the view before it.
    if (assign)
        page->setMuteMode (mute);
}

// Changes between patches and sequences without opening or closing the librarian. The names are
// requested by sequenceMode, not by the argument, because setLibrarianMode may have turned a
// request for sequences into one for patches.
void TrumilFamilyTab::showHalf (bool sequences)
{
    setLibrarianMode (librarianShown, sequences);
    header.getNumbers().requestNamesOnce (sequenceMode);
}

void TrumilFamilyTab::openLibrarian (bool sequences)
{
    header.button (C::patchNameButton).setToggleState (true, juce::dontSendNotification);
    header.button (C::sequenceNameButton).setToggleState (true, juce::dontSendNotification);
    setLibrarianMode (true, sequences);
    header.getNumbers().requestNamesOnce (sequenceMode);
}

void TrumilFamilyTab::openEditor()
{
    // The order matters: this clears what the live and settings views left, then the editor button
    // goes on, and only then does setLibrarianMode run the layout pass that reads that button.
    // Passing sequenceMode back keeps the current half.
    showEditorPages();
    header.button (C::editorButton).setToggleState (true, juce::dontSendNotification);
    setLibrarianMode (false, sequenceMode);
}

void TrumilFamilyTab::openLive (bool sequencer)
{
    auto& clicked = sequencer ? header.button (C::sequencerButton) : header.button (C::controllerButton);
    auto& other = sequencer ? header.button (C::controllerButton) : header.button (C::sequencerButton);
    // Goes off before any layout pass below, so that applyVisibility treats the tab as outside the
    // editor view and shows no compact page.
    header.button (C::editorButton).setToggleState (false, juce::dontSendNotification);
    other.setToggleState (false, juce::dontSendNotification);

    if (auto* live = getPage (PageSlot::live); live != nullptr && ! live->isVisible())
    {
        live->setVisible (true);
        resized();
    }
    else
    {
        // With the live page already open this is a change between its two views or a repeated
        // press, and the button is forced on so that it matches the view.
        clicked.setToggleState (true, juce::dontSendNotification);
    }

    // The compact live view narrows the allowed orientations; showEditorPages restores the stored
    // ones on the way out.
    if (layoutService.compactLayout)
        WexenAppLayoutHelper::allowOrientations (landscapeOrientations);

    if (auto* views = hook<TrumilFamilyPage::LiveViews> (PageSlot::live))
    {
        // The sequencer argument reaches the page only on a model whose live page has a sequencer;
        // on others both buttons lead to the performance view.
        if (model.liveHasSequencer)
            views->setSequencerMode (sequencer);
        else
            views->showPerformanceView();
    }

    // Closes the librarian but keeps the current half, and ends with the layout pass for the new
    // view.
    setLibrarianMode (false, sequenceMode);
}

void TrumilFamilyTab::openSettings()
{
    showEditorPages();
    header.button (C::editorButton).setToggleState (false, juce::dontSendNotification);
    setLibrarianMode (false, sequenceMode);

    // The button and the page are turned on only now, because both calls above turn them off.
    header.button (C::settingsButton).setToggleState (true, juce::dontSendNotification);
    if (auto* settings = getPage (PageSlot::settings))
        settings->setVisible (true);
    // The layout hides the arpeggiator row while the settings view is open.
    resized();
}

void TrumilFamilyTab::buttonClicked (juce::Button* button)
{
    // The radio group reports the button turned off as well: only the one turned on acts.
    if (! button->getToggleState())
        return;
    // indexOf only compares pointers, so a button that is not a page button gives -1 and is
    // ignored. No layout pass follows, as applyLayout sets bounds without regard to visibility.
    if (const int i = pageButtons.indexOf (static_cast<juce::TextButton*> (button)); i >= 0)
        showCompactPage (i);
}

//==============================================================================
// What the instrument sends, and the pages' path

void TrumilFamilyTab::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    router.handleIncoming (message, numBytes);
}

void TrumilFamilyTab::sendMidiMessage (int senderCode, const juce::MidiMessage& message)
{
    // The link writes, moves the host parameter and has the tab store the value.
    getLink()->send (senderCode, message);
    router.followSent (senderCode, message);
}

void TrumilFamilyTab::storeControllerValue (const juce::MidiMessage& message)
{
    // Takes only complete controller messages of three bytes: status, controller number and value.
    if (! message.isController() || message.getRawDataSize() < 3)
        return;

    auto* object = getLink()->getTrumilFamilyDevice();
    const auto* map = PatchMaps::patchMap (model.modelCode);
    const int size = PatchMaps::patchMapSize (model.modelCode);
    if (object == nullptr || map == nullptr)
        return;

    // Every index stands where the dumps put it, even before the first dump has arrived.
    auto& values = object->getSharedState().currentPatchValues;
    if (values.size() < size)
        values.resize (size);

    const int controller = message.getControllerNumber();
    // The loop does not stop at the first match, since a controller may stand at several indexes.
    // If map[5] and map[9] both hold 74, controller 74 with value 100 sets entries 5 and 9 to 100.
    // A controller that is not in the map changes nothing.
    for (int i = 0; i < size; ++i)
        if (map[i] == controller)
            values.set (i, (juce::uint16) message.getControllerValue());
}

void TrumilFamilyTab::requestPatchBankNames (int bank)
{
    // The flag picks the half: false asks for patch names, true for sequence names.
    header.getNumbers().requestBankNames (false, bank);
}

void TrumilFamilyTab::requestSequenceBankNames (int bank)
{
    header.getNumbers().requestBankNames (true, bank);
}

void TrumilFamilyTab::showPatchName (const juce::String& name)
{
    // Set without a notification, so that showing a name is not reported to the label's listeners
    // as an edit.
    header.label (C::patchNameLabel).setText (name, juce::dontSendNotification);
}

void TrumilFamilyTab::showSequenceName (const juce::String& name)
{
    // A model without sequences has no sequence half to name.
    if (model.hasSequences)
        header.label (C::sequenceNameLabel).setText (name, juce::dontSendNotification);
}

void TrumilFamilyTab::setScaleNames (const juce::StringArray& names)
{
    header.setScaleNames (names);
}

//==============================================================================
void TrumilFamilyTab::showFirmwareVersion (const juce::String& currentVersion, const juce::String& latestVersion,
                                           bool updateAvailable)
{
    // The device link passes no latest version: the alert follows only a version that is known.
    if (model.updateAlertName != nullptr && latestVersion.isNotEmpty() && ! latestVersion.startsWith ("Error:")
        && ! VersionGate::isAtLeast (currentVersion, latestVersion))
        showUpdateAlert (latestVersion);

    // Told whatever was decided about the alert, so the settings page also receives an empty
    // latest version or an error text.
    if (auto* settings = hook<TrumilFamilyPage::FirmwareDisplay> (PageSlot::settings))
        settings->showFirmwareVersion (currentVersion, latestVersion, updateAvailable);
}

void TrumilFamilyTab::showUpdateAlert (const juce::String& latestVersion)
{
    // The tab stays disabled until wexenAlertWindowCallback hears the answer and enables it again.
    setEnabled (false);
    const auto os = juce::SystemStats::getOperatingSystemType();
    // JUCE gives each system version a value that contains its platform's bit, so the masks match
    // any macOS or Windows version.
    const bool desktop = (os & juce::SystemStats::MacOSX) != 0 || (os & juce::SystemStats::Windows) != 0;
    const auto message = juce::String ("You must update ") + model.updateAlertName + " to v" + latestVersion
        + " in order to take advantage of all new features of KORVANEapp"
        + (desktop ? " and obtain the best performance from your unit." : ".");
    // The id 1 has to match firmwareAlert in wexenAlertWindowCallback, or the answer would not
    // enable the tab again.
    getLink()->showAlert (this, 1, "Update Required", message, "LATER", "UPDATE", {}, true, true, false, nullptr);
}

void TrumilFamilyTab::wexenAlertWindowCallback (int alertId, int result)
{
    // The firmware alert starts no update: whichever answer, the tab is usable again.
    constexpr int firmwareAlert = 1;
    if (alertId == firmwareAlert && (result == 1 || result == 2))
        setEnabled (true);
}
