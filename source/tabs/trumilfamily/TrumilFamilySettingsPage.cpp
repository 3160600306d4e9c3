/*
 * Builds one Control for each row of the model's table and keeps the controls in step with the
 * instrument both ways. A click or a slider move finds its Control and goes to userChanged, which
 * sends the setting and, for some kinds, applies it to the port and the device object. Reports
 * come back through handleSysEx and setFromReport, which move the controls without notification so
 * that a report is not sent out again as a change. A row's kind decides how it behaves, its send
 * and report fields how its bytes are written and read.
 */
#include "TrumilFamilySettingsPage.h"
#include "TrumilFamilyPageLink.h"
#include "core/devices/Trumil.h"
#include "core/devices/TrumilFamilyDevice.h"
#include "tabs/frame/VersionGate.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"

using namespace TrumilFamilySettings;
using SettingsRows::valueByte;

namespace
{
constexpr int omniOnController = 124, omniOffController = 125;
// Buttons with the same parent and group number switch each other off, so a row's radioGroup must
// not be 12.
constexpr int pageButtonRadioGroup = 12;
constexpr int numPages = 3;
constexpr int autoClockSource = 3;
constexpr juce::uint32 rowLabelTextArgb = 0xff373737, valueLabelArgb = 0xff666666;
} // namespace

//==============================================================================
TrumilFamilySettingsPage::TrumilFamilySettingsPage (const TrumilFamily::PageContext& context, const Model& m)
    : model (m),
      tab (context.tab),
      link (context.link),
      layoutHelper (context.layout)
{
    const bool compact = layoutHelper.compactLayout;

    if (model.arrangement == Arrangement::scrollingRows)
    {
        // No bars are drawn, yet the third argument still allows vertical scrolling.
        viewport.setScrollBarsShown (false, false, true, false);
        // False leaves contentComponent to this page; the viewport must not delete a member.
        viewport.setViewedComponent (&contentComponent, false);
        addAndMakeVisible (viewport);
    }

    host().addAndMakeVisible (firmwareNoticeButton);
    firmwareNoticeButton.setEnabled (false);

    if (model.titleCaption != nullptr)
    {
        styleRowLabel (pageTitleLabel, compact ? model.compactTitleCaption : model.titleCaption);
        for (int i = 0; i < numPages; ++i)
        {
            auto* button = pageButtons.add (std::make_unique<juce::TextButton> ("PAGE " + juce::String (i + 1)));
            button->setRadioGroupId (pageButtonRadioGroup);
            button->addListener (this);
            button->setClickingTogglesState (true);
            host().addAndMakeVisible (button);
        }
        // Lit without a notification, because the rows that showPage would go through are not
        // built yet; it is called at the end.
        pageButtons[0]->setToggleState (true, juce::dontSendNotification);
    }

    styleValueLabel (firmwareVersionValueLabel, "1.0");
    styleRowLabel (firmwareVersionLabel, compact ? model.compactFirmwareCaption : model.firmwareCaption);

    const auto* clockTexts = compact ? model.compactClockTexts : model.clockTexts;
    styleValueLabel (clockSourceValueLabel, clockTexts[0]);
    // Hidden again, as styleValueLabel makes it visible; updateClockLabel shows it once AUTO is
    // lit.
    clockSourceValueLabel.setVisible (false);

    for (int i = 0; i < model.numRows; ++i)
    {
        auto control = std::make_unique<Control>();
        // A Control points into the model's table, which must stay in place as long as the page
        // lives.
        control->row = &model.rows[i];
        build (*control, compact);
        controls.push_back (std::move (control));
    }

    if (model.touchNote != nullptr)
    {
        styleRowLabel (touchSensitivityNoteLabel, model.touchNote);
        touchSensitivityNoteLabel.setJustificationType (juce::Justification::centred);
        touchSensitivityNoteLabel.setVisible (false);
    }

    // Above every other child, so that the controls show through rounded windows.
    for (int i = 0; i < model.numMasks; ++i)
        host().addAndMakeVisible (rowMasks.add (std::make_unique<TrumilRoundRectangleMask>()));

    // Needs all controls and masks in place. The scrolling rows get their visibility from
    // layOutRows instead.
    if (model.arrangement == Arrangement::pagedGrid)
        showPage (0);
}

TrumilFamilySettingsPage::~TrumilFamilySettingsPage()
{
    for (auto& control : controls)
    {
        if (control->slider != nullptr)
            control->slider->removeListener (this);
        for (auto* button : control->buttons)
            button->removeListener (this);
    }
    for (auto* button : pageButtons)
        button->removeListener (this);
}

