/*
 * Runs one LFO page whose controllers, title and choice of controls come from an LfoPageModel.
 * Rate and shape sliders are built for each model, a depth slider if the model has a controller
 * for it, and the mode as either a slider or three radio buttons. Edits go out as controllers, and
 * incoming controllers set the same controls without a notification. The rate's caption and value
 * names depend on clockSync, so setClockSync rebuilds them, while updateRateLabel renames the
 * caption when the rate crosses into or out of the ratio band.
 */
#include "TrumilFamilyLfoPage.h"

using namespace TrumilFamily;

namespace
{
constexpr const char* modeSliderNames[] = { "RTRG", "FREE", "SNGL" };
constexpr const char* modeButtonTexts[] = { "RETRIG", "FREE", "SNGL" };
// Spreads the three slider positions over the controller's range: 0, 1 and 2 go out as 0, 43 and
// 86.
constexpr int modeSliderStep = 43;
constexpr int modeRadioGroup = 1;
} // namespace

TrumilFamilyLfoPage::TrumilFamilyLfoPage (const PageContext& context, const LfoPageModel& pageModel)
    : TrumilFamilySynthPage (context, pageModel.senderCode),
      model (pageModel),
      titleLabel (pageModel.title)
{
    addShown (rateSlider);
    rateSlider.nameLabel.setText (rateCaption (model, false, 0), juce::dontSendNotification);
    rateSlider.setRange (0.0, 127.0, 1.0);
    // The model chooses whether the first value is set before or after the names are filled in.
    // Both branches do the same two steps, and only their order differs.
    if (model.namesAfterFirstValue)
    {
        rateSlider.setValueAndText (0.0, juce::dontSendNotification);
        writeRateNames();
    }
    else
    {
        writeRateNames();
        rateSlider.setValueAndText (0.0, juce::dontSendNotification);
    }
    rateSlider.addListener (this);

    // A negative controller number means the model has no depth. The pointer then stays null,
    // which the layout and both MIDI directions allow for.
    if (model.depthController >= 0)
    {
        depthSlider = std::make_unique<TrumilBoxSlider>();
        setUpBox (*depthSlider, "DEPTH", -63, 63, *this);
    }

    addShown (shapeSlider);
    shapeSlider.nameLabel.setText ("SHAPE", juce::dontSendNotification);
    shapeSlider.setRange (0.0, 127.0, 1.0);
    shapeSlider.setValueAndText (0.0, juce::dontSendNotification);
    shapeSlider.addListener (this);

    // Just one form of the mode control is built: modeSlider stays null in the button form, and
    // modeLabel and modeButtons stay empty in the slider form. Later code tells the forms apart by
    // that.
    if (model.mode == LfoPageModel::Mode::slider)
    {
        modeSlider = std::make_unique<TrumilTextSlider>();
        addShown (*modeSlider);
        modeSlider->nameLabel.setText ("MODE", juce::dontSendNotification);
        modeSlider->setRange (0.0, 2.0, 1.0);
        for (int i = 0; i < (int) std::size (modeSliderNames); ++i)
            modeSlider->setValueName (i, modeSliderNames[i]);
        modeSlider->setValueAndText (0.0, juce::dontSendNotification);
        modeSlider->addListener (this);
    }
    else
    {
        modeLabel = std::make_unique<juce::Label>();
        addShown (*modeLabel);
        modeLabel->setText ("MODE", juce::dontSendNotification);
        modeLabel->setFont (juce::Font (8.0f, juce::Font::plain));
        modeLabel->setJustificationType (juce::Justification::centred);
        modeLabel->setColour (juce::Label::backgroundColourId, juce::Colour (0xff666666));
        modeLabel->setEditable (false, false);

        for (auto* text : modeButtonTexts)
        {
            auto* button = modeButtons.add (std::make_unique<juce::TextButton> (text, text));
            addShown (*button);
            button->setButtonText (text);
            button->setClickingTogglesState (true);
            button->setRadioGroupId (modeRadioGroup);
            button->addListener (this);
            // The first button added, RETRIG, starts on, silently, so the group has a selection
            // before the instrument reports one.
            if (modeButtons.size() == 1)
                button->setToggleState (true, juce::dontSendNotification);
        }
    }

    addShown (titleLabel);
    // The title's circle is small beside the tab's pages: its text takes the whole circle.
    titleLabel.label.setBorderSize ({});
    // Lets a long title be squeezed to 60 percent of its width before it is cut short.
    titleLabel.label.setMinimumHorizontalScale (0.6f);
    addMask (mask);
}

// Fills the whole table for the slider's 128 values from the current clockSync. The names are
// written straight into the slider's table, so it is asked to repaint afterwards.
void TrumilFamilyLfoPage::writeRateNames()
{
    for (int v = 0; v < 128; ++v)
        rateSlider.valueNames.set (v, rateName (model, clockSync, v));
    rateSlider.repaint();
}

