/*
 * Runs a tab's header strip: level and tempo bars, transport, page and patch buttons, patch name
 * and number, and a save mode. Values that have a controller are bound to rows of headerRows in
 * levels and controls, which carry them both ways, while commands such as store, init and
 * transport go out as SysEx. addTo puts the controls and their listeners into the tab, and
 * getComponents hands them out by part. In save mode, enterSaveMode fills saveBank, saveProgram
 * and pendingPatchName, moveSaveSlot and edits of the name alter them, and storePatch sends them.
 */
#include "TwinSynthHeader.h"
#include "TwinSynthHeaderSendPath.h"
#include "core/ModelTable.h"
#include "core/SysExHeader.h"
#include "core/devices/TwinSynthDevice.h"
#include "ui/shell/ControlName.h"
#include "tabs/frame/PresetTypes.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/lookandfeel/FamilyPalettes.h"

namespace
{
using WexenColourIds::family;
using B = juce::Button;

constexpr int left = B::ConnectedOnLeft, right = B::ConnectedOnRight, bottom = B::ConnectedOnBottom;
constexpr juce::uint32 stripFrame = 0xff505050, stripShadow = 0xff343332, barTrack = 0x10f5e7dd;

enum Command
{
    patchStore = 0x08,
    initPatch = 0x1c,
    transport = 0x24,
    randomPatch = 0x64
};

constexpr int storeSubCommand = 0x41;
constexpr int nameBytes = 16;
constexpr int programsPerBank = 100;
constexpr int noLinkedSequence = 127;
constexpr int headerSenderCode = 0;
/** What the twins' NRPN controllers carry before the port puts the instrument's channel in. */
constexpr juce::uint8 nrpnStatus = 0xb1;

// The body follows the header with its bytes cut to 7 bits, since a higher one would count as a
// status byte inside the SysEx; createSysExMessage adds the bytes that open and close the message.
juce::MidiMessage makerMessage (int modelCode, std::initializer_list<int> body)
{
    juce::Array<juce::uint8> data;
    writeSysExHeader (data, modelCode);
    for (int b : body)
        data.add ((juce::uint8) (b & 0x7f));
    return juce::MidiMessage::createSysExMessage (data.getRawDataPointer(), data.size());
}

/** The characters the instrument takes in a name (codes 1 to 127), at most 16 of them. */
juce::String sevenBitName (const juce::String& name)
{
    // The limit counts kept characters, so those that are left out cost no room: of 20 characters
    // with 5 past code 127, 15 remain.
    juce::String kept;
    for (auto p = name.getCharPointer(); ! p.isEmpty() && kept.length() < nameBytes; ++p)
        if (*p >= 1 && *p <= 127)
            kept += *p;
    return kept;
}

/** A default name ("Init Patch 041") renumbered after the save slot; other names as they are. */
juce::String renumberedName (const juce::String& name, int program, TwinSynth::NameNumbering rule)
{
    // With program 7, "Init Patch 041" becomes "Init Patch 007"; "My Init Patch 041" is renumbered
    // only under the rule that looks anywhere in the name. The text up to and including the last
    // space is kept, and the number, padded to three digits, replaces the rest.
    bool numbered = false;
    for (const char* stem : { "Init Patch", "User Patch" })
        numbered = numbered || (rule == TwinSynth::NameNumbering::prefix ? name.startsWith (stem) : name.contains (stem));

    if (! numbered)
        return name;
    return name.upToLastOccurrenceOf (" ", true, false) + juce::String (program).paddedLeft ('0', 3);
}

/** 40 bpm and steps of two from the coarse value, the odd tempo in bit 6 of the fine value and
    twentieths in its bits 1 to 5. */
int tempoFromControllers (int coarse, int fine)
{
    // Coarse 40 with fine 74 gives 40 + 80 + 1 + 0.25, cut to 121. sendTempo does the reverse but
    // leaves the twentieths at 0.
    return (int) (40.0 + 2.0 * coarse + (fine >> 6) + 0.05 * ((fine >> 1) & 31));
}

void setUpOverlayLabel (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (false, false, false);
    // Clicks pass through the caption to the bar beneath, which could otherwise not be dragged
    // where the text lies.
    label.setInterceptsMouseClicks (false, false);
    label.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    label.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
}

void setUpBar (juce::Slider& slider, double minimum, double maximum, double value)
{
    slider.setSliderStyle (juce::Slider::LinearBar);
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 0, 0);
    // The range has to be in place before the value, which a slider fits into its current range:
    // 120 bpm would not survive the default range of 0 to 10.
    slider.setRange (minimum, maximum, 1.0);
    slider.setValue (value, juce::dontSendNotification);
}

