/*
 * Builds one LFO page from a model record that decides its controllers, whether a depth exists and
 * whether the mode is a slider or three buttons. Controls the model lacks stay null or empty, and
 * bindControls and resized test for that, so the constructor creates the controls before it binds
 * them. The rate's names and caption depend on the clock state: setClockSync rewrites both, while
 * a rate change goes from the binding's onChange to updateRateLabel, which touches only the
 * caption.
 */
#include "TrumilFamilyLfoPage.h"

using namespace TrumilFamily;

namespace
{
constexpr const char* modeSliderNames[] = { "RTRG", "FREE", "SNGL" };
constexpr const char* modeButtonTexts[] = { "RETRIG", "FREE", "SNGL" };
constexpr int modeSliderStep = 43;
constexpr int modeRadioGroup = 1;
} // namespace

TrumilFamilyLfoPage::TrumilFamilyLfoPage (const PageContext& context, const LfoPageModel& pageModel)
    : TrumilFamilySynthPage (context, pageModel.senderCode),
      model (pageModel),
      titleLabel (pageModel.title)
{
    addShown (rateSlider);
    rateSlider.setCaption (rateCaption (model, false, 0));
    rateSlider.setRange (0.0, 127.0, 1.0);
    // The order decides the first text: a value set before the names exist cannot show its name,
    // one set after them can.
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

    // A negative controller number marks a model without depth; the pointer then stays null.
    if (model.depthController >= 0)
    {
        depthSlider = std::make_unique<TrumilBoxSlider>();
        setUpBox (*depthSlider, "DEPTH", -63, 63);
    }

    addShown (shapeSlider);
    shapeSlider.setCaption ("SHAPE");
    shapeSlider.setRange (0.0, 127.0, 1.0);
    shapeSlider.setValueAndText (0.0, juce::dontSendNotification);

    if (model.mode == LfoPageModel::Mode::slider)
    {
        modeSlider = std::make_unique<TrumilTextSlider>();
        addShown (*modeSlider);
        modeSlider->setCaption ("MODE");
        modeSlider->setRange (0.0, 2.0, 1.0);
        for (int i = 0; i < (int) std::size (modeSliderNames); ++i)
            modeSlider->setValueName (i, modeSliderNames[i]);
        modeSlider->setValueAndText (0.0, juce::dontSendNotification);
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
            // The button just added is the first, RETRIG, which stands for mode 0.
            if (modeButtons.size() == 1)
                button->setToggleState (true, juce::dontSendNotification);
        }
    }

    addShown (titleLabel);
    // The title's circle is small beside the tab's pages: its text takes the whole circle.
    titleLabel.fitTextToCircle();
    addMask (mask);

    bindControls();

    ControlName::give (titleLabel, "Title");
    if (modeLabel != nullptr)
        ControlName::give (*modeLabel, "ModeLabel");
}

void TrumilFamilyLfoPage::bindControls()
{
    binding.add ({ { "Rate", ControlBinding::Target::controller, model.rateController },
                   { "Shape", ControlBinding::Target::controller, model.shapeController } });
    binding.attach (rateSlider, "Rate", showsValue (rateSlider));
    binding.attach (shapeSlider, "Shape", showsValue (shapeSlider));

    if (depthSlider != nullptr)
    {
        binding.add ({ "Depth", ControlBinding::Target::controller, model.depthController }, centred());
        binding.attach (*depthSlider, "Depth", showsValue (*depthSlider));
    }

    // MODE is the mode number 0 to 2 on the page; the controller carries it as 0, 43, 86 from
    // the slider and 0, 64, 127 from the buttons, and either way back as a range of values.
    const bool buttons = modeSlider == nullptr;
    // Mode 2 goes out as 127 from the buttons and as 2 x 43 = 86 from the slider. The flag is
    // captured by value because the conversion outlives this call.
    binding.add ({ "Mode", ControlBinding::Target::controller, model.modeController },
                 { [buttons] (int mode) { return buttons ? modeButtonValues[juce::jlimit (0, 2, mode)] : mode * modeSliderStep; },
                   [] (int wire) { return modeFromController (wire); } });
    if (modeSlider != nullptr)
        binding.attach (*modeSlider, "Mode", showsValue (*modeSlider));
    // The index is the mode number, so the buttons must stay in the order RETRIG, FREE, SNGL. In
    // the slider form the array is empty and nothing is attached here.
    for (int i = 0; i < modeButtons.size(); ++i)
        binding.attachChoice (*modeButtons[i], "Mode", i, true);

    binding.onChange = [this] (const juce::String& node, int value, bool) {
        if (node == "Rate")
            updateRateLabel (value);
    };
}

void TrumilFamilyLfoPage::writeRateNames()
{
    for (int v = 0; v < 128; ++v)
        rateSlider.setValueName (v, rateName (model, clockSync, v));
    rateSlider.repaint();
}

void TrumilFamilyLfoPage::setClockSync (bool on)
{
    // Stored first, since writeRateNames reads it. The value is set again at the end so that the
    // text shown comes from the new names.
    clockSync = on;
    const int rate = (int) rateSlider.getValue();
    rateSlider.setCaption (rateCaption (model, on, rate));
    writeRateNames();
    rateSlider.setValueAndText (rate, juce::dontSendNotification);
}

void TrumilFamilyLfoPage::updateRateLabel (int value)
{
    // Within a band the caption stays: only a crossing of the band's edge renames it.
    const bool wasInBand = lastRateValue >= ratioBandStart, isInBand = value >= ratioBandStart;
    if (model.ratioBand && wasInBand != isInBand)
        rateSlider.setCaption (rateCaption (model, clockSync, value));
    // Kept up to date even when the caption stays, so the next call compares with the value just
    // before it. With the band from 64 on, going from 63 to 64 renames and from 64 to 90 does not.
    lastRateValue = value;
}

void TrumilFamilyLfoPage::resized()
{
    const int w = getWidth(), h = getHeight();
    // A height of 160 gives units of 20, so the upper half ends at 80. right and lower take what
    // is left after rounding, never less than zero.
    const float unit = (float) h / 8.0f;
    const int top = nint (4.0f * unit), left = nint ((float) w / 2.0f);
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
        // With top and lower both 80 the edges are 0, 40, 80, 120 and 160: the caption takes the
        // first part and button i the one that starts at edges[i + 1].
        modeLabel->setBounds (left, edges[0], right, edges[1] - edges[0]);
        modeLabel->setFont (juce::Font (0.15f * (float) top, juce::Font::plain));
        for (int i = 0; i < modeButtons.size(); ++i)
            modeButtons[i]->setBounds (left, edges[i + 1], right, juce::jmax (0, edges[i + 2] - edges[i + 1]));
    }

    // At units of 20 the title is 30 wide and starts 15 before the middle, which centres it.
    const int side = nint (1.5f * unit), offset = nint (0.75f * unit);
    titleLabel.setBounds (w / 2 - offset, h / 2 - offset, side, side);
    mask.setBounds (getLocalBounds());
}

void TrumilFamilyLfoPage::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    binding.receive (message);
}