// The parent of the rows, masks and captions. In the scrolling arrangement this is the component
// inside the viewport, so what is added to the page itself would not scroll along.
juce::Component& TrumilFamilySettingsPage::host() noexcept
{
    return model.arrangement == Arrangement::scrollingRows ? contentComponent : *this;
}

// Also adds the label to host() and makes it visible, so a caller that wants it hidden or aligned
// otherwise must say so afterwards.
void TrumilFamilySettingsPage::styleRowLabel (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::backgroundColourId, juce::Colours::transparentBlack);
    label.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    label.setColour (juce::Label::textColourId, juce::Colour (rowLabelTextArgb));
    label.setJustificationType (juce::Justification::centredRight);
    label.setEditable (false, false, false);
    host().addAndMakeVisible (label);
}

void TrumilFamilySettingsPage::styleValueLabel (juce::Label& label, const juce::String& text)
{
    label.setText (text, juce::dontSendNotification);
    label.setColour (juce::Label::backgroundColourId, juce::Colour (valueLabelArgb));
    label.setJustificationType (juce::Justification::centred);
    label.setEditable (false, false, false);
    host().addAndMakeVisible (label);
}

void TrumilFamilySettingsPage::build (Control& control, bool compact)
{
    const auto& row = *control.row;
    control.label = std::make_unique<juce::Label>();
    styleRowLabel (*control.label, compact ? row.compactCaption : row.caption);

    // The channel row gets both a slider and buttons: the slider passes its moves on as clicks of
    // the button at the same index.
    if (row.kind == Kind::slider || row.kind == Kind::channel)
        buildSlider (control);
    if (row.kind != Kind::slider)
        buildButtons (control);

    if (row.kind == Kind::channel)
    {
        control.buttons[row.start]->setToggleState (true, juce::dontSendNotification);
        // The paged layout shows the slider alone; the rows layout shows one or the other.
        for (auto* button : control.buttons)
            button->setVisible (false);
        control.slider->setVisible (model.arrangement == Arrangement::pagedGrid);
    }
}

void TrumilFamilySettingsPage::buildSlider (Control& control)
{
    const auto& row = *control.row;
    control.slider = std::make_unique<TrumilTextSlider>();
    auto& slider = *control.slider;
    host().addAndMakeVisible (slider);
    // Slider positions are row indices from 0, not the numbers shown: with count 16 and
    // firstNumber 1, position 0 reads 1 and position 15 reads 16.
    slider.setRange (0.0, (double) (row.count - 1), 1.0);
    for (int i = 0; i < row.count; ++i)
        slider.setValueName (i, row.texts != nullptr ? juce::String (row.texts[i]) : juce::String (row.firstNumber + i));
    slider.setTextHeightFactor ((double) 0.3f);
    slider.setValueOnly (true);
    slider.resized();
    slider.setValueAndText (juce::jmax (0, row.start), juce::dontSendNotification);
    slider.addListener (this);
}

void TrumilFamilySettingsPage::buildButtons (Control& control)
{
    const auto& row = *control.row;
    const bool compact = layoutHelper.compactLayout;
    for (int i = 0; i < row.count; ++i)
    {
        juce::String text = row.texts[i];
        if (row.effect == Effect::clockSource)
            text = (compact ? model.compactClockTexts : model.clockTexts)[i];
        // The channel buttons carry their number as their name too.
        auto* button = control.buttons.add (
            std::make_unique<juce::TextButton> (row.kind == Kind::channel ? text : juce::String(), juce::String()));
        button->setButtonText (text);
        // A choice button does not light itself when clicked; lightChoice does that for the whole
        // row.
        button->setClickingTogglesState (row.kind != Kind::choice);
        if (row.radioGroup > 0)
            button->setRadioGroupId (row.radioGroup);
        button->addListener (this);
        host().addAndMakeVisible (button);
    }
    if (row.kind == Kind::radio && row.start >= 0)
        control.buttons[row.start]->setToggleState (true, juce::dontSendNotification);
}

//==============================================================================
const Row* TrumilFamilySettingsPage::getRow (const juce::String& caption) const
{
    // Matches the long caption, even while the compact one is on screen; the first row wins.
    for (const auto& control : controls)
        if (caption == control->row->caption)
            return control->row;
    return nullptr;
}

