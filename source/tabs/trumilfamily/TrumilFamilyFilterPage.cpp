/*
 * Shows three 0..127 boxes (cutoff, resonance, morph) below a graph that works from those same
 * boxes. A user's edit arrives in sliderValueChanged and leaves as a controller. An incoming
 * controller is written to its box without notification, so it is not sent back, and the graph is
 * then refreshed by hand. The model row supplies the sender code, the graph's owner kind, its
 * colours and an optional second controller number for the cutoff.
 */
#include "TrumilFamilyFilterPage.h"

using namespace TrumilFamily;

namespace
{
constexpr juce::uint32 frameColour = 0xff474747;
}

TrumilFamilyFilterPage::TrumilFamilyFilterPage (const PageContext& context, const FilterPageModel& pageModel)
    : TrumilFamilySynthPage (context, pageModel.senderCode),
      model (pageModel),
      filterGraph (pageModel.graphOwnerKind, context.tab)
{
    setUpBox (cutoffSlider, "CUTOFF", 0, 127, *this);
    setUpBox (resonanceSlider, "RESO", 0, 127, *this);
    setUpBox (morphSlider, "MORPH", 0, 127, *this);

    // Above the boxes: the graph's lower margin overlaps their top.
    addShown (filterGraph);
    filterGraph.setCutoffSlider (&cutoffSlider);
    filterGraph.setResonanceSlider (&resonanceSlider);
    filterGraph.setMorphSlider (&morphSlider);
    filterGraph.setAreaColour (juce::Colour (backgroundColour));
    filterGraph.setGridColour (juce::Colour (frameColour));
    filterGraph.setLineColours (juce::Colour (model.lineColour), juce::Colour (model.fillColour));
    filterGraph.updatePath();

    addMask (mask);
}

void TrumilFamilyFilterPage::resized()
{
    const int w = getWidth(), h = getHeight();
    const bool compact = isCompact();
    // The compact layout counts twelve units and starts the boxes at the eighth, the other counts
    // eight and starts them at the fourth. With h = 480 that is top 40 and boxTop 320 when
    // compact, and top 60 and boxTop 240 otherwise.
    const float unit = (float) h / (compact ? 12.0f : 8.0f);
    const int top = nint (unit), boxTop = nint (unit * (compact ? 8.0f : 4.0f));

    // The plot spans top to boxTop; the graph's own 20-pixel margins lie around it.
    const int graphWidth = juce::jmax (0, (int) ((float) w - 2.0f * panelMargin()));
    filterGraph.setBounds ((w - graphWidth) / 2, top - 20, graphWidth, juce::jmax (boxTop - top, 0) + 40);

    // Neighbouring boxes share these rounded edges, so no gap opens between them: w = 100 gives
    // edges 33 and 67 and widths 33, 34 and 33.
    const int c1 = nint ((float) w / 3.0f), c2 = nint (2.0f * (float) w / 3.0f);
    const int boxHeight = juce::jmax (0, h - boxTop);
    cutoffSlider.setBounds (0, boxTop, c1, boxHeight);
    resonanceSlider.setBounds (c1, boxTop, juce::jmax (0, c2 - c1), boxHeight);
    morphSlider.setBounds (c2, boxTop, juce::jmax (0, w - c2), boxHeight);
    mask.setBounds (getLocalBounds());
}

void TrumilFamilyFilterPage::sliderValueChanged (juce::Slider* slider)
{
    int controller = -1;
    if (slider == &morphSlider)
        controller = Cc::morph;
    else if (slider == &cutoffSlider)
        controller = Cc::cutoff;
    else if (slider == &resonanceSlider)
        controller = Cc::resonance;

    if (controller >= 0)
        sendController (controller, (int) slider->getValue());
}

void TrumilFamilyFilterPage::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    const auto cc = controlChangeOf (message);
    if (! cc)
        return;

    const int number = cc->controller, value = cc->value;
    TrumilBoxSlider* box = nullptr;
    // The alias only works inwards: it moves the cutoff box, while an edit of that box goes out as
    // Cc::cutoff. A negative alias means there is none.
    if (number == Cc::morph)
        box = &morphSlider;
    else if (number == Cc::cutoff || (model.cutoffAlias >= 0 && number == model.cutoffAlias))
        box = &cutoffSlider;
    else if (number == Cc::resonance)
        box = &resonanceSlider;

    if (box != nullptr && box->setValueAndText (value, juce::dontSendNotification))
        filterGraph.refreshFromSliders();
}
