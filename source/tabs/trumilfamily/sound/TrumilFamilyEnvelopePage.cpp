/*
 * Runs one envelope page from a constant data record that supplies the controllers, colours and
 * layout unit. The constructor sets up the boxes, gives them to the graph and then binds them, so
 * that user edits and incoming controllers go through the same binding. Incoming controllers pass
 * through the binding first and the graph is recomputed afterwards, since it draws from the
 * sliders. Depth is optional: where its controller is negative, the depth controls are neither set
 * up, bound nor laid out. The sign of the depth decides whether the graph is drawn upside down.
 */
#include "TrumilFamilyEnvelopePage.h"

#include <iostream>

namespace TrumilFamily::EnvelopePages
{
namespace
{
// Colours are ARGB. The fills repeat the line colour with an alpha of 0x30, 48 of 255 or about 19
// percent, so the grid stays visible through them.
constexpr juce::uint32 trumilLine = 0xfff47b20, trumilFill = 0x30f47b20;
constexpr juce::uint32 ws2Line = 0xff1b8ccc, ws2Fill = 0x301b8ccc;
// The WS2's filter and modulation envelopes are drawn as the curve alone.
constexpr juce::uint32 noFill = 0x00000000;
} // namespace

// The four stage controllers must stand in the order attack, decay, sustain, release, because
// bindControls pairs them with the boxes by position. The amp envelopes are the ones whose release
// ends at the bottom and which log nothing for SysEx.
const EnvelopePageData trumilAeg{ .title = "AMP",
                                  .senderCode = Sender::aeg,
                                  .stageControllers = { 26, 27, 28, 29 },
                                  .depthController = 51,
                                  .lineColour = trumilLine,
                                  .fillColour = trumilFill,
                                  .releaseToBottom = true,
                                  .sysExLine = nullptr,
                                  .compactUnits = 12.0f };
const EnvelopePageData trumilFeg{ .title = "FILT",
                                  .senderCode = Sender::feg,
                                  .stageControllers = { 22, 23, 24, 25 },
                                  .depthController = 32,
                                  .lineColour = trumilLine,
                                  .fillColour = trumilFill,
                                  .releaseToBottom = false,
                                  .sysExLine = "[WexenSynthFegSection] Got Sysex.",
                                  .compactUnits = 12.0f };
const EnvelopePageData trumilMeg{ .title = "MOD",
                                  .senderCode = Sender::meg,
                                  .stageControllers = { 43, 44, 45, 46 },
                                  .depthController = 49,
                                  .lineColour = trumilLine,
                                  .fillColour = trumilFill,
                                  .releaseToBottom = false,
                                  .sysExLine = "[WexenSynthMegSection] Got Sysex.",
                                  .compactUnits = 12.0f };
// Same controllers and layout as the Trumil's amp envelope; just the two colours differ.
const EnvelopePageData ws2Aeg{ .title = "AMP",
                               .senderCode = Sender::aeg,
                               .stageControllers = { 26, 27, 28, 29 },
                               .depthController = 51,
                               .lineColour = ws2Line,
                               .fillColour = ws2Fill,
                               .releaseToBottom = true,
                               .sysExLine = nullptr,
                               .compactUnits = 12.0f };
const EnvelopePageData ws2Feg{ .title = "FILT",
                               .senderCode = Sender::feg,
                               .stageControllers = { 22, 23, 24, 25 },
                               .depthController = 32,
                               .lineColour = ws2Line,
                               .fillColour = noFill,
                               .releaseToBottom = false,
                               .sysExLine = "[WexenSynthFegSection] Got Sysex.",
                               .compactUnits = 12.0f };
// The WS2's modulation envelope has no depth of its own: its CC 49 is the modulation page's
// MOD-EG depth, which only redraws this graph.
const EnvelopePageData ws2Meg{ .title = "MOD",
                               .senderCode = Sender::meg,
                               .stageControllers = { 43, 44, 45, 46 },
                               .depthController = -1,
                               .lineColour = ws2Line,
                               .fillColour = noFill,
                               .releaseToBottom = false,
                               .sysExLine = "[WexenSynthMegSection] Got Sysex.",
                               .compactUnits = 10.0f };
} // namespace TrumilFamily::EnvelopePages