juce::Label* TrumilFamilySettingsPage::getLabel (const juce::String& caption) const
{
    for (const auto& control : controls)
        if (caption == control->row->caption)
            return control->label.get();
    return nullptr;
}

juce::Array<juce::TextButton*> TrumilFamilySettingsPage::getButtons (const juce::String& caption) const
{
    juce::Array<juce::TextButton*> buttons;
    for (const auto& control : controls)
        if (caption == control->row->caption)
            buttons.addArray (control->buttons);
    return buttons;
}

TrumilTextSlider* TrumilFamilySettingsPage::getSlider (const juce::String& caption) const
{
    for (const auto& control : controls)
        if (caption == control->row->caption)
            return control->slider.get();
    return nullptr;
}

// Finds the row a component belongs to. index becomes the button's position in the row, or -1 for
// the slider; when nothing matches the result is null and index is left alone.
const TrumilFamilySettingsPage::Control* TrumilFamilySettingsPage::find (const juce::Component* component,
                                                                         int& index) const
{
    for (const auto& control : controls)
    {
        if (control->slider.get() == component)
        {
            index = -1;
            return control.get();
        }
        for (int i = 0; i < control->buttons.size(); ++i)
            if (control->buttons[i] == component)
            {
                index = i;
                return control.get();
            }
    }
    return nullptr;
}

const TrumilFamilySettingsPage::Control* TrumilFamilySettingsPage::find (Effect wanted) const
{
    for (const auto& control : controls)
        if (control->row->effect == wanted)
            return control.get();
    return nullptr;
}

//==============================================================================
void TrumilFamilySettingsPage::sliderValueChanged (juce::Slider* slider)
{
    int index = 0;
    const auto* control = find (slider, index);
    if (control == nullptr)
        return;

    const int position = (int) slider->getValue();
    if (control->row->kind == Kind::channel)
    {
        // The channel leaves with its button's click, which the framework delivers later.
        if (auto* button = control->buttons[position])
            button->triggerClick();
        // The click comes back through buttonClicked and userChanged and sends the channel there;
        // going on here would send it twice.
        return;
    }
    userChanged (*control, position, true);
}

void TrumilFamilySettingsPage::buttonClicked (juce::Button* button)
{
    // Only text buttons are listened to, so the cast holds. indexOf gives -1 for a button of a
    // row.
    const int page = pageButtons.indexOf (static_cast<juce::TextButton*> (button));
    if (page >= 0)
    {
        // The radio group reports the button that went off as well.
        if (button->getToggleState())
            showPage (page);
        return;
    }

    int index = 0;
    if (const auto* control = find (button, index); control != nullptr && index >= 0)
        userChanged (*control, index, button->getToggleState());
}

// Carries out a change by the user; reports do not come this way. The order differs by kind:
// slider and radio rows apply the effect before sending, the channel row sends first and applies
// last. Choice and toggle rows do not call applyEffect.
void TrumilFamilySettingsPage::userChanged (const Control& control, int index, bool on)
{
    const auto& row = *control.row;
    switch (row.kind)
    {
        case Kind::slider:
            applyEffect (control, index);
            send (control, index, on);
            break;
        case Kind::radio:
            // A click in a radio group also reports the button that went off. Without this return
            // its value would be sent as well; rows with sendsEveryReport let both through.
            if (! on && ! row.sendsEveryReport)
                return;
            applyEffect (control, index);
            send (control, index, on);
            break;
        case Kind::channel:
            send (control, index, on);
            control.slider->setValueAndText (index, juce::dontSendNotification);
            applyEffect (control, index);
            break;
        case Kind::choice:
            lightChoice (control, index);
            send (control, index, on);
            break;
        case Kind::toggles: send (control, index, on); break;
    }

    if (row.effect == Effect::touchNote)
    {
        // Set only by a change that got this far, so a radio button going off does not count
        // unless its row sends every report.
        touchNoteWanted = true;
        updateTouchNote();
    }
}

