/*
 * Builds the LFO page's controls and ties them to MIDI controllers through a ControlBinding, which
 * turns indexes into sent values and received values back into indexes. The constructor makes the
 * controls first, since binding and naming dereference them. Rate, depth, destination and sync are
 * attached to the binding directly; the wave buttons and "INV" go through buttonClicked(), which
 * joins them into one SHAPE edit. Incoming messages pass from handleIncomingMidiMessage() to the
 * binding, whose SHAPE callback sets shapeIndex and both kinds of button without notifying, so
 * showing a value starts no new edit.
 */
#include "WexenSynthLfoSection.h"
#include "WexenSynthPage.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/EmbeddedResources.h"

using namespace WexenSynthPage;

namespace
{
constexpr const char* destinationNames[] = { "AMP", "FRQ", "CUT", "FM", "MIX", "PWM" };
// Each value sent lies inside the range that selects the same index on receipt: 30 is above 21 and
// not above 42, so it comes back as index 1. Keep the names, values and limits in step when one of
// them changes.
constexpr int destinationValues[] = { 10, 30, 50, 70, 90, 110 };
constexpr int destinationHighest[] = { 21, 42, 64, 85, 106 };
/** By shapeIndex: what is sent, and the highest received value that selects it. */
constexpr int shapeValues[] = { 10, 20, 40, 50, 70, 85, 100, 122 };
// Seven limits serve eight shapes, because whatever lies above the last one is the eighth: 122 is
// above 120 and gives index 7.
constexpr int shapeHighest[] = { 14, 31, 47, 63, 79, 95, 120 };
constexpr int sawButton = 2;

// Each name covers eight values from firstNamedRate on: 64 to 71 is "RT/8", 120 to 127 is "RT*3".
constexpr const char* rateSteps[] = { "RT/8", "RT/4", "RT/2", "ROOT", "RT*1.5", "RT*2", "RT*2.5", "RT*3" };
constexpr int firstNamedRate = 64;

// A null listener is for toggles that the binding alone looks after; only "INV" reports to the
// page itself.
std::unique_ptr<juce::TextButton> makeToggle (juce::Component& page, juce::Button::Listener* listener, const char* text)
{
    auto button = std::make_unique<juce::TextButton> (text);
    page.addAndMakeVisible (*button);
    button->setClickingTogglesState (true);
    if (listener != nullptr)
        button->addListener (listener);
    return button;
}
} // namespace

WexenSynthLfoSection::WexenSynthLfoSection (WexenSynthPageLink& sendPath, int index)
    : deviceIndex (index),
      binding (sendPath, senderId, 0xb0)
{
    addAndMakeVisible (titleLabel);
    styleLabel (titleLabel, "LFO");
    for (auto [label, text, background] : { std::tuple<juce::Label*, const char*, juce::uint32>{ &shapeLabel, "SHAPE", pageColour },
                                            { &destinationLabel, "DESTINATION", pageColour },
                                            { &syncLabel, "SYNC", titleColour } })
    {
        addAndMakeVisible (*label);
        styleLabel (*label, text, background);
        label->setFont (juce::Font (6.5f, juce::Font::plain));
    }

    sineImage = embeddedImage ("waveSine_png");
    triangleImage = embeddedImage ("waveTriangle_png");
    sawImage = embeddedImage ("waveSaw_png");
    squareImage = embeddedImage ("waveSquare_png");
    const juce::Image images[] = { sineImage, triangleImage, sawImage, squareImage };
    for (size_t i = 0; i < shapeButtons.size(); ++i)
    {
        shapeButtons[i] = std::make_unique<WexenCircleImageButton> (images[i]);
        addAndMakeVisible (*shapeButtons[i]);
        shapeButtons[i]->setClickingTogglesState (true);
        // The waves are group 1 and the destinations group 2. Both sets are children of the same
        // page, so a shared id would let a wave switch a destination off.
        shapeButtons[i]->setRadioGroupId (1);
        shapeButtons[i]->addListener (this);
    }
    // Sine on and "INV" off match shapeIndex 0, and nothing is sent while the page is being built.
    shapeButtons[0]->setToggleState (true, juce::dontSendNotification);

    rateSlider = std::make_unique<WexenTextSlider>();
    addAndMakeVisible (*rateSlider);
    rateSlider->setCaption ("RATE");
    rateSlider->setRange (0.0, 127.0, 1.0);
    // One name for each of the 128 values; value 100 gives (100 - 64) / 8 = 4, "RT*1.5".
    for (int value = 0; value < 128; ++value)
        rateSlider->addValueName (value < firstNamedRate ? juce::String (value) : juce::String (rateSteps[(value - firstNamedRate) / 8]));
    rateSlider->setValueAndText (0.0);
    updateRateDisplay();

    depthSlider = std::make_unique<WexenBoxSlider>();
    addAndMakeVisible (*depthSlider);
    setUpBox (*depthSlider, "DEPTH");

    for (size_t i = 0; i < destinationButtons.size(); ++i)
    {
        destinationButtons[i] = makeToggle (*this, nullptr, destinationNames[i]);
        destinationButtons[i]->setRadioGroupId (2);
        destinationButtons[i]->setColour (juce::TextButton::buttonColourId, juce::Colour (pageColour));
    }
    destinationButtons[0]->setToggleState (true, juce::dontSendNotification);

    invertButton = makeToggle (*this, this, "INV");
    syncButton = makeToggle (*this, nullptr, "OFF");

    // Needs the wave buttons and invertButton to exist, as it reads the toggle and sets all four
    // pictures.
    updatePictureOrientation();
    bindControls();
    nameControls();
}