juce::Colour lookAndFeelColour (juce::Component& tab, int id)
{
    // Asks the look and feel itself, so a colour set on the tab component is passed over.
    return tab.getLookAndFeel().findColour (id);
}
} // namespace

//==============================================================================
TwinSynthHeader::TwinSynthHeader (const TwinSynth::TabModel& m, DeviceTabLink& tabLink)
    : model (m),
      link (tabLink),
      levelPath (std::make_unique<TwinSynthHeaderSendPath> (tabLink, true)),
      controlPath (std::make_unique<TwinSynthHeaderSendPath> (tabLink, false)),
      levels (*levelPath, headerSenderCode, m.modelCode, nrpnStatus),
      controls (*controlPath, headerSenderCode, m.modelCode, nrpnStatus)
{
    // The bindings attach to bars and buttons that already have their ranges and toggle modes, so
    // building comes first. The two paths must likewise be declared before levels and controls in
    // the class, because those are constructed from them.
    buildControls();
    bindControls();
}

TwinSynthHeader::~TwinSynthHeader()
{
    tempoSlider.removeMouseListener (this);
}

void TwinSynthHeader::buildControls()
{
    setUpBar (volumeSlider, 0.0, 127.0, 100.0);
    setUpBar (patchGainSlider, 0.0, 127.0, 64.0);
    // 295 is the highest whole tempo that sendTempo can express: 40 + 2 * 127 + 1.
    setUpBar (tempoSlider, 40.0, 295.0, 120.0);
    setUpOverlayLabel (volumeLabel, "Volume");
    setUpOverlayLabel (patchGainLabel, "Patch Gain");
    setUpOverlayLabel (tempoLabel, "120 bpm");

    linkedSeqSlider.setCaption ("Linked Seq");
    linkedSeqSlider.setRange (0.0, 100.0, 1.0);
    // Positions run from 0, meaning off, to 100; the names differ by model while the value sent
    // does not. Position 5 reads 4 or 5 and is sent as 4 either way.
    linkedSeqSlider.setValueName (0, "SeqLink: Off");
    for (int n = 1; n <= 100; ++n)
        linkedSeqSlider.setValueName (n, "SeqLink: " + juce::String (model.linkedSequenceFromZero ? n - 1 : n));
    linkedSeqSlider.setValueOnly (true);
    linkedSeqSlider.setValue (0.0, juce::dontSendNotification);

    presetNumberLabel.setText ("000", juce::dontSendNotification);
    presetNumberLabel.setJustificationType (juce::Justification::centred);
    presetNumberLabel.setEditable (false, false, false);

    presetNameLabel.setText ("Init Patch 000", juce::dontSendNotification);
    presetNameLabel.setJustificationType (juce::Justification (model.nameLabelJustification));
    presetNameLabel.setEditable (false, false, false);
    presetNameLabel.setInterceptsMouseClicks (false, false);

    // Outside save mode the name button lets clicks through to what lies beneath.
    presetNameButton.setInterceptsMouseClicks (false, true);

    // A toggling button changes its state before buttonClicked runs, so the handler reads the new
    // state there. Tap and the plus and minus buttons stay momentary.
    for (auto* b : { &playButton, &recordButton, &randButton, &saveButton })
        b->setClickingTogglesState (true);

    for (size_t i = 0; i < pageButtons.size(); ++i)
    {
        auto& b = *pageButtons[i];
        b.setButtonText (model.widePages[i].text);
        b.setRadioGroupId (3);
        // The shared group id makes the page buttons exclusive once they are children of one tab.
        // Index 5 is the last of the row, so it has no neighbour on its right.
        b.setClickingTogglesState (true);
        b.setConnectedEdges (i == 0 ? right | bottom : (i == 5 ? left | bottom : left | right | bottom));
    }
    modulationButton.setToggleState (true, juce::dontSendNotification);

    // With -1 the repeat stays at a steady 200 ms after the first 500; enterSaveMode lets it speed
    // up to 20 ms.
    for (auto* b : { &minusButton, &plusButton })
        b->setRepeatSpeed (500, 200, -1);

    playButton.setConnectedEdges (right);
    tapButton.setConnectedEdges (left);
    saveButton.setConnectedEdges (left);
    for (auto* b : { &recordButton, &presetNameButton, &initButton, &randButton, &exitButton, &minusButton, &plusButton })
        b->setConnectedEdges (left | right);

    // The bound controls are named by their nodes; the rest by what they say, a caption by the
    // name of the bar it lies over.
    ControlName::give (tempoSlider, "Tempo");
    ControlName::give (volumeLabel, TwinSynth::headerRows.volume.node);
    ControlName::give (patchGainLabel, TwinSynth::headerRows.patchGain.node);
    ControlName::give (tempoLabel, "Tempo");
    ControlName::give (presetNumberLabel, "Patch Number");
    ControlName::give (presetNameLabel, "Patch Name");
    ControlName::give (presetNameButton, "Patch Name");
    for (auto* b : { &playButton, &tapButton, &initButton, &randButton, &exitButton, &minusButton, &plusButton, &saveButton })
        ControlName::give (*b, b->getButtonText());
    for (auto* b : pageButtons)
        ControlName::give (*b, b->getButtonText());
}

