/*
 * Shows one drum voice's panel at a time and carries controller messages between eight panels and
 * the instrument. A voice button or an arrow ends in selectVoice, which sends the voice select and
 * switches the panel; an incoming voice select changes the same state but sends nothing back.
 * Other incoming controllers are sorted by voiceOfController and handed on through deliverTo.
 * currentVoice decides that routing, while ALL's toggle state decides the link and the reach of
 * INIT; the two can differ, since a click on ALL leaves currentVoice as it was.
 */
#include "WexenRhythmMixerSection.h"
#include "tabs/wexenrhythm/common/RhythmUnits.h"
#include "library/LibraryTables.h"
#include "library/LocalRhythmFileManager.h"

#include "ui/shell/ControlName.h"
#include "ui/shell/EmbeddedResources.h"

namespace
{
constexpr int voiceGroup = 1;
/** The kit value that INIT leaves alone: the sample (controller 70). */
constexpr int sampleValueIndex = 5;

// sendInit reads the default table with indexes 0 to numInitValues - 1, so a shorter table would
// be read past its end and a longer one would leave values unsent.
static_assert (WexenRhythmMixerSection::numInitValues == (int) std::size (LocalRhythmFileManager::defaultInstrumentValues),
               "INIT sends a voice's default values");

void styleCaption (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setFont (juce::Font (8.0f, juce::Font::plain));
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (false, false, false);
}

juce::MidiMessage controller (int number, int value)
{
    return juce::MidiMessage::controllerEvent (1, number, value);
}
} // namespace

// The voices' own table is searched before the shared list, so a number in both would count as a
// voice's own, and the first voice that has it wins. A number in neither gives -1, which lets
// handleIncomingMidiMessage go on to its tests for voice select, polyphony and controller 118.
int WexenRhythmMixerSection::voiceOfController (int number) noexcept
{
    for (int v = 0; v < numVoices; ++v)
        for (int column = 0; column < libraryTables::numRhythmOwnValues; ++column)
            if (libraryTables::rhythmVoiceController (v, column) == number)
                return v;
    for (const int shared : libraryTables::rhythmSharedControllers)
        if (shared == number)
            return selectedVoiceEntry;
    return -1;
}

//==============================================================================
WexenRhythmMixerSection::WexenRhythmMixerSection (WexenRhythmPageLink& link) : tab (link)
{
    styleCaption (trackLabel, "TRACK");
    addAndMakeVisible (trackLabel);

    // The panels are added before the buttons and the polyphony caption, so those lie in front.
    // The compact voice list relies on this: it opens over the panels' upper rows and would be
    // hidden behind them in the other order.
    for (int v = 0; v < numVoices; ++v)
        addAndMakeVisible (voiceSections.add (new WexenRhythmChannelSection (link, *this, v)));
    for (int v = 1; v < numVoices; ++v)
        voiceSections[v]->setVisible (false);

    // One round more than there are voices: index 8 becomes ALL. A button's index is its voice
    // number, which buttonClicked and selectVoice depend on, so the order of this array matters.
    for (int i = 0; i <= numVoices; ++i)
    {
        auto* button = voiceButtons.add (new juce::TextButton (juce::String (i + 1)));
        button->setName (juce::String (i + 1));
        addAndMakeVisible (button);
        button->setClickingTogglesState (true);
        button->setRadioGroupId (voiceGroup);
        button->addListener (this);
        button->setColour (juce::TextButton::buttonColourId, juce::Colours::black);
    }
    // Matches currentVoice = 0 and the one visible panel. No notification, so building the page
    // sends no voice select.
    voiceButtons[0]->setToggleState (true, juce::dontSendNotification);
    voiceButtons[allVoicesButton]->setButtonText ("ALL");

    downArrowImage = embeddedImage ("downArrow_png");
    upArrowImage = embeddedImage ("upArrow_png");
    nextVoiceButton = std::make_unique<WexenImageButton> (downArrowImage);
    previousVoiceButton = std::make_unique<WexenImageButton> (upArrowImage);
    for (auto* arrow : { nextVoiceButton.get(), previousVoiceButton.get() })
    {
        addAndMakeVisible (arrow);
        arrow->addListener (this);
        arrow->setImageInset (5.0f);
        // A held arrow repeats after 500 ms, then at 100 ms and faster the longer it is held.
        // stepVoice stops at the first and last voice, so extra clicks there send nothing.
        arrow->setRepeatSpeed (500, 100, 0);
    }

    addAndMakeVisible (voiceNumberButton);
    voiceNumberButton.addListener (this);
    voiceNumberButton.setClickingTogglesState (true);

    for (auto* b : { &copyButton, &pasteButton })
    {
        addAndMakeVisible (b);
        b->addListener (this);
        b->setEnabled (false);
    }
    addAndMakeVisible (initButton);
    initButton.addListener (this);

    styleCaption (polyphonyLabel, "8 VOICE POLYPHONY");
    addAndMakeVisible (polyphonyLabel);

    for (int i = 0; i < numVoices; ++i)
        ControlName::give (*voiceButtons[i], "VOICE " + juce::String (i + 1));
    ControlName::give (*voiceButtons[allVoicesButton], "ALL");
    for (auto [c, name] : { std::pair<juce::Component*, const char*>{ &trackLabel, "TRACK" }, { &polyphonyLabel, "POLYPHONY" }, { &voiceNumberButton, "VOICE NUMBER" }, { &copyButton, "COPY" }, { &pasteButton, "PASTE" }, { &initButton, "INIT" }, { nextVoiceButton.get(), "NEXT VOICE" }, { previousVoiceButton.get(), "PREVIOUS VOICE" } })
        ControlName::give (*c, name);
}