namespace
{
// The shared numbers follow the stage order, so sustain, at index 2, is 86.
constexpr int firstSharedStage = 84;
// Symmetrical around 0: a depth of -63 is controller value 0, 0 is 63 and +63 is 126.
constexpr int depthRange = 63;
// Node names in the order of stageBoxes and of the data's stageControllers; all three are walked
// with one index.
constexpr const char* stageNodes[] = { "Attack", "Decay", "Sustain", "Release" };
} // namespace

// The page keeps a reference to the data, not a copy, so the record has to outlive it. The records
// above do, being globals.
TrumilFamilyEnvelopePage::TrumilFamilyEnvelopePage (const TrumilFamily::PageContext& context,
                                                    const TrumilFamily::EnvelopePageData& pageData)
    : TrumilFamilySynthPage (context, pageData.senderCode),
      data (pageData),
      titleLabel (pageData.title)
{
    const char* captions[] = { "ATTACK", "DECAY", "SUSTAIN", "RELEASE" };
    for (size_t i = 0; i < 4; ++i)
        setUpBox (*stageBoxes()[i], captions[i], 0, 127);

    // Box and bar are both made here, whatever the layout; resized decides which of them is
    // visible.
    if (hasDepth())
    {
        setUpBox (depthSlider, "DEPTH", -depthRange, depthRange);

        addHidden (depthBar);
        depthBar.setRange (-depthRange, depthRange, 1.0);
        depthBar.setValue (0.0, juce::dontSendNotification);
        // The look-and-feel draws a bar of this ID from its centre.
        depthBar.setComponentID ("MID");

        addHidden (depthBarLabel);
        depthBarLabel.setText ("DEPTH", juce::dontSendNotification);
        depthBarLabel.setFont (juce::Font (8.0f));
        depthBarLabel.setJustificationType (juce::Justification::centred);
        depthBarLabel.setEditable (false, false, false);
        depthBarLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
        depthBarLabel.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
        // The label lies exactly over the bar, so without this it would catch the mouse and the
        // bar could not be dragged.
        depthBarLabel.setInterceptsMouseClicks (false, false);
    }

    addShown (envelopeGraph);
    // The graph holds pointers to these sliders. They are declared before it in the class, so it
    // is destroyed first and never outlives them.
    envelopeGraph.setAttackSlider (&attackSlider);
    envelopeGraph.setDecaySlider (&decaySlider);
    envelopeGraph.setSustainSlider (&sustainSlider);
    envelopeGraph.setReleaseSlider (&releaseSlider);
    envelopeGraph.setAreaColour (juce::Colour (backgroundColour));
    envelopeGraph.setGridColour (juce::Colour (0xff474747));
    envelopeGraph.setLineColours (juce::Colour (data.lineColour), juce::Colour (data.fillColour));
    envelopeGraph.setReleaseToBottom (data.releaseToBottom);
    // A new graph is upside down; a depth of 0 draws it upright.
    followDepthSign (false);

    addShown (titleLabel);
    addMask (mask);

    bindControls();

    ControlName::give (titleLabel, "Title");
    // The bar edits the box's node; it is known apart from the box.
    ControlName::give (depthBar, "DepthBar");
    ControlName::give (depthBarLabel, "DepthBarLabel");
    ControlName::give (envelopeGraph, "EnvelopeGraph");
    ControlName::give (mask, "Mask");
}

TrumilFamilyEnvelopePage::~TrumilFamilyEnvelopePage() = default;

// Gives each stage a node with its own controller and ties the matching box to it. Boxes must
// already be set up, which is why the constructor calls this late.
void TrumilFamilyEnvelopePage::bindControls()
{
    // The instrument also reports the four stages of whichever envelope as 84 to 87.
    const auto boxes = stageBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
    {
        binding.add ({ stageNodes[i], ControlBinding::Target::controller, data.stageControllers[i] });
        // On the amp page, for instance, decay follows both controller 27 and controller 85.
        binding.addAlias (stageNodes[i], firstSharedStage + (int) i);
        binding.attach (*boxes[i], stageNodes[i], showsValue (*boxes[i]));
    }

    // Without a depth there is no change handler either, so the graph stays upright as the
    // constructor left it.
    if (! hasDepth())
        return;

    // The box and the compact layout's bar show one depth; either sends it, once.
    binding.add ({ "Depth", ControlBinding::Target::controller, data.depthController }, centred());
    binding.attach (depthSlider, "Depth", showsValue (depthSlider));
    // Attached to the same node as the box, so the hidden one of the two is kept current and a
    // change of layout shows the right value.
    binding.attach (depthBar, "Depth");
    // The value arrives as a signed depth: controller value 40 is 40 - 63 = -23 and turns the
    // graph over, while 63 is 0 and leaves it upright.
    binding.onChange = [this] (const juce::String& node, int value, bool) {
        if (node == "Depth")
            followDepthSign (value < 0);
    };
}