void WexenSynthLfoSection::nameControls()
{
    ControlName::give (titleLabel, "TITLE");
    ControlName::give (shapeLabel, "SHAPE");
    ControlName::give (destinationLabel, "DESTINATION");
    // "SYNC" is already the node name of the switch, so its label has to be called something else.
    ControlName::give (syncLabel, "SYNC CAPTION");
    constexpr const char* waves[] = { "SINE", "TRIANGLE", "SAW", "SQUARE" };
    for (size_t i = 0; i < shapeButtons.size(); ++i)
        ControlName::give (*shapeButtons[i], waves[i]);
    ControlName::give (*invertButton, "INV");
}

void WexenSynthLfoSection::bindControls()
{
    using T = ControlBinding::Target;
    binding.add ({ "RATE", T::controller, rateController });
    binding.attach (*rateSlider, "RATE", [this] (int value) { rateSlider->setValueAndText (value); });
    binding.add ({ "DEPTH", T::controller, depthController });
    binding.attach (*depthSlider, "DEPTH", showsValue (*depthSlider));

    // The first function gives the value to send, the second the index for a received one: "CUT"
    // is index 2 and goes out as 50, and 43 to 64 selects it. The limit keeps an index outside 0
    // to 5 from reading past the table.
    binding.add ({ "DESTINATION", T::controller, destinationController },
                 { [] (int i) { return destinationValues[juce::jlimit (0, 5, i)]; }, [] (int wire) { return rangeIndex (destinationHighest, 6, wire); } });
    for (size_t i = 0; i < destinationButtons.size(); ++i)
        binding.attachChoice (*destinationButtons[i], "DESTINATION", (int) i);

    // SHAPE is shapeIndex: the wave buttons and "INV" edit it together (buttonClicked).
    binding.add ({ "SHAPE", T::controller, shapeController },
                 { [] (int index) { return shapeValues[juce::jlimit (0, 7, index)]; }, [] (int wire) { return rangeIndex (shapeHighest, 8, wire); } });
    // The one place that writes shapeIndex. A received 90 lies between 80 and 95, so the index is
    // 5: odd, hence inverted, and 5 / 2 = 2, the sawtooth.
    binding.follow ("SHAPE", [this] (int index) {
        shapeIndex = index;
        const bool inverted = (index & 1) != 0;
        // After a click on "INV" the toggle already has the new state and buttonClicked() has
        // turned the pictures, so this runs only when the change came from elsewhere.
        if (invertButton->getToggleState() != inverted)
        {
            invertButton->setToggleState (inverted, juce::dontSendNotification);
            updatePictureOrientation();
        }
        shapeButtons[(size_t) (index / 2)]->setToggleState (true, juce::dontSendNotification);
    });

    // SYNC is this page's switch; the effects page's, as last received, goes out with it.
    binding.add ({ "SYNC", T::controller, syncController }, syncSwitchRule (true, fxSyncOn));
    binding.attach (*syncButton, "SYNC");

    // Follow-up work that depends on the value: the rate's text size and click step, and the
    // caption of the sync button.
    binding.onChange = [this] (const juce::String& node, int value, bool) {
        if (node == "RATE")
            updateRateDisplay();
        else if (node == "SYNC")
            syncButton->setButtonText (value != 0 ? "AUTO" : "OFF");
    };
}

WexenSynthLfoSection::~WexenSynthLfoSection() = default;

void WexenSynthLfoSection::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (pageColour));
}