// Writes the change in the form the row's table entry asks for. index is the position in the row;
// the on state matters only to the routing, thru and filter forms, where each switch is sent on
// its own.
void TrumilFamilySettingsPage::send (const Control& control, int index, bool on)
{
    const auto& row = *control.row;
    const int state = on ? 1 : 0;
    switch (row.send)
    {
        case Send::none: break;
        case Send::value: sendSettings ({ row.command, index }); break;
        case Send::valuePlusOne: sendSettings ({ row.command, index + 1 }); break;
        case Send::subCommandValue: sendSettings ({ row.command, row.subCommand, index }); break;
        // The instrument's order runs against the buttons': of four, button 0 is sent as 3 and
        // button 3 as 0.
        case Send::subCommandReversed: sendSettings ({ row.command, row.subCommand, row.count - 1 - index }); break;
        case Send::routing:
            // The first switch writes entry 0 alone; the second goes on to the usbThru form, which
            // writes entries 1 and 2 with the same state.
            if (index == 0)
                return sendSettings ({ row.command, 0, state });
            [[fallthrough]];
        case Send::usbThru:
            sendSettings ({ row.command, 1, state });
            sendSettings ({ row.command, 2, state });
            break;
        case Send::filterBit:
            // A lit button lets its kind of message through: its bit is clear.
            sendSettings ({ row.command, row.subCommand, model.midiFilterBits[index], on ? 0 : 1 });
            break;
        case Send::omniController:
            // On channel 1: the port puts the instrument's channel in.
            tab.sendMidiMessage (senderCode, juce::MidiMessage::controllerEvent (1, index != 0 ? omniOnController : omniOffController, 0));
            break;
        case Send::audioInNrpn: break;
    }
}

void TrumilFamilySettingsPage::sendSettings (std::initializer_list<int> bytes)
{
    tab.sendMidiMessage (senderCode, SettingsRows::settingsMessage (model.modelCode, bytes));
}

// value is the position in the row, not the instrument's number. The port is told first and in any
// case; the device object is updated only when the link has one.
void TrumilFamilySettingsPage::applyEffect (const Control& control, int value)
{
    const auto what = control.row->effect;
    SettingsRows::applyToPort (link, what, value);

    auto* object = link.getTrumilFamilyDevice();
    if (object == nullptr)
        return;
    // Null for a device of the family that is not a Trumil, which skips the fields only a Trumil
    // has.
    auto* trumilObject = dynamic_cast<Trumil*> (object);

    switch (what)
    {
        // Row positions count from 0, MIDI channels from 1: position 9 is channel 10.
        case Effect::midiChannel: object->getSharedState().midiChannel = value + 1; break;
        case Effect::mpe:
            if (trumilObject != nullptr)
                trumilObject->useAlternateChannel = value != 0;
            break;
        case Effect::mpeMasterChannel:
            if (trumilObject != nullptr)
                trumilObject->alternateChannel = SettingsRows::mpeMasterChannelOf (value);
            break;
        case Effect::omni:
            if (model.omniFlag == OmniFlag::trumilOmniOff && trumilObject != nullptr)
                trumilObject->omniOff = value != 0;
            else if (model.omniFlag == OmniFlag::settingsFlag)
                object->getSharedState().settingsFlag = value != 0;
            break;
        case Effect::none:
        case Effect::mpeChannels:
        case Effect::polychainMaster:
        case Effect::clockSource:
        case Effect::autoLoad:
        case Effect::touchNote: break;
    }
}

void TrumilFamilySettingsPage::lightChoice (const Control& control, int index)
{
    // No radio group: the page keeps exactly one source lit (none for a source it does not know).
    for (int i = 0; i < control.buttons.size(); ++i)
        control.buttons[i]->setToggleState (i == index, juce::dontSendNotification);
    updateClockLabel();
}

//==============================================================================
void TrumilFamilySettingsPage::handleIncomingMidiMessage (const juce::MidiMessage& message, int)
{
    SettingsRows::dispatchReport (
        message, [this] (const juce::uint8* data, int size) { handleSysEx (data, size); },
        [this] (int controller) {
            if (controller == omniOnController || controller == omniOffController)
                setOmni (controller == omniOnController);
        });
}

void TrumilFamilySettingsPage::handleSysEx (const juce::uint8* data, int size)
{
    if (! SettingsRows::holdsBytes (size, valueByte))
        return;

    const int command = data[5];
    if (command == clockTextReport)
        return showClockText (data[valueByte]);

    // Several rows may share a command, so the search does not stop at the first. Each row checks
    // the length its own reading needs before any byte past the value is read.
    for (const auto& control : controls)
        if (control->row->reportCommand == command
            && SettingsRows::holdsBytes (size, SettingsRows::lastByteRead (control->row->report)))
            setFromReport (*control, data);
}

