#pragma once

#include "TrumilFamilySynthPage.h"
#include "ui/widgets/TrumilBoxSlider.h"
#include "ui/widgets/TrumilCircleLabel.h"
#include "ui/widgets/TrumilRoundRectangleMask.h"
#include "ui/widgets/WexenEnvelopeGraph.h"

#include <array>

namespace TrumilFamily
{
/** What one envelope page of one model is. */
struct EnvelopePageData
{
    const char* title;
    int senderCode;
    /** Attack, decay, sustain and release; the instrument also reaches them as 84 to 87. */
    std::array<int, 4> stageControllers;
    /** The depth's controller, sent as depth + 63; -1 where the page has no depth control. */
    int depthController;
    juce::uint32 lineColour, fillColour;
    /** The release ends on the bottom edge also when the graph is upside down. */
    bool releaseToBottom;
    /** The line written when the maker's SysEx reaches the page; null: ignored without a word. */
    const char* sysExLine;
    /** The compact arrangement's unit is the height over this. */
    float compactUnits;
};

namespace EnvelopePages
{
extern const EnvelopePageData trumilAeg, trumilFeg, trumilMeg;
extern const EnvelopePageData ws2Aeg, ws2Feg, ws2Meg;
} // namespace EnvelopePages
} // namespace TrumilFamily

/** The amp, filter and modulation envelope pages of the Trumil and WS2 tabs: ATTACK, DECAY,
    SUSTAIN and RELEASE boxes under the envelope graph they drive, and the DEPTH, as a box in the
    normal arrangement and as a centred bar in the compact one (the two always hold one value, and
    an edit of either goes out once). Every control is bound both ways in the page's binding. The
    graph is drawn upside down while the depth is below 0. */
class TrumilFamilyEnvelopePage : public TrumilFamilySynthPage
{
public:
    TrumilFamilyEnvelopePage (const TrumilFamily::PageContext& context, const TrumilFamily::EnvelopePageData& data);
    ~TrumilFamilyEnvelopePage() override;

    void resized() override;
    void handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes) override;

    bool hasDepth() const noexcept { return data.depthController >= 0; }

    const TrumilFamily::EnvelopePageData& getData() const noexcept { return data; }

private:
    // The controls are named by their nodes or roles (ControlName), as the tests find them.
    const TrumilFamily::EnvelopePageData& data;
    TrumilCircleLabel titleLabel;
    TrumilBoxSlider attackSlider, decaySlider, sustainSlider, releaseSlider, depthSlider;
    juce::Slider depthBar{ juce::Slider::LinearBar, juce::Slider::NoTextBox };
    juce::Label depthBarLabel;
    WexenEnvelopeGraph envelopeGraph;
    TrumilRoundRectangleMask mask;

    std::array<TrumilBoxSlider*, 4> stageBoxes() noexcept { return { &attackSlider, &decaySlider, &sustainSlider, &releaseSlider }; }
    void bindControls();
    void followDepthSign (bool negative);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TrumilFamilyEnvelopePage)
};

using TrumilAegSection = TrumilFamily::PageOf<TrumilFamilyEnvelopePage, TrumilFamily::EnvelopePages::trumilAeg>;
using TrumilFegSection = TrumilFamily::PageOf<TrumilFamilyEnvelopePage, TrumilFamily::EnvelopePages::trumilFeg>;
using TrumilMegSection = TrumilFamily::PageOf<TrumilFamilyEnvelopePage, TrumilFamily::EnvelopePages::trumilMeg>;
using WexenSynth2AegSection = TrumilFamily::PageOf<TrumilFamilyEnvelopePage, TrumilFamily::EnvelopePages::ws2Aeg>;
using WexenSynth2FegSection = TrumilFamily::PageOf<TrumilFamilyEnvelopePage, TrumilFamily::EnvelopePages::ws2Feg>;
using WexenSynth2MegSection = TrumilFamily::PageOf<TrumilFamilyEnvelopePage, TrumilFamily::EnvelopePages::ws2Meg>;