void WexenRhythmMixerSection::showTriggerOnEveryVoice (bool on)
{
    for (auto* panel : voiceSections)
        panel->showTrigger (on);
}

WexenRhythmMixerSection::~WexenRhythmMixerSection() = default;

//==============================================================================
void WexenRhythmMixerSection::forwardToChannel (int voice, const juce::MidiMessage& message)
{
    if (message.isController() && juce::isPositiveAndBelow (voice, voiceSections.size()))
        voiceSections[voice]->handleIncomingMidiMessage (message, message.getRawDataSize());
}

// The index is not checked here: voice must be 0 to 7, since OwnedArray returns null for any other
// and the call would go through it. forwardToChannel makes its own check.
void WexenRhythmMixerSection::deliverTo (int voice, const juce::MidiMessage& message, int numBytes)
{
    voiceSections[voice]->handleIncomingMidiMessage (message, numBytes);
}

void WexenRhythmMixerSection::setLinked (bool linked)
{
    for (auto* panel : voiceSections)
        panel->setLinked (linked);
}

void WexenRhythmMixerSection::showOnly (int voice)
{
    for (int v = 0; v < numVoices; ++v)
        voiceSections[v]->setVisible (v == voice);
    voiceNumberButton.setButtonText (juce::String (voice + 1));
    voiceSections[voice]->repaint();
}

void WexenRhythmMixerSection::selectVoice (int voice)
{
    // As its button does, also from an arrow: the voice on the instrument, ALL off, no link.
    voiceButtons[voice]->setToggleState (true, juce::dontSendNotification);
    // The silent toggle above puts ALL out through the radio group without running buttonClicked,
    // so the link has to be taken off here.
    setLinked (false);
    tab.sendMidiMessage (RhythmSender::voice, controller (voiceSelectController, voice));
    currentVoice = voice;
    showOnly (voice);

    // A chosen voice closes the compact voice list.
    if (tab.isCompactLayout() && voiceNumberButton.getToggleState())
        voiceNumberButton.setToggleState (false, juce::sendNotificationSync);
}

void WexenRhythmMixerSection::stepVoice (int direction)
{
    // Steps from the panel shown, because currentVoice is 127 while the instrument has all voices
    // selected. shownVoice() is then 0, so next gives voice 1 and previous gives 0, which differs
    // from 127 and is selected. On voice 7, next is limited to 7 and nothing is sent.
    const int target = juce::jlimit (0, numVoices - 1, shownVoice() + direction);
    if (target != currentVoice)
        selectVoice (target);
}