// The flag is set first because writeRateNames reads it, and the value is set again last, once the
// new names are in place. The rate itself does not change, and no controller is sent for it.
void TrumilFamilyLfoPage::setClockSync (bool on)
{
    clockSync = on;
    const int rate = (int) rateSlider.getValue();
    rateSlider.nameLabel.setText (rateCaption (model, on, rate), juce::dontSendNotification);
    writeRateNames();
    rateSlider.setValueAndText (rate, juce::dontSendNotification);
}

// Compares the new value with the one from the previous call, so edits and incoming values must
// both pass through here to keep lastRateValue current. It is stored even when the caption stays.
void TrumilFamilyLfoPage::updateRateLabel (int value)
{
    // Within a band the caption stays: only a crossing of the band's edge renames it.
    const bool wasInBand = lastRateValue >= ratioBandStart, isInBand = value >= ratioBandStart;
    if (model.ratioBand && wasInBand != isInBand)
        rateSlider.nameLabel.setText (rateCaption (model, clockSync, value), juce::dontSendNotification);
    lastRateValue = value;
}

void TrumilFamilyLfoPage::resized()
{
    const int w = getWidth(), h = getHeight();
    const float unit = (float) h / 8.0f;
    const int top = nint (4.0f * unit), left = nint ((float) w / 2.0f);
    // Taking what is left of the width and height, rather than a second rounded half, makes the
    // two parts fill the page exactly.
    const int right = juce::jmax (0, w - left), lower = juce::jmax (0, h - top);

    rateSlider.setBounds (0, 0, left, top);
    shapeSlider.setBounds (0, top, left, lower);

    if (depthSlider != nullptr)
        depthSlider->setBounds (left, 0, right, top);
    if (modeSlider != nullptr)
        modeSlider->setBounds (left, top, right, lower);

    if (modeLabel != nullptr)
    {
        // The caption and the three buttons stack down the right half.
        const int edges[] = { 0, top / 2, top, top + lower / 2, h };
        modeLabel->setBounds (left, edges[0], right, edges[1] - edges[0]);
        modeLabel->setFont (juce::Font (0.15f * (float) top, juce::Font::plain));
        for (int i = 0; i < modeButtons.size(); ++i)
            modeButtons[i]->setBounds (left, edges[i + 1], right, juce::jmax (0, edges[i + 2] - edges[i + 1]));
    }

    // The offset is half the side, which centres the title on the page: at a height of 160 the
    // unit is 20, the side 30 and the offset 15.
    const int side = nint (1.5f * unit), offset = nint (0.75f * unit);
    titleLabel.setBounds (w / 2 - offset, h / 2 - offset, side, side);
    mask.setBounds (getLocalBounds());
}

// The depth and mode pointers may be null, but a slider that calls in is not, so a control the
// model lacks simply never matches. Depth goes out shifted by 63, turning -63 to 63 into 0 to 126.
void TrumilFamilyLfoPage::sliderValueChanged (juce::Slider* slider)
{
    const int value = (int) slider->getValue();
    if (slider == &rateSlider)
    {
        sendController (model.rateController, value);
        updateRateLabel (value);
    }
    else if (slider == depthSlider.get())
        sendController (model.depthController, value + 63);
    else if (slider == &shapeSlider)
        sendController (model.shapeController, value);
    else if (slider == modeSlider.get())
        sendController (model.modeController, value * modeSliderStep);
}

void TrumilFamilyLfoPage::buttonClicked (juce::Button* button)
{
    // A button's place in modeButtons, set by the order of building, also picks its value. A
    // component that is not in the list gives -1 and sends nothing.
    const int index = modeButtons.indexOf (dynamic_cast<juce::TextButton*> (button));
    if (index >= 0)
        sendController (model.modeController, modeButtonValues[index]);
}

void TrumilFamilyLfoPage::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    const auto cc = controlChangeOf (message);
    if (! cc)
        return;

    const int number = cc->controller, value = cc->value;
    if (number == model.rateController)
    {
        // Setting the slider silently does not call sliderValueChanged, so the caption has to be
        // updated here as well.
        updateRateLabel (value);
        rateSlider.setValueAndText (value, juce::dontSendNotification);
    }
    else if (number == model.shapeController)
        shapeSlider.setValueAndText (value, juce::dontSendNotification);
    else if (depthSlider != nullptr && number == model.depthController)
        depthSlider->setValueAndText (juce::jlimit (-63, 63, value - 63), juce::dontSendNotification);
    else if (number == model.modeController)
    {
        const int mode = modeFromController (value);
        if (modeSlider != nullptr)
            modeSlider->setValueAndText (mode, juce::dontSendNotification);
        else if (auto* button = modeButtons[mode])
            button->setToggleState (true, juce::dontSendNotification);
    }
}