int TwinSynthHeader::pageOf (const juce::Button* button) const noexcept
{
    for (size_t i = 0; i < pageButtons.size(); ++i)
        if (button == pageButtons[i])
            return (int) i;
    return -1;
}

void TwinSynthHeader::setPageButtonsVisible (bool visible)
{
    for (auto* button : pageButtons)
        button->setVisible (visible);
}

void TwinSynthHeader::bindControls()
{
    const auto& rows = TwinSynth::headerRows;

    // Rows are added before a control is attached to their node. Volume brings its own display
    // function because its caption changes at 0; patch gain needs none.
    levels.add (rows.volume);
    levels.attach (volumeSlider, rows.volume.node, [this] (int volume) { showVolume (volume); });
    levels.add (rows.patchGain);
    levels.attach (patchGainSlider, rows.patchGain.node);

    // Record goes out as 127 or 0, and any value but 0 counts as on when it comes in.
    controls.add (rows.record, { [] (int on) { return on != 0 ? 127 : 0; }, [] (int value) { return std::optional<int> (value != 0 ? 1 : 0); } });
    controls.attach (recordButton, rows.record.node);

    // The bar's one value goes out as two controllers; the fine value, which the instrument
    // reports second, shows both.
    controls.add ({ rows.tempoCoarse, rows.tempoFine });
    controls.follow (rows.tempoFine.node, [this] (int fine) {
        showTempo (tempoFromControllers (controls.valueOf (TwinSynth::headerRows.tempoCoarse.node), fine));
    });

    // Position 0 is no linked sequence (127 on the instrument), 1 to 100 its sequences 0 to 99.
    controls.add (rows.linkedSequence,
                  { [] (int position) { return position >= 1 && position <= 100 ? position - 1 : noLinkedSequence; },
                    [] (int value) { return std::optional<int> (value > 99 ? 0 : value + 1); } });
    controls.attach (linkedSeqSlider, rows.linkedSequence.node,
                     [this] (int position) { linkedSeqSlider.setValue (position, juce::dontSendNotification); });

    // Reports record changes that came from the instrument; a click on the button is kept out by
    // the fromInstrument test.
    controls.onChange = [this] (const juce::String& node, int value, bool fromInstrument) {
        if (fromInstrument && node == TwinSynth::headerRows.record.node && onRecordReported)
            onRecordReported (value != 0);
    };
}