// Thirteen rows of height r and columns cut from quarters of the width. At 200 by 130, r is 10 and
// x1 to x4 are 75, 100, 150 and 175; the waves fill y = 20 to 90 and the two sliders the rest.
void WexenSynthLfoSection::resized()
{
    const int w = juce::jmax (0, getWidth()), h = juce::jmax (0, getHeight());
    const int r = nearest ((float) h / 13.0f);
    const float quarter = (float) w * 0.25f;
    const int x1 = nearest (quarter * 1.5f), x2 = nearest (quarter * 2.0f), x3 = nearest (quarter * 3.0f),
              x4 = nearest (quarter * 3.5f);
    // l is half the left part, t the upper wave row (half of seven rows), m a destination column
    // and s a destination row. The divisions round down, so the last cell of each split takes what
    // is left over.
    const int l = x2 / 2, t = 7 * r / 2, m = (w - x2) / 2, s = (h - 2 * r) / 3;
    auto place = [] (juce::Component& c, int x, int y, int width, int height) {
        c.setBounds (x, y, juce::jmax (0, width), juce::jmax (0, height));
    };

    place (titleLabel, 0, 0, x3, r);
    place (syncLabel, x3, 0, x4 - x3, r);
    place (*syncButton, x4, 0, w - x4, r);
    place (shapeLabel, 0, r, x1, r);
    place (*invertButton, x1, r, x2 - x1, r);
    place (destinationLabel, x2, r, w - x2, r);

    place (*shapeButtons[0], 0, 2 * r, l, t);
    place (*shapeButtons[1], l, 2 * r, x2 - l, t);
    place (*shapeButtons[2], 0, 2 * r + t, l, 7 * r - t);
    place (*shapeButtons[3], l, 2 * r + t, x2 - l, 7 * r - t);
    place (*rateSlider, 0, 9 * r, l, h - 9 * r);
    place (*depthSlider, l, 9 * r, x2 - l, h - 9 * r);

    // Two columns by three rows, filled row by row. With h = 130 and r = 10 the rows are 36, 36
    // and 38 high, ending exactly at the bottom.
    for (int i = 0; i < 6; ++i)
    {
        const int row = i / 2, x = i % 2 == 0 ? x2 : x2 + m;
        const int width = i % 2 == 0 ? m : w - x2 - m;
        const int height = row < 2 ? s : h - 2 * r - 2 * s;
        place (*destinationButtons[(size_t) i], x, 2 * r + row * s, width, height);
    }

    for (auto* label : { &titleLabel, &shapeLabel, &destinationLabel, &syncLabel })
        setHalfHeightFont (*label);
}

void WexenSynthLfoSection::buttonClicked (juce::Button* button)
{
    if (button == invertButton.get())
    {
        // The click has already flipped the toggle, so the pictures can be turned before the edit.
        updatePictureOrientation();
        binding.edit ("SHAPE", shapeIndex ^ 1); // the same wave with the other invert state
        return;
    }

    // A radio group turns the previous choice off first; only the button now on sends.
    if (! button->getToggleState())
        return;

    // Two indexes for each wave: "SQUARE" is button 3, so with "INV" on it becomes 7 and goes out
    // as 122.
    for (size_t i = 0; i < shapeButtons.size(); ++i)
        if (button == shapeButtons[i].get())
            binding.edit ("SHAPE", 2 * (int) i + (invertButton->getToggleState() ? 1 : 0));
}

void WexenSynthLfoSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    int controller = 0, value = 0;
    if (! readController (message, numBytes, "WexenSynthLfoSection", controller, value))
        return;

    // One sync value carries both pages' switches. The effects page's is stored here before the
    // binding gets the message; if the value can't be read, the stored state stays.
    bool lfoOn = false, fxOn = false;
    if (controller == syncController && readSync (value, lfoOn, fxOn))
        fxSyncOn = fxOn;
    binding.receive (message);
}

void WexenSynthLfoSection::updatePictureOrientation()
{
    // The sawtooth's picture is a falling ramp, so it is its plain form that is drawn flipped.
    const bool inverted = invertButton->getToggleState();
    for (size_t i = 0; i < shapeButtons.size(); ++i)
    {
        // For the sawtooth the two conditions cancel when inverted, so its picture is drawn as
        // stored; the other three are flipped exactly when inverted.
        shapeButtons[i]->setFlippedVertically ((i == sawButton) != inverted);
        shapeButtons[i]->repaint();
    }
}

void WexenSynthLfoSection::updateRateDisplay()
{
    // From 64 on, a click step of 8 goes from one named step to the next, 64 to 72 being "RT/8" to
    // "RT/4", and the longer names get smaller text.
    const bool named = rateSlider->getValue() >= firstNamedRate;
    rateSlider->setTextHeightFactor (named ? 0.2 : 0.4);
    rateSlider->setClickStep (named ? 8 : 1);
}