// Acts just when the sign changes: going from -5 to -20 does nothing here. The path has to be
// rebuilt before the repaint, or the old shape would be painted again.
void TrumilFamilyEnvelopePage::followDepthSign (bool negative)
{
    if (envelopeGraph.isInverted() == negative)
        return;
    envelopeGraph.setInverted (negative);
    envelopeGraph.updatePath();
    envelopeGraph.repaint();
}

// SysEx is at most logged and never reaches the binding; other messages count just when they are
// controller changes.
void TrumilFamilyEnvelopePage::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    if (message.isSysEx())
    {
        // JUCE leaves out the leading 0xf0, so the three-byte manufacturer ID starts at index 0.
        // The size is tested first to keep short messages from being read past their end.
        const auto* data6 = message.getSysExData();
        const bool maker = message.getSysExDataSize() >= 3 && data6[0] == 0x00 && data6[1] == 0x21 && data6[2] == 0x07;
        if (maker && data.sysExLine != nullptr)
            std::cerr << data.sysExLine << std::endl;
        return;
    }

    if (! controlChangeOf (message))
        return;

    binding.receive (message);
    // Whatever the controller, the graph is drawn again.
    envelopeGraph.updatePath();
    envelopeGraph.repaint();
}

void TrumilFamilyEnvelopePage::resized()
{
    const int w = getWidth(), h = getHeight();
    const bool compact = isCompact();
    // All vertical positions are multiples of this unit. At a height of 240, the compact layout
    // with 12 units has a unit of 20: boxes from 120 to 200, depth bar from 200 to 240. With 10
    // units the boxes reach the bottom and no room is left for a bar. The normal layout has a unit
    // of 30, with boxes from 120 to 240.
    const float u = compact ? (float) h / data.compactUnits : (float) h / 8.0f;
    const int a1 = nint (u);
    // The graph's band ends where the boxes begin.
    const int boxTop = nint ((compact ? 6.0f : 4.0f) * u);

    if (compact)
    {
        const int boxBottom = nint (10.0f * u);
        for (int i = 0; i < 4; ++i)
            stageBoxes()[(size_t) i]->setBounds (column (i, 4, boxTop, boxBottom));
        if (hasDepth())
        {
            depthSlider.setVisible (false);
            depthBar.setVisible (true);
            depthBarLabel.setVisible (true);
            depthBar.setBounds (span (0, boxBottom, w, h));
            depthBarLabel.setBounds (depthBar.getBounds());
            // The caption scales with the boxes, not with the bar: boxes 80 pixels high give a
            // font height of 12.
            depthBarLabel.setFont (juce::Font (0.15f * (float) (boxBottom - boxTop)));
        }
    }
    else
    {
        // Without a depth the four stages share the full width instead of leaving a fifth column
        // empty.
        const int columns = hasDepth() ? 5 : 4;
        for (int i = 0; i < 4; ++i)
            stageBoxes()[(size_t) i]->setBounds (column (i, columns, boxTop, h));
        if (hasDepth())
        {
            depthSlider.setVisible (true);
            depthBar.setVisible (false);
            depthBarLabel.setVisible (false);
            depthSlider.setBounds (column (4, 5, boxTop, h));
        }
    }

    // At a height of 240 in the normal layout the title is a 45-pixel square whose left edge is 60
    // pixels from the right border, so it ends 15 pixels short of it.
    const int side = nint (1.5f * u);
    titleLabel.setBounds (w - 2 * a1, nint (0.5f * u), side, side);

    // The graph reaches 20 pixels beyond its band above and below: a band from 30 to 120 gives
    // bounds from 10 to 140, overlapping the boxes. The limits at 0 keep a very small page from
    // producing negative sizes.
    const int graphWidth = juce::jmax (0, nint ((float) w - 2.0f * panelMargin()));
    envelopeGraph.setBounds ((w - graphWidth) / 2, a1 - 20, graphWidth, juce::jmax (boxTop - a1, 0) + 40);

    mask.setBounds (getLocalBounds());
}
