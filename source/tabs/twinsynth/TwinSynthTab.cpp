#include "TwinSynthTab.h"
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
      header (tabModel),
      presetDumpRequest (*getLink(), tabModel.modelCode)
{
    sequencerInterface.listener = this;
    setName ("TwinSynthTab");
    // Before any child exists, so that every child draws in the family's style.
    setLookAndFeel (FamilyStyles::sharedLookAndFeel (model.modelCode));

    for (const auto& page : compactPages)
    {
        pageMenuNames.add (page.name);
        pageMenuIcons.add (embeddedImage (page.icon));
    }
    for (int i = 0; i < numCompactPages; ++i)
    {
        auto* button = pageMenuButtons.add (new WexenImageTextButton (pageMenuNames[i], pageMenuIcons[i]));
        button->setClickingTogglesState (false);
        button->addListener (this);
        addChildComponent (button);
    }

    buildPanels();
    header.addTo (*this, *this, *this, *this);

    closePageButton = std::make_unique<WexenImageTextButton> (
        juce::String(), embeddedImage (model.closeButtonShowsCross ? "closeIcon_png" : "logo_png"));
    closePageButton->setClickingTogglesState (false);
    closePageButton->addListener (this);
    addChildComponent (*closePageButton);

    // Last, so that they lie above every other child.
    addMasks (model.numMasks);
}

TwinSynthTab::~TwinSynthTab()
{
    // What the sequencer had not sent yet still reaches the instrument, at its pace, after the
    // tab and the editor are gone.
    stopStoringSends();
    if (getLink()->getTwinSynthDevice() != nullptr)
        getLink()->sendPaced (sequencerInterface.takeQueuedMessages());

    // The sequencer page uses the queue above: the pages go before the tab's own parts.
    deletePages();
    setLookAndFeel (nullptr);
}

void TwinSynthTab::buildPanels()
{
    const PanelContext context{ makePanelContext (&sequencerInterface, model.sequencerVoices), model.modelCode,
                                clockSyncBits };
    constexpr auto builtHidden = slotBit (PanelSlot::fx) | slotBit (PanelSlot::live) | slotBit (PanelSlot::sequencer)
        | slotBit (PanelSlot::preset) | slotBit (PanelSlot::settings);

    // The construction order of the pages; the third LFO follows the second.
    constexpr PanelSlot order[] = { PanelSlot::osc, PanelSlot::filter, PanelSlot::feg, PanelSlot::aeg,
                                    PanelSlot::meg, PanelSlot::lfo1, PanelSlot::lfo2, PanelSlot::lfo3,
                                    PanelSlot::mod, PanelSlot::keyboard, PanelSlot::depth, PanelSlot::joystick,
                                    PanelSlot::fx, PanelSlot::live, PanelSlot::sequencer, PanelSlot::preset,
                                    PanelSlot::settings };
    static_assert (std::size (order) == numPanelSlots, "every slot is built");

    for (auto slot : order)
    {
        const auto make = (*model.panels)[(size_t) slot].make;
        if (make == nullptr)
            continue;

        adoptPage ((int) slot, make (context), (builtHidden & slotBit (slot)) == 0);
    }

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

juce::Array<juce::Component*> TwinSynthTab::getComponents (Part part, int index) const
{
    auto& h = const_cast<TwinSynthHeader&> (header);
    auto one = [] (juce::Component* c) { return c != nullptr ? juce::Array<juce::Component*>{ c } : juce::Array<juce::Component*>{}; };

    switch (part)
    {
        case Part::panel: return one (getPanel ((PanelSlot) index));
        case Part::joystickCompanion:
        {
            auto* joystick = getPanel (PanelSlot::joystick);
            return one (joystick != nullptr ? joystick->getCompanion() : nullptr);
        }
        case Part::presetNumberLabel: return { &h.presetNumberLabel };
        case Part::presetName: return { &h.presetNameLabel, &h.presetNameButton };
        case Part::minusButton: return { &h.minusButton };
        case Part::plusButton: return { &h.plusButton };
        case Part::initButton: return { &h.initButton };
        case Part::randButton: return { &h.randButton };
        case Part::exitButton: return { &h.exitButton };
        case Part::saveButton: return { &h.saveButton };
        case Part::playButton: return { &h.playButton };
        case Part::recordButton: return { &h.recordButton };
        case Part::tempo: return { &h.tempoSlider, &h.tempoLabel };
        case Part::tapButton: return { &h.tapButton };
        case Part::linkedSeqSlider: return { &h.linkedSeqSlider };
        case Part::patchGain: return { &h.patchGainSlider, &h.patchGainLabel };
        case Part::volume: return { &h.volumeSlider, &h.volumeLabel };
        case Part::pageButton: return one (juce::isPositiveAndBelow (index, 6) ? h.pageButtons[(size_t) index] : nullptr);
        case Part::menuButton: return one (pageMenuButtons[index]);
        case Part::closePageButton: return one (closePageButton.get());
        case Part::mask: return one (masks[index]);
    }

    return {};
}

//==============================================================================
void TwinSynthTab::setSlotsVisible (juce::uint32 slots, bool visible)
{
    setPagesVisible (slots & ~companionBit, visible);

    if ((slots & companionBit) != 0)
        for (auto* companion : getComponents (Part::joystickCompanion))
            companion->setVisible (visible);
}

void TwinSynthTab::applyView (int slot, int view)
{
    if (slot < 0)
        return;

    if ((PanelSlot) slot == PanelSlot::sequencer)
    {
        if (auto* sequencer = sequencerInput())
            sequencer->setViewMode (view);
        return;
    }

    if (auto* panel = getPanel ((PanelSlot) slot))
    {
        panel->setView (view);
        panel->resized();
    }
}

void TwinSynthTab::showWidePage (int index)
{
    if (! juce::isPositiveAndBelow (index, 6))
        return;

    setSlotsVisible (model.pageArea, false);
    setSlotsVisible (model.widePages[(size_t) index].shows, true);

    if (index == 0)
        if (auto* preset = getPanel (PanelSlot::preset))
            preset->selectCurrentBank();
}

void TwinSynthTab::showCompactPage (int index)
{
    pageMenuShown = false;
    currentPage = index;
    resized();

    if (index == managerPage)
        if (auto* preset = getPanel (PanelSlot::preset))
            preset->selectCurrentBank();
}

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
    for (auto* button : pageMenuButtons)
        button->setVisible (true);

    constexpr juce::uint32 everyPanel = (1u << numPanelSlots) - 1u;
    setSlotsVisible (everyPanel | companionBit, false);

    if (! pageMenuShown && juce::isPositiveAndBelow (currentPage, numCompactPages))
    {
        const auto& page = compactPages[(size_t) currentPage];
        applyView (page.viewSlot, page.view);
        setSlotsVisible (page.shows, true);
    }

    closePageButton->setVisible (! pageMenuShown);
    for (auto* button : header.pageButtons)
        button->setVisible (false);

    auto layout = computeCompactLayout (model, getWidth(), getHeight(), bottomReserve());
    closePageButton->imageInset = layout.closeImageInset;
    closePageButton->repaint();
    applyLayout (layout);
}

