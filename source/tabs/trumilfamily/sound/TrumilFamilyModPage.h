#pragma once

#include "TrumilFamilySynthPage.h"
#include "tabs/frame/TimedMessageLabel.h"
#include "ui/widgets/TrumilBoxSlider.h"
#include "ui/widgets/TrumilRoundRectangleMask.h"
#include "ui/widgets/TrumilTextSlider.h"

#include <array>

namespace TrumilFamily
{
/** One destination of the modulation matrix, in display order. */
struct ModDestination
{
    const char* name;
    /** What the instrument calls it (the value of the slot's destination controller). */
    int number;
    /** Bit k set: not offered for source k (editable sources) or in slot k (fixed sources). */
    juce::uint8 notOffered;
};

/** What the modulation page of one model is. */
struct ModPageData
{
    Rows<ModDestination> destinations;
    /** The destination number that stands for none ("-"). */
    int noDestination;
    /** A slot's destination box shows this and its number (from 1) while nothing is selected. */
    const char* slotLabelPrefix;
    /** Each slot's source is chosen on the page (and the destinations offered follow the
        source the instrument reports); else slot k's source is source k for good. */
    bool editableSources;
    /** A click on an overlay toggles it and sends the new state, on channel 1 without an
        instrument; else it sends the slot's present state, and nothing without an instrument. */
    bool overlayToggles;
};

namespace ModPages
{
extern const ModPageData trumil, ws2;
} // namespace ModPages
} // namespace TrumilFamily

/** The modulation matrix page of the Trumil and WS2 tabs: eight slots, each a destination box
    above a depth box above its source, under an overlay that veils a muted slot, and the eight
    sources' own depths in the DEPTHS view.

    Every choice is one Control Change (source 101 + slot, destination 109 + slot, depth 88 +
    slot, the sources' depths on their own controllers); a slot's on or off state is one NRPN
    (32, 0) of value slot * 128 + state carrying the instrument's channel. What the page shows of
    a slot is what the instrument reports: a source report fills the destination box with the
    destinations that source may drive. The depths are bound both ways in the page's binding
    (a slot's once it has a source); the source and destination choices depend on each other and
    on what the instrument reports, and are the page's own. The instrument's NRPNs come assembled
    by the tab's router: a slot's state (NRPN 32, 0) sets its overlay, and the instrument's
    verdict on an assignment (NRPN 32, 1) shows over the page for 2000 ms after the latest one. */
class TrumilFamilyModPage : public TrumilFamilySynthPage,
                            public TrumilFamilyPage::ModulationViews,
                            private juce::Button::Listener,
                            private juce::ComboBox::Listener
{
public:
    TrumilFamilyModPage (const TrumilFamily::PageContext& context, const TrumilFamily::ModPageData& data);
    ~TrumilFamilyModPage() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void handleIncomingNrpn (const juce::MidiRPNMessage& nrpn) override;

    void showAssignControls (bool assign) override;
    void setMuteMode (bool mute) override;
    void switchSlotOverlaysOn() override;

    static constexpr int numSlots = 8;
    static constexpr int firstSource = 101, firstDestination = 109, firstDepth = 88;
    static constexpr int noSource = 127, clearDestination = 127;
    static constexpr int slotStateNrpn = 32 << 7, errorNrpn = (32 << 7) | 1;
    static constexpr std::array<int, numSlots> sourceDepthControllers{ 37, 48, 49, 63, 62, 96, 66, 65 };
    static const char* const sourceNames[numSlots];

    /** Fills the slot's destination box with what its source may drive (nothing selected), or
        empties and disables it without a source. */
    void updateDestinationList (bool hasSource, int slot);
    /** The row of a destination number; -1 for none. */
    int rowOf (int destinationNumber) const noexcept;
    bool isOffered (int row, int slot) const noexcept;
    bool hasSource (int slot) const noexcept;

    /** MUTE shows: the slots' buttons mute them. */
    bool showsMuteMode() const noexcept { return muteMode; }
    /** DEPTHS shows: the source depths in place of the slots. */
    bool showsSourceDepths() const noexcept { return depthsMode; }

private:
    // The controls are named by their nodes or roles (ControlName), as the tests find them.
    const TrumilFamily::ModPageData& data;
    TimedMessageLabel errorLabel{ "MOD ERROR" };
    std::array<juce::ComboBox, numSlots> destinationCombos, sourceCombos;
    std::array<TrumilTextSlider, numSlots> sourceLabels;
    std::array<TrumilBoxSlider, numSlots> depthSliders, sourceDepthSliders;
    std::array<juce::TextButton, numSlots> slotButtons;
    TrumilRoundRectangleMask topMask, bottomMask;
    bool muteMode = false;
    bool depthsMode = false;

    void buildSlot (int slot);
    void bindDepths();
    juce::Component& sourceControl (int slot) noexcept;
    void selectDestination (int slot, int destinationNumber);
    void showDepth (int slot, int value);
    void showError (int code);
    int overlayChannel() const;

    void buttonClicked (juce::Button*) override;
    void comboBoxChanged (juce::ComboBox*) override;

    /** The destination and depth the instrument last reported of each slot (-1: none yet): a
        patch's dump reports them before the slot's source, whose report applies them again. */
    std::array<int, numSlots> reportedDestination, reportedDepth;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilFamilyModPage)
};

using TrumilModSection = TrumilFamily::PageOf<TrumilFamilyModPage, TrumilFamily::ModPages::trumil>;
using WexenSynth2ModSection = TrumilFamily::PageOf<TrumilFamilyModPage, TrumilFamily::ModPages::ws2>;