void TwinSynthHeader::addTo (juce::Component& tab, juce::Button::Listener& pageButtonListener)
{
    applyStyle (tab);

    // No listener is added in this method for volume, patch gain, record and linked sequence,
    // because the bindings made in bindControls serve them already.
    tempoSlider.addListener (this);
    tempoSlider.addMouseListener (this, false);
    tempoLabel.addListener (this);
    presetNameLabel.addListener (this);

    // A later child lies in front of an earlier one, so a caption has to follow its bar, and the
    // name label the name button. Another order could hide the texts.
    juce::Component* inOrder[] = { &volumeSlider, &volumeLabel, &linkedSeqSlider, &patchGainSlider, &patchGainLabel,
                                   &tempoSlider, &tempoLabel, &playButton, &recordButton, &tapButton,
                                   &presetManagerButton, &modulationButton, &fxButton, &sequencerButton,
                                   &keyboardButton, &settingsButton, &presetNameButton, &presetNumberLabel,
                                   &presetNameLabel, &initButton, &randButton, &exitButton, &minusButton,
                                   &plusButton, &saveButton };
    for (auto* c : inOrder)
    {
        // Exit is the one control that starts hidden, until enterSaveMode shows it.
        // addChildComponent leaves the visibility set here as it is.
        c->setVisible (c != &exitButton);
        tab.addChildComponent (c);
    }

    for (auto* b : pageButtons)
        b->addListener (&pageButtonListener);
    for (auto* b : { &playButton, &tapButton, &presetNameButton, &initButton, &randButton, &exitButton, &minusButton,
                     &plusButton, &saveButton })
        b->addListener (this);
}

void TwinSynthHeader::applyStyle (juce::Component& tab)
{
    const auto buttonColour = lookAndFeelColour (tab, juce::TextButton::buttonColourId);
    const auto onColour = lookAndFeelColour (tab, juce::TextButton::buttonOnColourId);

    if (model.headerStyle == TwinSynth::HeaderStyle::zarnel)
    {
        for (auto* s : { &volumeSlider, &patchGainSlider, &tempoSlider })
            s->setColour (juce::Slider::backgroundColourId, onColour);

        // The toggling buttons and Tap swap the two colours; the others take the on colour.
        for (auto* b : { &playButton, &recordButton, &tapButton, &randButton, &saveButton })
        {
            b->setColour (juce::TextButton::buttonColourId, onColour);
            b->setColour (juce::TextButton::buttonOnColourId, buttonColour);
        }
        for (auto* b : { &presetNameButton, &initButton, &exitButton, &minusButton, &plusButton })
            b->setColour (juce::TextButton::buttonColourId, onColour);

        presetNumberLabel.setColour (juce::Label::backgroundColourId, onColour);
        presetNumberLabel.setColour (juce::Label::textColourId, lookAndFeelColour (tab, family (0x05)));
        presetNameLabel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
        for (auto* l : { &presetNumberLabel, &presetNameLabel })
            l->setColour (juce::Label::outlineColourId, lookAndFeelColour (tab, family (0x09)));
        return;
    }

    const auto controlBackground = lookAndFeelColour (tab, family (0x03));
    const auto tabColour = tab.findColour (family (0x01), false);

    for (auto* s : { &volumeSlider, &patchGainSlider, &tempoSlider })
    {
        s->setColour (juce::Slider::backgroundColourId, controlBackground);
        s->setColour (family (0x09), juce::Colour (stripFrame));
        s->setColour (juce::Slider::trackColourId, juce::Colour (barTrack));
        s->setColour (family (0x01), tabColour);
    }

    linkedSeqSlider.setBackgroundColour (controlBackground);
    linkedSeqSlider.setColour (family (0x09), juce::Colour (stripFrame));

    for (auto* l : { &presetNumberLabel, &presetNameLabel })
    {
        l->setColour (juce::Label::backgroundColourId, controlBackground);
        l->setColour (juce::Label::outlineColourId, juce::Colour (stripFrame));
    }

    for (auto* b : { &playButton, &recordButton, &tapButton, &initButton, &randButton, &exitButton, &minusButton,
                     &plusButton, &saveButton, &presetNameButton })
    {
        b->setColour (juce::TextButton::buttonColourId, controlBackground);
        b->setColour (family (0x09), juce::Colour (stripFrame));
        if (b != &presetNameButton)
            b->setColour (family (0x02), juce::Colour (stripShadow));
    }

    for (auto* b : { &playButton, &recordButton, &tapButton, &randButton, &saveButton })
        b->setColour (juce::TextButton::buttonOnColourId, buttonColour);
}

