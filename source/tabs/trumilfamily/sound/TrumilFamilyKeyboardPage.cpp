/*
 * Edits spread, glide, octave and, where the model has them, voice modes, translating between what
 * the controls show and what the controllers carry. The constructor sets ranges, names and
 * starting states before bindControls attaches the controls to their nodes. From then on incoming
 * MIDI goes to the binding, whose onChange leads to followSpread, which fits the arrow step and
 * text size to the value. The model record decides where the chords begin and whether the button
 * row exists.
 */
#include "TrumilFamilyKeyboardPage.h"

namespace TrumilFamily::KeyboardPages
{
const KeyboardPageData trumil{ .firstChordValue = 65, .numSpreadNames = 129, .voiceModes = true };
const KeyboardPageData ws2{ .firstChordValue = 64, .numSpreadNames = 128, .voiceModes = false };
} // namespace TrumilFamily::KeyboardPages

namespace
{
constexpr int chordWidth = 7;
constexpr int voiceModeGroup = 1;
constexpr int voiceModeValues[] = { 0, 63, 127 };
} // namespace

juce::String TrumilFamilyKeyboardPage::spreadName (int value) const
{
    static constexpr const char* chords[] = { "MAJOR", "MINOR", "MAJ 6TH", "SUS 4TH", "5TH",
                                              "5TH OCT", "OCT-+5", "OCT+-", "OCT--" };
    if (value < data.firstChordValue)
        return juce::String (value);
    // On the Trumil 65 to 71 give MAJOR and 72 starts MINOR. The limit matters at the top: on the
    // WS2 127 gives 63 / 7 = 9, one past the list, and so stays on OCT--.
    return chords[juce::jmin ((value - data.firstChordValue) / chordWidth, 8)];
}

TrumilFamilyKeyboardPage::TrumilFamilyKeyboardPage (const TrumilFamily::PageContext& context,
                                                    const TrumilFamily::KeyboardPageData& pageData)
    : TrumilFamilySynthPage (context, TrumilFamily::Sender::keyboard),
      data (pageData)
{
    addShown (spreadSlider);
    spreadSlider.setCaption ("SPREAD");
    spreadSlider.setRange (0, 127, 1.0);
    spreadSlider.setClickStep (1);
    for (int v = 0; v < data.numSpreadNames; ++v)
        spreadSlider.setValueName (v, spreadName (v));
    spreadSlider.setValueAndText (0, juce::dontSendNotification);

    setUpBox (glideSlider, "GLIDE", -centre, centre);
    setUpBox (octaveSlider, "OCTAVE", -2, 4);

    if (data.voiceModes)
    {
        for (auto* button : { &monoButton, &duoButton, &polyButton })
        {
            addShown (*button);
            button->setClickingTogglesState (true);
            button->setRadioGroupId (voiceModeGroup);
        }
        polyButton.setToggleState (true, juce::dontSendNotification);
    }

    addMask (topMask);
    if (data.voiceModes)
        addMask (bottomMask);

    bindControls();
}

TrumilFamilyKeyboardPage::~TrumilFamilyKeyboardPage() = default;

void TrumilFamilyKeyboardPage::bindControls()
{
    using T = ControlBinding::Target;
    binding.add ({ "Spread", T::controller, spreadController });
    binding.attach (spreadSlider, "Spread", showsValue (spreadSlider));
    binding.add ({ "Glide", T::controller, glideController }, centred());
    binding.attach (glideSlider, "Glide", showsValue (glideSlider));
    // A reported octave past the box's range is shown as near as the box goes.
    binding.add ({ "Octave", T::controller, octaveController }, { octaveToWire, octaveFromWire });
    // Octave 4 goes out as 36 + 72 = 108. An incoming 127 gives 127 / 18 - 2 = 5, one above the
    // box's top.
    binding.attach (octaveSlider, "Octave", showsValue (octaveSlider));

    if (data.voiceModes)
    {
        // Each of the three values sent reads back as the same mode, 63 falling in DUO's range of
        // 43 to 85. The limit guards the table index.
        binding.add ({ "VoiceMode", T::controller, voiceModeController },
                     { [] (int mode) { return voiceModeValues[juce::jlimit (0, 2, mode)]; }, voiceModeOf });
        juce::Button* modes[] = { &monoButton, &duoButton, &polyButton };
        for (int i = 0; i < 3; ++i)
            binding.attachChoice (*modes[i], "VoiceMode", i);
    }

    binding.onChange = [this] (const juce::String& node, int value, bool) {
        if (node == "Spread")
            followSpread (value);
    };
}

void TrumilFamilyKeyboardPage::followSpread (int value)
{
    const bool chord = value >= data.firstChordValue;
    // Single steps upward enter the chords at their first value, so steps of 7 then land on the
    // first value of the next chord: 64, 65, 72 on the Trumil.
    spreadSlider.setClickStep (chord ? chordWidth : 1);
    spreadSlider.setTextHeightFactor (chord ? 0.15 : 0.25);
}

void TrumilFamilyKeyboardPage::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    binding.receive (message);
}

void TrumilFamilyKeyboardPage::resized()
{
    const int w = getWidth(), h = getHeight();
    // Without voice modes the upper part reaches h, which leaves the button row and bottomMask no
    // height; with them a height of 300 is split into 200 and 100.
    const int top = data.voiceModes ? nint (((float) h / 6.0f) * 4.0f) : h;
    const int edges[] = { 0, nint ((float) w / 3.0f), nint (2.0f * ((float) w / 3.0f)), w };

    juce::Component* controls[] = { &spreadSlider, &glideSlider, &octaveSlider };
    juce::Component* modes[] = { &monoButton, &duoButton, &polyButton };
    for (int i = 0; i < 3; ++i)
    {
        controls[i]->setBounds (span (edges[i], 0, edges[i + 1], top));
        modes[i]->setBounds (span (edges[i], top, edges[i + 1], h));
    }

    topMask.setBounds (span (0, 0, w, top));
    bottomMask.setBounds (span (0, top, w, h));
}