void WexenRhythmMixerSection::sendInit()
{
    const bool all = allButtonOn();
    // With ALL on this covers voices 0 to 7, else the shown voice alone. Each voice gets 18
    // messages, the 19 values less the sample, so ALL sends 144.
    for (int v = all ? 0 : shownVoice(); v <= (all ? numVoices - 1 : shownVoice()); ++v)
        for (int i = 0; i < numInitValues; ++i)
        {
            if (i == sampleValueIndex)
                continue;
            const auto message = controller (libraryTables::rhythmKitController (v, i), LocalRhythmFileManager::defaultInstrumentValues[i]);
            // The copy for the display goes straight to panel v below. Through
            // handleIncomingMidiMessage it would be routed by currentVoice, and after the
            // instrument's all-voices select each value would be spread over the eight panels
            // again.
            tab.sendMidiMessage (RhythmSender::voice, message);
            // Shown at once, without waiting for the instrument.
            deliverTo (v, message, 3);
        }
}

void WexenRhythmMixerSection::buttonClicked (juce::Button* button)
{
    if (button == nextVoiceButton.get())
        return stepVoice (1);
    if (button == previousVoiceButton.get())
        return stepVoice (-1);
    if (button == &voiceNumberButton)
    {
        // Opens or closes the compact voice list; ALL has its own place beside it and is not
        // touched. selectVoice also comes through here when it switches the number button off with
        // a notification.
        for (int v = 0; v < numVoices; ++v)
            voiceButtons[v]->setVisible (voiceNumberButton.getToggleState());
        return;
    }
    if (button == &initButton)
        return sendInit();

    const int index = voiceButtons.indexOf (static_cast<juce::TextButton*> (button));
    if (index == allVoicesButton)
    {
        // ALL is also reported when a click on a voice button turns it off; then nothing is sent
        // here and the link is removed.
        if (button->getToggleState())
            tab.sendMidiMessage (RhythmSender::voice, controller (voiceSelectController, allVoicesValue));
        setLinked (button->getToggleState());
        return;
    }
    // The radio group also reports the button it turned off.
    if (index >= 0 && button->getToggleState())
        selectVoice (index);
}

void WexenRhythmMixerSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    if (! message.isController())
        return;

    const int number = message.getControllerNumber();
    const int value = message.getControllerValue();
    const int entry = voiceOfController (number);

    if (entry == selectedVoiceEntry)
    {
        if (currentVoice >= numVoices)
            for (int v = 0; v < numVoices; ++v)
                deliverTo (v, message, 3);
        else
            deliverTo (currentVoice, message, 3);
        return;
    }

    if (entry >= 0)
    {
        if (currentVoice < numVoices)
            return deliverTo (entry, message, 3);

        // All voices selected on the instrument: one voice's value is every voice's.
        int column = 0;
        // This search has no end test. It stops because voiceOfController found number in this
        // voice's row of the same table; with an entry from elsewhere it would run past the row.
        while (libraryTables::rhythmVoiceController (entry, column) != number)
            ++column;
        for (int v = 0; v < numVoices; ++v)
            deliverTo (v, juce::MidiMessage::controllerEvent (message.getChannel(), libraryTables::rhythmVoiceController (v, column), value), 3);
        return;
    }

    if (number == voiceSelectController)
    {
        // 0 to 7 one voice, 127 all; 8 to 126 select nothing.
        if (value < numVoices)
        {
            // The button is lit without a notification; with one, buttonClicked would send the
            // voice select straight back to the instrument.
            currentVoice = value;
            voiceButtons[value]->setToggleState (true, juce::dontSendNotification);
            showOnly (value);
        }
        else if (value == allVoicesValue)
        {
            // currentVoice keeps 127 itself, which the tests against numVoices look for. Panel 0
            // goes on view, in step with shownVoice().
            currentVoice = value;
            voiceButtons[allVoicesButton]->setToggleState (true, juce::dontSendNotification);
            showOnly (0);
        }
        else
            return;
        // The silent toggles above did not run ALL's click handler, so the link follows its new
        // state here.
        setLinked (allButtonOn());
    }
    else if (number == polyphonyController)
    {
        polyphony = value;
        showPolyphony();
    }
    else if (number == muteSoloController)
    {
        // The voice is in the low four bits: 0x23 gives voice 3. The mask leaves 0 to 15, and 8 to
        // 15 go to panel 0, which keeps the index within deliverTo's range.
        const int voice = value & 0x0f;
        deliverTo (voice < numVoices ? voice : 0, message, numBytes);
    }
}