// Controls that lie over each other, such as a bar and its caption, form one part and come back
// together. Parts that are not the header's, and a page index out of range, give an empty array.
juce::Array<juce::Component*> TwinSynthHeader::getComponents (TwinSynth::Part part, int index) const
{
    using P = TwinSynth::Part;
    auto& h = const_cast<TwinSynthHeader&> (*this);

    switch (part)
    {
        case P::presetNumberLabel: return { &h.presetNumberLabel };
        case P::presetName: return { &h.presetNameLabel, &h.presetNameButton };
        case P::minusButton: return { &h.minusButton };
        case P::plusButton: return { &h.plusButton };
        case P::initButton: return { &h.initButton };
        case P::randButton: return { &h.randButton };
        case P::exitButton: return { &h.exitButton };
        case P::saveButton: return { &h.saveButton };
        case P::playButton: return { &h.playButton };
        case P::recordButton: return { &h.recordButton };
        case P::tempo: return { &h.tempoSlider, &h.tempoLabel };
        case P::tapButton: return { &h.tapButton };
        case P::linkedSeqSlider: return { &h.linkedSeqSlider };
        case P::patchGain: return { &h.patchGainSlider, &h.patchGainLabel };
        case P::volume: return { &h.volumeSlider, &h.volumeLabel };
        case P::pageButton:
            if (juce::isPositiveAndBelow (index, (int) pageButtons.size()))
                return { pageButtons[(size_t) index] };
            return {};
        case P::panel:
        case P::joystickCompanion:
        case P::menuButton:
        case P::closePageButton:
        case P::mask: break;
    }
    return {};
}

void TwinSynthHeader::setLabelFonts (float height, int nameBorder)
{
    // A layout without height would ask for a font of height 0; the lower limit keeps it above
    // that.
    const juce::Font font (juce::jlimit (0.1f, 10000.0f, height));
    for (auto* l : { &presetNumberLabel, &presetNameLabel, &tempoLabel, &patchGainLabel, &volumeLabel })
        l->setFont (font);
    presetNameLabel.setBorderSize ({ 0, nameBorder, 0, nameBorder });
}

void TwinSynthHeader::mouseDoubleClick (const juce::MouseEvent& e)
{
    // The position is the clicked component's, the bar's or the tab's.
    const auto p = e.getPosition();
    // The caption ignores clicks, so a double click on it lands on the bar, which passes it on
    // through the mouse listener added in addTo. The editor is opened from here because the label
    // is set not to open it on clicks.
    if (p.x >= 0 && p.y >= 0 && p.x < tempoSlider.getWidth() && p.y < tempoSlider.getHeight())
        tempoLabel.showEditor();
}

//==============================================================================
bool TwinSynthHeader::receive (const juce::MidiMessage& controller)
{
    // The second group is asked only when levels did not take the message; true means that one of
    // them did.
    return levels.receive (controller) || controls.receive (controller);
}

void TwinSynthHeader::receiveNrpn (const juce::MidiRPNMessage& nrpn)
{
    controls.receiveNrpn (nrpn.parameterNumber, nrpn.value & 0x7f);
}

void TwinSynthHeader::showTransport (bool playing)
{
    // Silent, because a notification would run buttonClicked and send the transport command back
    // to the instrument.
    playButton.setToggleState (playing, juce::dontSendNotification);
}

void TwinSynthHeader::showReportedPatch (const juce::String& name, int bank, int program)
{
    // Setting a label's text ends its edit and throws the typed text away.
    if (presetNameLabel.isBeingEdited())
        reportedNameWhileEditing = name;
    else
        presetNameLabel.setText (name, juce::dontSendNotification);
    showPresetNumber (bank, program);
}

