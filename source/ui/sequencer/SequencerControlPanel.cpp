/*
 * Arranges a preset strip, a two-button mode group and six sliders, and turns changes to them into
 * Listener calls. Names, ranges, texts and grid cells sit in tables read by slider index, so loops
 * can build, show and place the sliders. User changes enter through radioGroupChanged() and
 * sliderValueChanged() and leave with send set to true; values to be shown only enter through
 * setSequencerMode() and setSliderSilently(). A step count derived from the mode or from Length
 * leaves with send false, ahead of the mode or length it belongs to.
 */
#include "SequencerControlPanel.h"
#include "LayoutGrid.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

namespace
{
/** Raw range, whether the slider belongs to step-sequencer mode, and its cell in the compact
    36 x 16 grid and in the wide 2 x 2 grid (the two modes' sliders share cells), in slider order. */
struct SliderRow
{
    int minimum, maximum;
    bool stepSeq;
    // Only one mode's sliders are visible at a time, so Steps and Length can both use compact cell
    // 22, 1 and wide cell 0, 0 without covering each other.
    int compactRow, compactColumn, wideRow, wideColumn;
};

// The rows must stay in SliderIndex order, as must sliderNames and the constructor's text
// functions, because all of them are read with the same index.
constexpr std::array<SliderRow, SequencerControlPanel::numSliders> sliderTable{ {
    { 0, 64, true, 22, 1, 0, 0 }, // Steps (the framework range starts at 1)
    { 0, 15, true, 22, 8, 0, 1 }, // Step Length
    { 0, 4, true, 27, 1, 1, 0 }, // Playback Mode
    { 0, 1, true, 27, 8, 1, 1 }, // Overdub Mode
    { 0, 127, false, 22, 1, 0, 0 }, // Length
    { 0, 127, false, 22, 8, 0, 1 }, // Quantise
} };

constexpr std::array<const char*, SequencerControlPanel::numSliders> sliderNames{ "Steps", "Step Length", "Playback Mode",
                                                                                  "Overdub Mode", "Length", "Quantise" };
// The positions must match Mode, since a button's index is used directly as the mode.
constexpr std::array<const char*, 2> modeNames{ "Realtime", "Step Seq" };

constexpr std::array<const char*, 16> stepLengthNames{ "1/32", "1/24", "1/16", "1/12", "3/32", "1/8", "1/6", "3/16",
                                                       "1/4", "5/16", "1/3", "3/8", "1/2", "2/3", "3/4", "1/1" };
constexpr std::array<const char*, 5> playbackNames{ "Clock", "Gate", "Gate Thru", "Gate Transp", "Sync Gate" };

/** "Off", "1/32", "1/16", "1/8" or "1 Bar" ... "8 Bar": one text per quarter of 0-127. */
const char* byQuarter (double value, const std::array<const char*, 4>& texts)
{
    // A boundary value belongs to the quarter above it: 31 picks the first text, 32 the second and
    // 96 the fourth.
    return texts[value < 32 ? 0 : value < 64 ? 1
                     : value < 96            ? 2
                                             : 3];
}
} // namespace

juce::String SequencerControlPanel::sliderName (int index)
{
    return juce::isPositiveAndBelow (index, (int) numSliders) ? sliderNames[(size_t) index] : "";
}

juce::String SequencerControlPanel::stepsText (double value)
{
    const int cut = (int) value;
    if (cut == 0)
        return "No Steps";
    if (value == 1.0)
        return "1 Step";
    if (cut < 64)
        return juce::String (cut) + " Steps";
    return "64 Steps";
}

juce::String SequencerControlPanel::stepLengthText (double value)
{
    const int cut = (int) value;
    // Anything outside 0-14, negative values included, takes the last entry, so the table is never
    // read out of bounds: 5 gives "1/8", 20 gives "1/1".
    return stepLengthNames[(size_t) (juce::isPositiveAndBelow (cut, 15) ? cut : 15)];
}

juce::String SequencerControlPanel::playbackText (double value)
{
    const int cut = (int) value;
    // Bounded in the same way as the step length: a value outside 0-3 gives "Sync Gate".
    return playbackNames[(size_t) (juce::isPositiveAndBelow (cut, 4) ? cut : 4)];
}

juce::String SequencerControlPanel::overdubText (double value)
{
    return (int) value == 0 ? "Replace" : "Add";
}

juce::String SequencerControlPanel::lengthText (double value)
{
    return byQuarter (value, { "1 Bar", "2 Bar", "4 Bar", "8 Bar" });
}

juce::String SequencerControlPanel::quantiseText (double value)
{
    return byQuarter (value, { "Off", "1/32", "1/16", "1/8" });
}