void TrumilFamilySettingsPage::setFromReport (const Control& control, const juce::uint8* data)
{
    // Only the display follows a report: applyEffect is not called. Readings that name their
    // buttons themselves are finished in the first switch; value and valueMinusOne go on to the
    // second, which goes by the row's kind.
    const auto& row = *control.row;
    const int byte = data[valueByte];
    auto& buttons = control.buttons;

    switch (row.report)
    {
        case Read::filterNibbles:
        {
            // Here the value byte is the sub-command and says which row is meant.
            if (byte != row.subCommand)
                return;
            // Mirrors the sense of Send::filterBit: a set bit means blocked, so the button is off.
            // With a mask of 5, the buttons whose bits are 0 and 2 go off and the one with bit 1
            // lights.
            const int mask = SettingsRows::filterMask (data[valueByte + 1], data[valueByte + 2]);
            for (int i = 0; i < buttons.size(); ++i)
                buttons[i]->setToggleState ((mask >> model.midiFilterBits[i] & 1) == 0, juce::dontSendNotification);
            return;
        }
        case Read::routingBits:
            // Each thru switch follows its own bits, so a report can turn one off.
            buttons[0]->setToggleState (SettingsRows::readsOn (Read::onIfBit0, byte), juce::dontSendNotification);
            buttons[1]->setToggleState (SettingsRows::readsOn (Read::onIfBit1Or2, byte), juce::dontSendNotification);
            return;
        case Read::touchLevels:
            // The buttons run against the levels: first level 3 lights button 0, level 0 lights
            // button 3. firstTouchLevel has to stay within 0 to 3.
            buttons[3 - SettingsRows::firstTouchLevel (data)]->setToggleState (true, juce::dontSendNotification);
            return;
        case Read::onIfNotZero:
            buttons[byte != 0 ? 1 : 0]->setToggleState (true, juce::dontSendNotification);
            return;
        case Read::value:
        case Read::valueMinusOne:
            break;
        case Read::none:
        case Read::onIfOne:
        case Read::onIfBit0:
        case Read::onIfBit1Or2:
        case Read::clockText: return;
    }

    switch (row.kind)
    {
        case Kind::slider:
            // count - 1 is the highest position of the slider. This is the one kind that takes
            // valueMinusOne into account; the others use the byte as it is.
            control.slider->setValueAndText (SettingsRows::readValue (row.report, byte, row.count - 1),
                                             juce::dontSendNotification);
            break;
        case Kind::channel:
            // A channel the instrument cannot have moves nothing.
            if (byte < buttons.size())
            {
                buttons[byte]->setToggleState (true, juce::dontSendNotification);
                control.slider->setValueAndText (byte, juce::dontSendNotification);
            }
            break;
        case Kind::radio:
            if (byte < buttons.size())
                buttons[byte]->setToggleState (true, juce::dontSendNotification);
            break;
        case Kind::choice: lightChoice (control, byte); break;
        case Kind::toggles: break;
    }
}

void TrumilFamilySettingsPage::setOmni (bool on)
{
    const auto* control = find (Effect::omni);
    if (control == nullptr)
        return;
    // A report lights the button without a notification, so userChanged does not run and the
    // effect has to be applied here.
    applyEffect (*control, on ? 1 : 0);
    control->buttons[on ? 1 : 0]->setToggleState (true, juce::dontSendNotification);
}

void TrumilFamilySettingsPage::showClockText (int source)
{
    // The automatic source has no text of its own: the instrument names the one it found.
    if (source < 0 || source >= autoClockSource)
        return;
    const bool compact = model.clockTextFollowsLayout && layoutHelper.compactLayout;
    // Written even while the label is hidden; updateClockLabel decides whether it is seen.
    clockSourceValueLabel.setText ((compact ? model.compactClockTexts : model.clockTexts)[source],
                                   juce::dontSendNotification);
}

//==============================================================================
void TrumilFamilySettingsPage::showFirmwareVersion (const juce::String& currentVersion,
                                                    const juce::String& latestVersion, bool updateAvailable)
{
    // Every report decides again, so a newer version enables the row once more.
    if (model.gatedCaption != nullptr)
    {
        const bool works = VersionGate::isAtLeast (currentVersion, model.gatedFromVersion);
        for (auto* button : getButtons (model.gatedCaption))
            button->setEnabled (works);
    }

    // With an error in place of the latest version the label keeps its earlier text, but the gated
    // row above is already decided by the current version.
    if (latestVersion.startsWith ("Error:"))
        return;

    firmwareVersionValueLabel.setText ("v" + currentVersion, juce::dontSendNotification);
    SettingsRows::writeFirmwareStatusLine (currentVersion, latestVersion, updateAvailable);
}