void TwinSynthHeader::showLoadedPatch (const juce::String& name, int bank, int slot)
{
    presetNumberLabel.setText (toZeroPaddedString (bank * PresetSlot::slotsPerBank + slot, 3), juce::dontSendNotification);
    presetNameLabel.setText (name, juce::dontSendNotification);
}

void TwinSynthHeader::showTempoAndVolume (int coarse, int fine, int volume)
{
    const auto& rows = TwinSynth::headerRows;
    // Coarse has to be stored before fine: showing fine triggers the follower set up in
    // bindControls, which reads the stored coarse value. The other way round, the display would
    // join the new fine value to the old coarse one.
    controls.show (rows.tempoCoarse.node, coarse & 0x7f);
    controls.show (rows.tempoFine.node, fine & 0x7f);
    levels.show (rows.volume.node, volume & 0x7f);
}

int TwinSynthHeader::getTempoCoarse() const
{
    return controls.valueOf (TwinSynth::headerRows.tempoCoarse.node);
}

void TwinSynthHeader::showVolume (int volume)
{
    const bool muted = volume == 0;
    volumeSlider.setValue (volume, juce::dontSendNotification);
    volumeLabel.setText (muted ? "Muted" : "Volume", juce::dontSendNotification);
    // The normal colour is fetched from the look and feel, since asking the label itself would
    // return the muted colour set on it earlier.
    volumeLabel.setColour (juce::Label::textColourId, muted ? juce::Colour (mutedColour) : volumeLabel.getLookAndFeel().findColour (juce::Label::textColourId));
}

void TwinSynthHeader::showTempo (int bpm)
{
    tempoSlider.setValue (bpm, juce::dontSendNotification);
    tempoLabel.setText (juce::String (bpm) + " bpm", juce::dontSendNotification);
}

void TwinSynthHeader::showPresetNumber (int bank, int program)
{
    presetNumberLabel.setText (juce::String (bank * 100 + program).paddedLeft ('0', 3), juce::dontSendNotification);
}

//==============================================================================
void TwinSynthHeader::sliderValueChanged (juce::Slider* slider)
{
    if (slider == &tempoSlider)
        sendTempo (juce::roundToInt (slider->getValue()));
}

void TwinSynthHeader::sendTempo (int bpm)
{
    tempoLabel.setText (juce::String (bpm) + " bpm", juce::dontSendNotification);

    // Coarse steps of two from 40, and the odd tempo in bit 6 of the fine value.
    const int even = bpm & ~1;
    // 121 goes out as coarse 40 and fine 64, from which tempoFromControllers makes 121 again.
    // Coarse goes first, in the order in which the follower expects the pair.
    controls.edit (TwinSynth::headerRows.tempoCoarse.node, juce::jlimit (0, 127, (even - 40) / 2));
    controls.edit (TwinSynth::headerRows.tempoFine.node, 64 * (bpm - even));
}

void TwinSynthHeader::labelTextChanged (juce::Label* label)
{
    if (label == &presetNameLabel)
    {
        // The label shows at once what storePatch would send: characters past code 127 gone and at
        // most 16 left. Setting the text silently keeps this method from being called again.
        pendingPatchName = sevenBitName (label->getText());
        label->setText (pendingPatchName, juce::dontSendNotification);
    }
    else if (label == &tempoLabel)
    {
        // The slider limits the typed number to its range, so 999 becomes 295 and an empty text
        // 40. Its notification leads to sliderValueChanged, which sends the tempo.
        tempoSlider.setValue (label->getText().getDoubleValue(), juce::sendNotification);
        // A typed tempo equal to the current one sends nothing, but still reads as a tempo.
        tempoLabel.setText (juce::String (juce::roundToInt (tempoSlider.getValue())) + " bpm", juce::dontSendNotification);
    }
}