void TwinSynthTab::resizedWide()
{
    for (auto* button : pageMenuButtons)
        button->setVisible (false);
    closePageButton->setVisible (false);
    if (auto* mask = masks[3])
        mask->setVisible (false);

    // The page area keeps whatever the page buttons (or a compact pass) left visible.
    setSlotsVisible (slotBit (PanelSlot::osc) | slotBit (PanelSlot::filter) | slotBit (PanelSlot::feg)
                         | slotBit (PanelSlot::aeg) | slotBit (PanelSlot::mod) | slotBit (PanelSlot::keyboard),
                     true);
    for (auto* button : header.pageButtons)
        button->setVisible (true);

    applyLayout (computeWideLayout (model, getWidth(), getHeight(), layoutService.sectionSpacing, bottomReserve()));
}

void TwinSynthTab::applyLayout (const FrameLayout& layout)
{
    // The measures go out before any child gets its bounds, so that every child's own layout
    // sees them.
    layoutService.sectionSpacing = layout.sectionSpacing;
    layoutService.sectionUnit = layout.sectionUnit;
    layoutService.sharedFont.setHeight (juce::jlimit (0.1f, 10000.0f, layout.labelFontHeight));
    header.setLabelFonts (layout.labelFontHeight, layout.nameLabelBorder);

    applyPlaces (layout.places, [this] (Part part, int index) { return getComponents (part, index); });

    lastLayout = layout;
}

void TwinSynthTab::paint (juce::Graphics& g)
{
    const int w = getWidth(), h = getHeight();
    const auto background = getLookAndFeel().findColour (WexenColourIds::family (0x19));

    if (layoutService.compactLayout)
    {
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
    // The tab hears the tempo bar's double clicks (as its mouse listener) and its own; the
    // position is the clicked component's.
    const auto p = e.getPosition();
    if (p.x >= 0 && p.y >= 0 && p.x < header.tempoSlider.getWidth() && p.y < header.tempoSlider.getHeight())
        header.tempoLabel.showEditor();
}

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

    if (isVisible())
        layoutService.updateLayout();
}

//==============================================================================
void TwinSynthTab::buttonClicked (juce::Button* button)
{
    if (handleHeaderButton (button))
        return;

    for (int i = 0; i < (int) header.pageButtons.size(); ++i)
        if (button == header.pageButtons[(size_t) i])
            return showWidePage (i);

    if (button == closePageButton.get())
        return showPageMenu();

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

void TwinSynthTab::sendMessage (const juce::MidiMessage& message)
{
    const juce::MidiMessage copy (message);
    sendMidiMessage (0, copy);
}

void TwinSynthTab::decodeNrpn (const juce::MidiRPNMessage& nrpn, int* out)
{
    if (out == nullptr)
        return;

    std::fill (out, out + 4, 0);

    const auto channel = juce::jlimit (1, 16, nrpn.channel);
    const auto parameter = juce::jlimit (0, 0x3fff, nrpn.parameterNumber);
    const auto value = juce::jlimit (0, nrpn.is14BitValue ? 0x3fff : 0x7f, nrpn.value);

    int n = 0;
    for (const auto metadata : juce::MidiRPNGenerator::generate (channel, parameter, value, nrpn.isNRPN, nrpn.is14BitValue))
    {
        if (n == 4)
            break;
        const auto message = metadata.getMessage();
        out[n++] = message.getRawDataSize() >= 3 ? message.getRawData()[2] : 0;
    }
}