void WexenRhythmMixerSection::showPolyphony()
{
    polyphonyLabel.setText (juce::String (polyphony) + (tab.isCompactLayout() ? " POLY" : " VOICE POLYPHONY"),
                            juce::dontSendNotification);
}

//==============================================================================
void WexenRhythmMixerSection::resized()
{
    const bool compact = tab.isCompactLayout();
    const auto u = RhythmUnits::forPage (getLocalBounds(), compact);
    showPolyphony();

    for (auto* c : std::initializer_list<juce::Component*>{ &voiceNumberButton, nextVoiceButton.get(), previousVoiceButton.get() })
        c->setVisible (compact);

    if (! compact)
    {
        trackLabel.setVisible (true);
        trackLabel.setBounds (u.cells (1, 8, 2.5f, 10));
        trackLabel.setFont (juce::Font ((float) trackLabel.getHeight() * 0.5f, juce::Font::plain));
        // Shown whatever the compact voice list left them: the wide layout has no list.
        for (int k = 0; k < numVoices; ++k)
        {
            voiceButtons[k]->setVisible (true);
            // Each button is 3.5 rows high: voice 0 takes rows 10 to 13.5 and voice 7 rows 34.5 to
            // 38, where ALL begins.
            voiceButtons[k]->setBounds (u.cells (1, 10 + 3.5f * (float) k, 2.5f, 13.5f + 3.5f * (float) k));
        }
        voiceButtons[allVoicesButton]->setBounds (u.cells (1, 38, 2.5f, 45));
        copyButton.setBounds (u.cells (1, 45, 2.5f, 52));
        pasteButton.setBounds (u.cells (1, 52, 2.5f, 59));
        initButton.setBounds (u.cellsToBottom (1, 59, 2.5f));
        for (auto* panel : voiceSections)
            panel->setBounds (u.cellsToBottom (2.5f, 8, 10.5f));
        // The caption runs from the middle of INIT to the bottom of the page; the limit at zero
        // keeps a tiny page from giving a negative height.
        const int top = initButton.getY() + initButton.getHeight() / 2;
        polyphonyLabel.setBounds (u.x (2.5f), top, u.x (5.5f) - u.x (2.5f), juce::jmax (0, getHeight() - top));
        polyphonyLabel.setFont (juce::Font ((float) polyphonyLabel.getHeight() * 0.3f, juce::Font::plain));
        return;
    }

    // The caption has no place here.
    trackLabel.setVisible (false);
    for (int k = 0; k < numVoices; ++k)
        voiceButtons[k]->setVisible (voiceNumberButton.getToggleState());

    const float right = RhythmUnits::compactColumns;
    previousVoiceButton->setBounds (u.cells (0, 4, 2, 6));
    nextVoiceButton->setBounds (u.cells (2, 4, 4, 6));
    voiceNumberButton.setBounds (u.cells (4, 4, 6, 6));
    voiceButtons[allVoicesButton]->setBounds (u.cells (6, 4, right, 6));
    for (int k = 0; k < numVoices; ++k)
    {
        // Two rows of four: voice 5 gets columns 2 to 4 and rows 10 to 14. Voices 3 and 7, the
        // last in their rows, stretch to the right edge.
        const float c0 = 2.0f * (float) (k % 4), r0 = k < 4 ? 6.0f : 10.0f;
        voiceButtons[k]->setBounds (u.cells (c0, r0, k % 4 == 3 ? right : c0 + 2.0f, r0 + 4.0f));
    }
    for (auto* panel : voiceSections)
        panel->setBounds (u.cells (0, 6, right, 22));
    polyphonyLabel.setBounds (u.cells (0, 22, 2, 24));
    polyphonyLabel.setFont (juce::Font ((float) polyphonyLabel.getHeight() * 0.3f, juce::Font::plain));
    copyButton.setBounds (u.cells (2, 22, 4, 24));
    pasteButton.setBounds (u.cells (4, 22, 6, 24));
    initButton.setBounds (u.cells (6, 22, right, 24));
}