void TwinSynthHeader::editorHidden (juce::Label* label, juce::TextEditor& textEditor)
{
    if (label != &presetNameLabel || ! reportedNameWhileEditing.has_value())
        return;

    // The exchange empties the stored report whatever follows, so the next edit does not meet an
    // old name.
    const auto reported = sevenBitName (*std::exchange (reportedNameWhileEditing, std::nullopt));
    // Enter has put the typed text in already, and it stays. Losing the focus puts it in after
    // this call, over the reported name; an Escape leaves the reported name.
    const bool typedTextTaken = label->getText() != nameAtEditStart && label->getText() == textEditor.getText();
    // Take a label that read "Bass" and a typed "Lead": after Enter it already reads "Lead" and
    // stays so. After Escape it still reads "Bass", the test fails and the reported name is put
    // in.
    if (typedTextTaken)
        return;

    pendingPatchName = reported;
    label->setText (reported, juce::dontSendNotification);
}

void TwinSynthHeader::editorShown (juce::Label* label, juce::TextEditor& textEditor)
{
    if (label == &presetNameLabel)
        nameAtEditStart = label->getText();
    // Three digits are enough for the range of 40 to 295. The true hands the filter to the editor,
    // which deletes it.
    if (label == &tempoLabel)
        textEditor.setInputFilter (new juce::TextEditor::LengthAndCharacterRestriction (3, "0123456789"), true);
}

//==============================================================================
void TwinSynthHeader::buttonClicked (juce::Button* button)
{
    if (button == &initButton)
        link.send (headerSenderCode, makerMessage (model.modelCode, { initPatch, 0 }));
    else if (button == &presetNameButton)
    {
        if (saveMode)
            presetNameLabel.showEditor();
    }
    else if (button == &plusButton || button == &minusButton)
    {
        const int direction = button == &plusButton ? 1 : -1;
        if (saveMode)
            moveSaveSlot (direction);
        else
            stepPatch (direction);
    }
    else if (button == &saveButton)
    {
        // The click has already flipped the state: on means that save mode begins, off is the
        // second click, which stores.
        if (saveButton.getToggleState())
            enterSaveMode();
        else
            storePatch();
    }
    else if (button == &exitButton)
        exitSaveMode();
    else if (button == &randButton)
    {
        link.send (headerSenderCode, makerMessage (model.modelCode, { randomPatch, 0 }));
        // The button toggles but stands for a single action, so its state is put back, without a
        // notification that would send the command again.
        randButton.setToggleState (false, juce::dontSendNotification);
    }
    else if (button == &playButton)
        link.writeDirect (makerMessage (model.modelCode, { transport, playButton.getToggleState() ? 1 : 0 }));
    else if (button == &tapButton)
    {
        // A result of 0 or less leaves the tempo as it is. Otherwise the bar's notification leads
        // to sliderValueChanged, which sends it like a dragged value.
        const int tempo = tapTempo.tap();
        if (tempo > 0)
            tempoSlider.setValue (tempo, juce::sendNotification);
    }
}

//==============================================================================
int TwinSynthHeader::patchBanks() const
{
    // At least 1, because callers divide by this number and limit banks to one less than it.
    return juce::jmax (1, ModelTable::get (model.modelCode).patchBanks);
}

void TwinSynthHeader::stepPatch (int direction)
{
    const auto* object = link.getTwinSynthDevice();
    if (object == nullptr || ! link.isConnected())
        return;

    // A bank the model does not have steps from its last one.
    const int banks = patchBanks();
    int bank = juce::jlimit (0, banks - 1, object->currentBank);
    // The limit comes before the step, so program lies between -1 and 100 and a single wrap is
    // enough. With two banks, plus from bank 1, program 99 leads to bank 0, program 0, and minus
    // leads back.
    int program = juce::jlimit (0, programsPerBank - 1, object->currentProgram) + direction;

    if (program >= programsPerBank)
    {
        program = 0;
        bank = (bank + 1) % banks;
    }
    else if (program < 0)
    {
        program = programsPerBank - 1;
        bank = (bank + banks - 1) % banks;
    }

    const int channel = link.getDeviceChannel();
    // Bank select has to go first, since in MIDI it takes effect with the program change that
    // follows. The name and number on screen are not touched here; showReportedPatch sets them
    // when a patch is reported.
    link.writeDirect (juce::MidiMessage::controllerEvent (channel, 0, bank));
    link.writeDirect (juce::MidiMessage::programChange (channel, program));
}