// Splits the range at the same values as lengthText() and counts 16 steps to the bar, so the two
// must change together: a Length of 70 reads "4 Bar" and covers 64 steps.
int SequencerControlPanel::barSteps (int length)
{
    return length < 32 ? 16 : length < 64 ? 32
        : length < 96                     ? 64
                                          : 128;
}

//==============================================================================
SequencerControlPanel::SequencerControlPanel (int modelCode)
    : textFromValueFunctions{ stepsText, stepLengthText, playbackText, overdubText, lengthText, quantiseText }
{
    presetEditor.configure (PresetEditor::sequenceKind, modelCode);
    ControlName::give (presetEditor, "Sequence Preset");
    addAndMakeVisible (presetEditor);
    presetEditor.setListener (this);

    for (int i = 0; i < numSliders; ++i)
    {
        auto* slider = new ParameterSlider (sliderNames[(size_t) i]);
        ControlName::give (*slider, sliderNames[(size_t) i]);
        slider->textFromValueFunction = textFromValueFunctions[(size_t) i];
        // 1 lies inside every range set further down, so setting the ranges does not have to move
        // the starting value.
        slider->setValueSilently (1.0);
        slider->addListener (this);
        addAndMakeVisible (slider);
        // The array takes ownership, and adding in loop order makes each slider's position its
        // SliderIndex.
        sliders.add (slider);
    }

    // JUCE measures this sensitivity as the pixels needed to drag across the full range, so
    // doubling it halves the change per pixel.
    sliders[stepsSlider]->setMouseDragSensitivity (2 * sliders[stepsSlider]->getMouseDragSensitivity());
    for (int i = 0; i < numSliders; ++i)
    {
        const auto& row = sliderTable[(size_t) i];
        sliders[i]->setRange (i == stepsSlider ? 1.0 : row.minimum, row.maximum, 1.0);
    }
    sliders[lengthSlider]->setVisible (false);
    sliders[quantiseSlider]->setVisible (false);

    for (size_t i = 0; i < modeNames.size(); ++i)
    {
        modeButtons[i] = new juce::TextButton (modeNames[i]);
        ControlName::give (*modeButtons[i], modeNames[i]);
        modeGroup.addButton (modeButtons[i]);
    }
    modeGroup.addListener (this);
    // Reaches radioGroupChanged before the page listens: only the sliders follow.
    modeGroup.selectButton ((int) modeButtons.size() - 1, juce::sendNotification);
    ControlName::give (modeGroup, "Mode");
    addAndMakeVisible (modeGroup);
}

int SequencerControlPanel::getShownMode() const
{
    for (size_t i = 0; i < modeButtons.size(); ++i)
        if (modeButtons[i]->getToggleState())
            return (int) i;
    return -1;
}

void SequencerControlPanel::setSliderSilently (int index, int value)
{
    // An index outside the array yields nullptr and is ignored. Nothing is reported from here, so
    // set Length before calling setSequencerMode(), which derives the step count from it.
    if (auto* slider = sliders[index])
        slider->setValueSilently (value);
}

double SequencerControlPanel::getSliderValue (int index) const
{
    auto* slider = sliders[index];
    return slider != nullptr ? slider->getValue() : 0.0;
}

void SequencerControlPanel::showLoadedPreset (const juce::String& name, int bank, int slot)
{
    presetEditor.showLoadedPreset (name, bank, slot);
}

void SequencerControlPanel::showModeSliders (int mode)
{
    // Any mode other than stepSeqMode would bring up the realtime pair, so both callers check for
    // the two known modes first.
    for (int i = 0; i < numSliders; ++i)
        sliders[i]->setVisible (sliderTable[(size_t) i].stepSeq == (mode == stepSeqMode));
}

void SequencerControlPanel::radioGroupChanged (RadioGroup*, int index)
{
    if (index == stepSeqMode || index == realtimeMode)
    {
        // With Length at 40, choosing realtime reports 32 steps; step-sequencer mode reports 0.
        // The count goes out with send false because only the mode itself is the user's change.
        const int numSteps = index == stepSeqMode ? 0 : barSteps ((int) sliders[lengthSlider]->getValue());
        if (listener != nullptr)
            listener->numStepsChanged (numSteps, false);
        showModeSliders (index);
    }
    if (listener != nullptr)
        listener->sequencerModeChanged (index, true);
}

