#include "ui/widgets/ControlWidgetGallery.h"

#include "ui/shell/lookandfeel/FamilyPalettes.h"

namespace korvane::test
{
namespace
{
const juce::StringArray waveNames{ "SINE", "TRI", "SAW", "SQR", "PLS", "NOIS" };
} // namespace

ControlWidgetGallery::Set::Set (GraphColours colours, RowGraphSection& live)
    : steps (&live)
{
    auto value = [] (juce::Slider& s, double minimum, double maximum, double v) {
        s.setRange (minimum, maximum, 1.0);
        s.setValue (v, juce::dontSendNotification);
    };

    int index = 0;
    for (ValueBox* box : { (ValueBox*) &wexenBox, (ValueBox*) &wexenBoxValueOnly, (ValueBox*) &trumilBox,
                           (ValueBox*) &trumilBoxLarge, (ValueBox*) &trumilBoxValueOnly })
    {
        box->setRange (0.0, 127.0, 1.0);
        box->setValueAndText (20.0 + 25.0 * index++, juce::dontSendNotification);
        box->setCaption ("CUTOFF");
        addAndMakeVisible (*box);
    }
    wexenBoxValueOnly.setValueOnly (true);
    trumilBoxValueOnly.setValueOnly (true);
    trumilBoxLarge.setLargeText();

    for (TextListSlider* text : { (TextListSlider*) &wexenText, (TextListSlider*) &trumilText,
                                  (TextListSlider*) &trumilTextValueOnly, (TextListSlider*) &oscillatorWave,
                                  (TextListSlider*) &lfoWave, (TextListSlider*) &ws2Wave })
    {
        text->setValueNames (waveNames);
        text->setRange (0.0, 127.0, 1.0);
        text->setCaption ("WAVE");
        addAndMakeVisible (*text);
    }
    wexenText.setValueAndText (2.0);
    trumilText.setValueAndText (3.0, juce::dontSendNotification);
    trumilTextValueOnly.setValueAndText (1.0, juce::dontSendNotification);
    trumilTextValueOnly.setValueOnly (true);
    oscillatorWave.setValueAndText (40.0, juce::dontSendNotification);
    lfoWave.setValueAndText (90.0, juce::dontSendNotification);
    ws2Wave.setValueAndText (12.0, juce::dontSendNotification);
    oscillatorWave.setCaption ("OSC 1");
    lfoWave.setCaption ("LFO");
    ws2Wave.setCaption ("OSC 2");

    wexenDetune.setRange (0.0, 127.0, 1.0);
    wexenDetune.setValueAndText (84.0);
    trumilDetune.setValueAndText (31.0, juce::dontSendNotification);
    addAndMakeVisible (wexenDetune);
    addAndMakeVisible (trumilDetune);

    value (attack, 0, 127, 50);
    value (decay, 0, 127, 80);
    value (sustain, 0, 127, 90);
    value (release, 0, 127, 70);
    value (hold, 0, 127, 30);
    value (pan, -63, 63, 20);
    value (level, 0, 127, 90);
    value (cutoff, 0, 127, 70);
    value (resonance, 0, 127, 100);
    value (morph, 0, 127, 30);

    envelope.setAttackSlider (&attack);
    envelope.setDecaySlider (&decay);
    envelope.setSustainSlider (&sustain);
    envelope.setReleaseSlider (&release);
    envelope.setInverted (false);
    ahd.setAttackSlider (&attack);
    ahd.setHoldSlider (&hold);
    ahd.setDecaySlider (&decay);
    filter.setCutoffSlider (&cutoff);
    filter.setResonanceSlider (&resonance);
    filter.setMorphSlider (&morph);
    pad.setXSlider (&pan);
    pad.setYSlider (&level);

    const juce::Colour area (colours.area), grid (colours.grid), line (colours.line), fill (colours.fill);
    envelope.setAreaColour (area);
    envelope.setGridColour (grid);
    envelope.setLineColours (line, fill);
    ahd.setAreaColour (area);
    ahd.setGridColour (grid);
    ahd.setLineColours (line, fill);
    filter.setAreaColour (area);
    filter.setGridColour (grid);
    filter.setLineColours (line, fill);
    filter.refreshFromSliders();
    pad.setAreaColour (area);
    pad.setGridColour (grid);
    pad.setLineColours (line, fill);

    for (juce::Component* c : { (juce::Component*) &envelope, (juce::Component*) &ahd, (juce::Component*) &filter,
                                (juce::Component*) &pad, (juce::Component*) &steps })
        addAndMakeVisible (c);

    steps.setNumSteps (32);
    steps.setLoopEnd (32);
    for (int step = 0; step < 32; ++step)
        steps.setStepValue (step, 64 + (int) (50.0 * std::sin (step * 0.45)));
}

void ControlWidgetGallery::Set::resized()
{
    const int unit = 84, gap = 6;
    auto at = [&] (int column, int row, int columns = 1, int rows = 1) {
        return juce::Rectangle<int> (gap + column * (unit + gap), gap + row * (unit + gap), columns * unit + (columns - 1) * gap,
                                     rows * unit + (rows - 1) * gap);
    };

    int column = 0;
    for (juce::Component* c : { (juce::Component*) &wexenBox, (juce::Component*) &wexenBoxValueOnly,
                                (juce::Component*) &trumilBox, (juce::Component*) &trumilBoxLarge,
                                (juce::Component*) &trumilBoxValueOnly, (juce::Component*) &wexenText,
                                (juce::Component*) &trumilText })
        c->setBounds (at (column++, 0));
    wexenBoxValueOnly.setBounds (at (1, 0).withSizeKeepingCentre (unit, unit / 2));
    trumilBoxValueOnly.setBounds (at (4, 0).withSizeKeepingCentre (unit, unit / 2));

    trumilTextValueOnly.setBounds (at (0, 1).withSizeKeepingCentre (unit, unit / 2));
    wexenDetune.setBounds (at (1, 1));
    trumilDetune.setBounds (at (2, 1));
    oscillatorWave.setBounds (at (3, 1));
    lfoWave.setBounds (at (4, 1));
    ws2Wave.setBounds (at (5, 1));

    envelope.setBounds (at (0, 2, 3, 2));
    ahd.setBounds (at (3, 2, 3, 2));
    filter.setBounds (at (0, 4, 3, 2));
    pad.setBounds (at (3, 4, 2, 2));
    steps.setBounds (at (0, 6, 7, 1));
}

ControlWidgetGallery::ControlWidgetGallery (GraphColours colours)
    : enabledSet (std::make_unique<Set> (colours, livePage)),
      disabledSet (std::make_unique<Set> (colours, livePage))
{
    addAndMakeVisible (*enabledSet);
    addAndMakeVisible (*disabledSet);
    disabledSet->setEnabled (false);
    setSize (2 * 636, 636);
}

ControlWidgetGallery::~ControlWidgetGallery() = default;

void ControlWidgetGallery::paint (juce::Graphics& g)
{
    g.fillAll (findColour (WexenColourIds::family (0x01)));
    g.setColour (findColour (WexenColourIds::family (0x09)));
    g.drawVerticalLine (getWidth() / 2, 0.0f, (float) getHeight());
}

void ControlWidgetGallery::resized()
{
    auto bounds = getLocalBounds();
    enabledSet->setBounds (bounds.removeFromLeft (getWidth() / 2));
    disabledSet->setBounds (bounds);
}
} // namespace korvane::test