// Starts the save slot at the device's current patch and the pending name at the name shown, so
// that storing without further changes writes to the slot the patch came from.
void TwinSynthHeader::enterSaveMode()
{
    saveMode = true;
    presetNameButton.setInterceptsMouseClicks (true, true);
    for (auto* b : { &minusButton, &plusButton })
        b->setRepeatSpeed (500, 200, 20);
    exitButton.setVisible (true);

    // Without a device object the slot stays as the last save mode left it.
    if (const auto* object = link.getTwinSynthDevice())
    {
        saveBank = juce::jlimit (0, patchBanks() - 1, object->currentBank);
        saveProgram = juce::jlimit (0, programsPerBank - 1, object->currentProgram);
    }

    pendingPatchName = presetNameLabel.getText();
    presetNameLabel.setText (pendingPatchName, juce::dontSendNotification);

    if (onSaveModeChanged)
        onSaveModeChanged (true);
}

// Shared by storing and by leaving without storing. It leaves the pending name and the save slot
// alone, since storePatch still needs them after this call.
void TwinSynthHeader::endSaveModeControls()
{
    saveMode = false;
    presetNameButton.setInterceptsMouseClicks (false, true);
    for (auto* b : { &minusButton, &plusButton })
        b->setRepeatSpeed (500, 200, -1);
    exitButton.setVisible (false);

    if (onSaveModeChanged)
        onSaveModeChanged (false);
}

void TwinSynthHeader::moveSaveSlot (int direction)
{
    const int banks = patchBanks();
    int slot = juce::jlimit (0, banks - 1, saveBank) * programsPerBank + saveProgram + direction;
    // Adding the total first keeps the remainder from going negative: with two banks, slot 0 minus
    // 1 gives 199, which is bank 1, program 99.
    slot = (slot + banks * programsPerBank) % (banks * programsPerBank);
    saveBank = slot / programsPerBank;
    saveProgram = slot % programsPerBank;

    showPresetNumber (saveBank, saveProgram);
    // Only a default name follows the slot; another name comes back unchanged and the label is not
    // touched.
    const auto renamed = renumberedName (pendingPatchName, saveProgram, model.nameNumbering);
    if (renamed != pendingPatchName)
    {
        pendingPatchName = renamed;
        presetNameLabel.setText (pendingPatchName, juce::dontSendNotification);
    }
}

void TwinSynthHeader::storePatch()
{
    endSaveModeControls();

    // The pending name may hold what the instrument reported (Latin-1 above 127): only 7-bit
    // bytes go into the SysEx.
    const auto name = sevenBitName (pendingPatchName);
    juce::Array<juce::uint8> data;
    writeSysExHeader (data, model.modelCode);
    data.add (patchStore);
    data.add (storeSubCommand);
    data.add ((juce::uint8) saveBank);
    data.add ((juce::uint8) saveProgram);
    // The name field has a fixed 16 bytes and a shorter name is filled up with zeros, so 20 bytes
    // follow the header whatever the name.
    for (int i = 0; i < nameBytes; ++i)
        data.add (i < name.length() ? (juce::uint8) name[i] : 0);

    link.writeDirect (juce::MidiMessage::createSysExMessage (data.getRawDataPointer(), data.size()));
}

void TwinSynthHeader::exitSaveMode()
{
    // Silent, because a notification would run buttonClicked, which would find the button off and
    // store the patch that the user chose not to save.
    saveButton.setToggleState (false, juce::dontSendNotification);
    endSaveModeControls();

    if (const auto* object = link.getTwinSynthDevice())
    {
        // Save mode may have changed the number and name on screen, so both go back to the
        // device's current patch; without a device object they stay as they are.
        showPresetNumber (juce::jlimit (0, patchBanks() - 1, object->currentBank),
                          juce::jlimit (0, programsPerBank - 1, object->currentProgram));
        presetNameLabel.setText (object->currentPatchName, juce::dontSendNotification);
    }
}
