#pragma once

#include "TwinSynthPanel.h"
#include "tabs/frame/ControlBinding.h"
#include "ui/tkx/WaveformPreviewSlider.h"
#include "ui/tkx/ZarnelLedButton.h"
#include "ui/tkx/ZarnelRotarySlider.h"
#include "ui/tkx/ZarnelRotaryTextSlider.h"

#include <array>

class DeviceTabLink;

/** One LFO of the Zarnel8, Ostral8 or Ostral5: wave shape, rate, depth and trigger mode, each a
    Control Change. The rate knob has 256 positions: the lower half is synchronised to the clock
    (position p sends 127 - p), the upper half runs free (p sends p - 128), so crossing the middle
    also switches the LFO's clock synchronisation, which goes out first.

    Where the synchronisation lives is the model's: the Zarnel8 gives each LFO a controller of its
    own (127 on, 0 off); the Ostral8 and Ostral5 keep one bit per LFO in a set the tab holds and
    send the whole set as Control Change 52. Either way the panel remembers the state last sent
    or last reported, so that a knob move sends the synchronisation exactly when it changes what
    the instrument holds.

    Every control is bound both ways through the panel's ControlBinding; the rate knob, which
    edits the rate and the synchronisation together, edits both nodes itself.

    Everything else that differs between the models and their LFOs is a Descriptor. */
class TwinSynthLfoPanel : public TwinSynthPanel
{
public:
    /** A run of rate positions whose texts are names (one name per perName positions, counted up
        from first or down from last and held at the last name), or, without names, the free rate
        p - 128 as a number. */
    struct RateRegion
    {
        int first, last;
        const char* caption;
        const char* const* names;
        int numNames;
        int perName;
        bool countDown;
    };

    enum class ShapeControl
    {
        zarnel, // the Zarnel wave control with the morphing shape, caption "Shape" beside it
        ostral8, // the Ostral wave control with the seven shapes and their names
        ostral5
    };

    struct Descriptor
    {
        const char* title;
        int senderCode;
        int shapeCc, rateCc, depthCc, modeCc;
        /** The synchronisation controller, and the LFO's bit in the tab's shared set (-1: the
            controller is the LFO's own and carries 127 or 0). */
        int syncCc;
        int syncBit;
        int syncSenderCode;
        int depthMaximum;
        ShapeControl shape;
        /** The trigger modes as three LED buttons (values 0, 64, 127) instead of a selector
            (values 0, 42, 84). */
        bool modeButtons;
        const RateRegion* rateRegions;
        int numRateRegions;
        /** From this firmware on the regions below replace the texts they cover (null: no gate). */
        const char* relabelVersion;
        const RateRegion* relabelRegions;
        int numRelabelRegions;
        /** Rows of the wide grid (12 or 6); 0 selects the proportional wide layout. */
        int wideRows;
        int compactTitleColumns;
    };

    /** The LFO panels of the three tabs. */
    static const Descriptor zarnelLfo1, zarnelLfo2, ostralLfo1, ostralLfo2, ostralLfo3, ostral5Lfo1, ostral5Lfo2;

    /** clockSyncBits is the tab's shared set (unused by a LFO with its own controller). */
    TwinSynthLfoPanel (const Descriptor& descriptor, DeviceTabLink& link, juce::uint32& clockSyncBits);
    ~TwinSynthLfoPanel() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;
    void setVersion (const juce::String& version) override;

    /** The text of a rate position in the given regions (empty outside them). */
    static juce::String rateText (const RateRegion* regions, int numRegions, int position);
    /** The caption of the region holding the position. */
    static juce::String rateCaption (const RateRegion* regions, int numRegions, int position);
    /** The rate controller's value for a knob position, and the position of a reported value. */
    static int rateValue (int position) noexcept { return position < 128 ? 127 - position : position - 128; }
    static int ratePosition (int value, bool synced) noexcept { return synced ? 127 - value : value + 128; }

    /** The synchronisation the instrument holds: last sent with the rate, or last reported. */
    bool isSynced() const { return binding.valueOf (syncNode) != 0; }
    const Descriptor& getDescriptor() const noexcept { return descriptor; }

private:
    const Descriptor& descriptor;
    std::unique_ptr<WaveformPreviewSlider> shapeSlider;
    ZarnelRotaryTextSlider rateSlider;
    ZarnelRotarySlider depthSlider;
    /** "Retrig", "Free", "Sngl" on the Zarnel8. */
    std::array<std::unique_ptr<ZarnelLedButton>, 3> modeButtons;
    /** "Retrig", "Free", "Single" on the Ostral8 and Ostral5. */
    std::unique_ptr<juce::ComboBox> modeBox;
    juce::Label titleLabel;

    static constexpr const char* syncNode = "Sync";

    void bindControls();
    /** The tab's shared set with this LFO's bit set or cleared. */
    juce::uint32 syncBitsWith (bool synced) const noexcept;
    void nodeChanged (const juce::String& node, int value, bool fromInstrument);
    void setShape (int value);
    void setRatePosition (int position);
    void rateMoved (int position);
    void resizedCompact();
    void resizedWide();

    DeviceTabLink& link;
    juce::uint32& clockSyncBits;
    ControlBinding binding;
    /** The rate last reported, for placing the knob again when the synchronisation changes; 0
        until the first report. */
    int lastRateValue = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TwinSynthLfoPanel)
};

/** A model's LFO panel: the shared panel bound to one descriptor. */
template <const TwinSynthLfoPanel::Descriptor& lfo>
class TwinSynthLfo : public TwinSynthLfoPanel
{
public:
    TwinSynthLfo (DeviceTabLink& tabLink, int deviceIndex, juce::uint32& syncBits)
        : TwinSynthLfoPanel (lfo, tabLink, syncBits)
    {
        juce::ignoreUnused (deviceIndex);
    }
};

using ZarnelLfo1Section = TwinSynthLfo<TwinSynthLfoPanel::zarnelLfo1>;
using ZarnelLfo2Section = TwinSynthLfo<TwinSynthLfoPanel::zarnelLfo2>;
using OstralLfo1Section = TwinSynthLfo<TwinSynthLfoPanel::ostralLfo1>;
using OstralLfo2Section = TwinSynthLfo<TwinSynthLfoPanel::ostralLfo2>;
using OstralLfo3Section = TwinSynthLfo<TwinSynthLfoPanel::ostralLfo3>;
using Ostral5Lfo1Section = TwinSynthLfo<TwinSynthLfoPanel::ostral5Lfo1>;
using Ostral5Lfo2Section = TwinSynthLfo<TwinSynthLfoPanel::ostral5Lfo2>;