void SequencerControlPanel::setSequencerMode (int mode)
{
    // Without a notification the group does not call radioGroupChanged(), so the same steps are
    // repeated here, with send false throughout to keep a reported mode from being sent back.
    modeGroup.selectButton (mode, juce::dontSendNotification);
    if (mode == stepSeqMode || mode == realtimeMode)
    {
        if (listener != nullptr)
            listener->numStepsChanged (mode == stepSeqMode ? 0 : barSteps ((int) sliders[lengthSlider]->getValue()), false);
        showModeSliders (mode);
    }
    if (listener != nullptr)
        listener->sequencerModeChanged (mode, false);
}

void SequencerControlPanel::sliderValueChanged (juce::Slider* slider)
{
    if (listener == nullptr)
        return;

    // A slider that is not one of the six gives -1, which ends in the default case.
    const int index = sliders.indexOf (dynamic_cast<ParameterSlider*> (slider));
    const int value = (int) slider->getValue();
    switch (index)
    {
        case stepsSlider: listener->numStepsChanged (value, true); break;
        case stepLengthSlider: listener->stepLengthChanged (value, true); break;
        case playbackModeSlider: listener->playbackModeChanged (value, true); break;
        case overdubModeSlider: listener->overdubModeChanged (value, true); break;
        case lengthSlider:
            // The step count follows from Length and is not a user change of its own: a Length of
            // 70 reports 64 steps with send false, then length 70 with send true.
            listener->numStepsChanged (barSteps (value), false);
            listener->lengthChanged (value, true);
            break;
        case quantiseSlider: listener->quantiseChanged (value, true); break;
        default: break;
    }
}

void SequencerControlPanel::sendPresetMessage (const juce::MidiMessage& message)
{
    if (listener != nullptr)
        listener->sendPresetMessage (message);
}

//==============================================================================
void SequencerControlPanel::paint (juce::Graphics& g)
{
    g.setColour (findColour (WexenColourIds::frame));
    // The rectangle is two pixels taller than the component, so its bottom edge is clipped away
    // and only the left, top and right lines show.
    g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, (float) getWidth(), (float) getHeight() + 2.0f), 1.0f);
}

void SequencerControlPanel::resized()
{
    if (WexenAppLayoutHelper::getInstance()->compactLayout)
    {
        LayoutGrid layout (36, 16);
        layout.grid.columnGap = juce::Grid::Px (0);
        layout.grid.rowGap = juce::Grid::Px (0);
        layout.place (&presetEditor, 6, 1, 14, 8);
        layout.place (&modeGroup, 17, 1, 14, 2);
        // Hidden sliders are placed too, so a mode change only has to switch visibility and needs
        // no new layout.
        for (int i = 0; i < numSliders; ++i)
            layout.place (sliders[i], sliderTable[(size_t) i].compactRow, sliderTable[(size_t) i].compactColumn, 7, 4);
        layout.grid.performLayout (getLocalBounds());
        return;
    }

    const int w = getWidth(), h = getHeight();
    // The margins come partly from the height, so a narrow, tall panel could give negative widths:
    // at 10 x 800 the margin m is 20 and w - 2 * m is -30, which becomes 0.
    auto nonNegative = [] (int v) { return juce::jmax (0, v); };

    // At 360 x 400 the top half is 200 high and m is 10. The preset strip gets 28, 28, 304 x 144,
    // the mode buttons start at y 200 with height 40, and the sliders fill y 240 to 400.
    const int top = juce::jmin (h, (int) (h * 0.5));
    const int rest = h - top;
    const int m = (int) (rest * 0.05);

    juce::Rectangle<int> preset (m, m, nonNegative (w - 2 * m), nonNegative (top - 2 * m));
    const int a = preset.getWidth() / 18, b = (int) (preset.getHeight() * 0.1);
    presetEditor.setBounds (preset.getX() + a, preset.getY() + b, nonNegative (preset.getWidth() - 2 * a),
                            nonNegative (preset.getHeight() - 2 * b));

    const int s = juce::jmin (rest, (int) (h * 0.4));
    // The mode row and the sliders are measured up from the bottom edge, so pixels lost to
    // truncation end up above the mode row: at height 403 the upper part ends at 201 and the row
    // starts at 202.
    const int u = juce::jmin (rest - s, (int) (h * 0.1));
    const int x1 = w / 18;
    const int innerWidth = nonNegative (w - 2 * x1);
    modeGroup.setBounds (x1, top + rest - s - u, innerWidth, nonNegative (u));

    LayoutGrid layout (2, 2);
    for (int i = 0; i < numSliders; ++i)
        layout.place (sliders[i], sliderTable[(size_t) i].wideRow, sliderTable[(size_t) i].wideColumn, 1, 1);
    layout.grid.performLayout ({ x1, top + rest - s, innerWidth, nonNegative (s) });
}
