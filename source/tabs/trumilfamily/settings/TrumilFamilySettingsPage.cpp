/*
 * Builds a settings page from a table of rows and keeps its controls in step with the instrument.
 * A user's change runs from the listener callbacks through find() to userChanged(), which sends
 * the messages and, for some kinds of row, updates the port and the device object. Reports come in
 * through handleSysEx() or setOmni() and set the controls silently, so nothing is echoed back.
 * resized() places the components from a computed layout, while showPage() or showRowsOf() decides
 * which are visible. All of them work on the shared list of controls, kept in the order of the
 * model's rows.
 */
#include "TrumilFamilySettingsPage.h"
#include "tabs/trumilfamily/common/TrumilFamilyPageLink.h"
#include "core/devices/Trumil.h"
#include "core/devices/TrumilFamilyDevice.h"
#include "tabs/frame/VersionGate.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/DeviceTabLink.h"
#include "ui/shell/WexenAppLayoutHelper.h"

using namespace TrumilFamilySettings;
using SettingsRows::valueByte;

namespace
{
// JUCE applies a radio group among the children of one parent, and the page buttons share theirs
// with the rows' buttons, so no row may use this group number.
constexpr int pageButtonRadioGroup = 12;
constexpr int numPages = 3;
// Both the index of the AUTO button in the clock row and the number of sources that have a text: 0
// to 2 are named, 3 is AUTO.
constexpr int autoClockSource = 3;
// The look and feel must define a colour under this id, since JUCE's findColour() otherwise
// asserts in debug builds and gives black.
constexpr int maskColourId = 0x21070019;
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
        // No scroll bars are drawn, but the third argument still allows vertical scrolling without
        // one; horizontal scrolling stays off.
        viewport.setScrollBarsShown (false, false, true, false);
        // False leaves ownership with this page: the content is a member, so the viewport must not
        // delete it.
        viewport.setViewedComponent (&contentComponent, false);
        ControlName::give (viewport, "Rows");
        addAndMakeVisible (viewport);
    }

    host().addAndMakeVisible (firmwareNoticeButton);
    firmwareNoticeButton.setEnabled (false);
    ControlName::give (firmwareNoticeButton, "Firmware Notice");
    ControlName::give (firmwareVersionValueLabel, "Firmware Version");
    ControlName::give (firmwareVersionLabel, "Firmware Caption");
    ControlName::give (pageTitleLabel, "Page Title");
    ControlName::give (clockSourceValueLabel, "Clock Value");
    ControlName::give (touchSensitivityNoteLabel, "Touch Note");

    // The page buttons exist only with a title. A pagedGrid model therefore needs a titleCaption,
    // because resized() and showPageAfterLayout() use the buttons without a null check.
    if (model.titleCaption != nullptr)
    {
        styleRowLabel (pageTitleLabel, compact ? model.compactTitleCaption : model.titleCaption);
        for (int i = 0; i < numPages; ++i)
        {
            auto* button = pageButtons.add (std::make_unique<juce::TextButton> ("PAGE " + juce::String (i + 1)));
            ControlName::give (*button, button->getButtonText());
            button->setRadioGroupId (pageButtonRadioGroup);
            button->addListener (this);
            button->setClickingTogglesState (true);
            host().addAndMakeVisible (button);
        }
        // Lit silently, because showPage() cannot run until the rows and masks exist; the
        // constructor calls it as its last step.
        pageButtons[0]->setToggleState (true, juce::dontSendNotification);
    }

    styleValueLabel (firmwareVersionValueLabel, "1.0");
    styleRowLabel (firmwareVersionLabel, compact ? model.compactFirmwareCaption : model.firmwareCaption);

    const auto* clockTexts = compact ? model.compactClockTexts : model.clockTexts;
    // The first source's text stands here until a clock text report arrives; the label stays
    // hidden until updateClockLabel() finds AUTO lit.
    styleValueLabel (clockSourceValueLabel, clockTexts[0]);
    clockSourceValueLabel.setVisible (false);

    // The position in controls equals the row's index in the model, and componentOf() relies on
    // that to match a placed row to its control. Each Control points into the model's table, so
    // the model must outlive the page.
    for (int i = 0; i < model.numRows; ++i)
    {
        auto control = std::make_unique<Control>();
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
    {
        auto* mask = rowMasks.add (std::make_unique<TrumilRoundRectangleMask>());
        ControlName::give (*mask, "Mask " + juce::String (i));
        host().addAndMakeVisible (mask);
    }

    // The grid needs a first page chosen here. The scrolling rows get their visibility from
    // showRowsOf() at the first resized().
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

// The parent of every control except the viewport itself: the scrolled content, or the page when
// there is no viewport. A control added straight to the page in the scrolling arrangement would
// not move with the rows.
juce::Component& TrumilFamilySettingsPage::host() noexcept
{
    return model.arrangement == Arrangement::scrollingRows ? contentComponent : *this;
}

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

// Expects control.row to be set already. A slider row gets only a slider, a channel row gets a
// slider and buttons, and the other kinds get only buttons.
void TrumilFamilySettingsPage::build (Control& control, bool compact)
{
    const auto& row = *control.row;
    control.label = std::make_unique<juce::Label>();
    styleRowLabel (*control.label, compact ? row.compactCaption : row.caption);

    if (row.kind == Kind::slider || row.kind == Kind::channel)
        buildSlider (control);
    if (row.kind != Kind::slider)
        buildButtons (control);

    if (row.kind == Kind::channel)
    {
        // A channel row needs a start that is a valid button index; unlike a radio row, it has no
        // case for nothing lit. The buttons stay in use while hidden: sliderValueChanged() clicks
        // them, which JUCE allows for a hidden button but not for a disabled one.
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
    // The slider's value is a zero-based position, not the number shown. With count 16 and
    // firstNumber 1, position 0 reads "1" and position 15 reads "16".
    slider.setRange (0.0, (double) (row.count - 1), 1.0);
    for (int i = 0; i < row.count; ++i)
        slider.setValueName (i, row.texts != nullptr ? juce::String (row.texts[i]) : juce::String (row.firstNumber + i));
    slider.setTextHeightFactor ((double) 0.3f);
    slider.setValueOnly (true);
    slider.resized();
    // A negative start means no preset choice, which a slider cannot show, so it falls back to
    // position 0. The listener is added afterwards, so that this first value is not taken for a
    // user's change.
    slider.setValueAndText (juce::jmax (0, row.start), juce::dontSendNotification);
    slider.addListener (this);
}

void TrumilFamilySettingsPage::buildButtons (Control& control)
{
    const auto& row = *control.row;
    const bool compact = layoutHelper.compactLayout;
    for (int i = 0; i < row.count; ++i)
    {
        // Read for every button, even where the clock texts replace it on the next lines, so each
        // row with buttons needs a texts table of at least count entries.
        juce::String text = row.texts[i];
        if (row.effect == Effect::clockSource)
            text = (compact ? model.compactClockTexts : model.clockTexts)[i];
        // The channel buttons carry their number as their name too.
        auto* button = control.buttons.add (
            std::make_unique<juce::TextButton> (row.kind == Kind::channel ? text : juce::String(), juce::String()));
        button->setButtonText (text);
        // A choice button does not light itself when clicked; lightChoice() sets the whole row
        // instead.
        button->setClickingTogglesState (row.kind != Kind::choice);
        if (row.radioGroup > 0)
            button->setRadioGroupId (row.radioGroup);
        button->addListener (this);
        host().addAndMakeVisible (button);
    }
    // A start of -1 leaves every button of a radio row unlit until the user or a report picks one.
    if (row.kind == Kind::radio && row.start >= 0)
        control.buttons[row.start]->setToggleState (true, juce::dontSendNotification);
}

//==============================================================================
const Row* TrumilFamilySettingsPage::getRow (const juce::String& caption) const
{
    // The lookups by caption compare with the row's wide caption, even while the compact one is on
    // show, so the same key works in both layouts. The first match wins.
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

// Unlike the other lookups, this gathers the buttons of every row with the caption, so
// showFirmwareVersion() gates them all together.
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

// Sets index to the button's position, or to -1 for a slider, and leaves it alone when nothing
// matches. The component must not be null, because a row without a slider holds a null pointer
// that would compare equal.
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

// Gives the first row with this effect, or null when the model has none; callers have to expect
// null, since not every model needs every effect.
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
    // Moving the slider to position 4 clicks button 4, and buttonClicked() then passes index 4 to
    // userChanged(). Calling userChanged() here as well would send the change twice.
    if (control->row->kind == Kind::channel)
    {
        // The channel leaves with its button's click, which the framework delivers later.
        if (auto* button = control->buttons[position])
            button->triggerClick();
        return;
    }
    userChanged (*control, position, true);
}

void TrumilFamilySettingsPage::buttonClicked (juce::Button* button)
{
    // indexOf() only compares pointers, so the cast does no harm for a row's button: it is not in
    // the list, gives -1 and goes on to the row lookup.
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

// Works out a user's change by kind of row. The index is the slider position or the button's place
// in the row, and on is the button's state as the click left it, always true for a slider.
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
            // Choosing another radio button reports two clicks, one for the button that went off
            // and one for the new one. The off report is dropped here unless the row asks for
            // both, otherwise the old value would be applied and sent too.
            if (! on && ! row.sendsEveryReport)
                return;
            applyEffect (control, index);
            send (control, index, on);
            break;
        case Kind::channel:
            // Sent before applyEffect(), the reverse of the slider and radio rows, so the message
            // leaves while the port and the device object still hold the previous channel.
            send (control, index, on);
            control.slider->setValueAndText (index, juce::dontSendNotification);
            applyEffect (control, index);
            break;
        case Kind::choice:
            // Lighting comes after on was read, and a click does not toggle these buttons, so on
            // tells whether the source was already lit before the click.
            lightChoice (control, index);
            send (control, index, on);
            break;
        case Kind::toggles: send (control, index, on); break;
    }

    if (row.effect == Effect::touchNote)
    {
        // Nothing resets this, so after the first touch change the note comes back whenever its
        // row is visible.
        touchNoteWanted = true;
        updateTouchNote();
    }
}

void TrumilFamilySettingsPage::send (const Control& control, int index, bool on)
{
    // One change may give several messages, sent in the order of the list; an empty list sends
    // nothing.
    for (const auto& message : changeMessages (model, *control.row, index, on))
        tab.sendMidiMessage (senderCode, message);
}

// Passes a setting on to the port and the device object without sending anything. Both
// userChanged() and setOmni() use it, so a MIDI send placed here would answer the instrument's own
// omni reports.
void TrumilFamilySettingsPage::applyEffect (const Control& control, int value)
{
    const auto what = control.row->effect;
    SettingsRows::applyToPort (link, what, value);

    // The port is updated even with no device object present; only the rest depends on one. The
    // cast below gives null for a device that is not a Trumil, and the Trumil settings are then
    // skipped.
    auto* object = link.getTrumilFamilyDevice();
    if (object == nullptr)
        return;
    auto* trumilObject = dynamic_cast<Trumil*> (object);

    switch (what)
    {
        // Positions count from 0 and the stored channel from 1, so position 9 stores channel 10.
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
        // Listed one by one instead of under a default, so that a compiler can warn when a new
        // effect is not handled.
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
    // Has to follow the loop, because it reads the AUTO button's new state.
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
    // Drops a report too short to hold the value byte before anything is read. Formats that read
    // further are checked again for each row, against the last byte they need.
    if (! SettingsRows::holdsBytes (size, valueByte))
        return;

    const int command = data[5];
    if (command == clockTextReport)
        return showClockText (data[valueByte]);

    // The loop does not stop at the first match, since rows may share a command; filter rows then
    // tell their reports apart by subCommand.
    for (const auto& control : controls)
        if (control->row->reportCommand == command
            && SettingsRows::holdsBytes (size, SettingsRows::lastByteRead (control->row->report)))
            setFromReport (*control, data);
}

// Works in two steps: formats with a layout of their own set their buttons and return, while value
// and valueMinusOne go on to the switch by kind of row. Every set is silent, because a
// notification would count as a user's change and be sent back.
void TrumilFamilySettingsPage::setFromReport (const Control& control, const juce::uint8* data)
{
    const auto& row = *control.row;
    const int byte = data[valueByte];
    auto& buttons = control.buttons;

    switch (row.report)
    {
        case Read::filterNibbles:
        {
            if (byte != row.subCommand)
                return;
            const int mask = SettingsRows::filterMask (data[valueByte + 1], data[valueByte + 2]);
            // A set bit means the message type is filtered, so its button goes dark. With a mask
            // of 4, the button whose filter bit is 2 goes off and the others light; a mask of 0
            // lights them all.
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
            // The buttons run against the levels: level 3 lights the first button and level 0 the
            // fourth.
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

    // Only the slider converts the byte through readValue(). The other kinds use it as a
    // zero-based button index, so a byte of 4 lights the fifth button. The byte is unsigned, so
    // only the upper bound needs a check.
    switch (row.kind)
    {
        case Kind::slider:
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
        // An unknown source turns every button off here, whereas an unknown value in a radio row
        // leaves the lit button as it was.
        case Kind::choice: lightChoice (control, byte); break;
        case Kind::toggles: break;
    }
}

// Follows an omni report from the instrument: the flag and the buttons change, but nothing is
// sent. Without an omni row in the model the report is ignored.
void TrumilFamilySettingsPage::setOmni (bool on)
{
    const auto* control = find (Effect::omni);
    if (control == nullptr)
        return;
    applyEffect (*control, on ? 1 : 0);
    control->buttons[on ? 1 : 0]->setToggleState (true, juce::dontSendNotification);
}

void TrumilFamilySettingsPage::showClockText (int source)
{
    // The automatic source has no text of its own: the instrument names the one it found.
    if (source < 0 || source >= autoClockSource)
        return;
    // Unless the model lets the text follow the layout, the wide texts are used in the compact
    // layout too. Only the text changes here; updateClockLabel() decides whether it is seen.
    const bool compact = model.clockTextFollowsLayout && layoutHelper.compactLayout;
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
        // Runs before the error check below, so the gate follows the instrument's version even
        // when the query for the latest one failed.
        const bool works = VersionGate::isAtLeast (currentVersion, model.gatedFromVersion);
        for (auto* button : getButtons (model.gatedCaption))
            button->setEnabled (works);
    }

    if (latestVersion.startsWith ("Error:"))
        return;

    firmwareVersionValueLabel.setText ("v" + currentVersion, juce::dontSendNotification);
    SettingsRows::writeFirmwareStatusLine (currentVersion, latestVersion, updateAvailable);
}

//==============================================================================
void TrumilFamilySettingsPage::paint (juce::Graphics& g)
{
    g.fillAll (getLookAndFeel().findColour (maskColourId));
}

// Needs every control to exist, and sets the bounds before the page is shown again. The compact
// flag is read afresh each time, because the layout may have changed since construction.
void TrumilFamilySettingsPage::resized()
{
    const bool compact = layoutHelper.compactLayout;
    const auto layout = TrumilFamilySettingsLayout::compute (model, getWidth(), getHeight(), compact);

    if (model.arrangement == Arrangement::pagedGrid)
    {
        // Only the compact layout has a third page to switch to.
        pageButtons[2]->setVisible (compact);
    }
    else
    {
        viewport.setBounds (getLocalBounds());
        showRowsOf (compact);
    }

    for (const auto& placed : layout.places)
        if (auto* component = componentOf (placed))
            component->setBounds (placed.bounds);

    if (model.arrangement == Arrangement::pagedGrid)
        return showPageAfterLayout (compact);

    const juce::Font font (layout.fontHeight, juce::Font::plain);
    for (auto* label : { &firmwareVersionLabel, &firmwareVersionValueLabel, &clockSourceValueLabel })
        label->setFont (font);
    for (const auto& control : controls)
        if (control->row->unitsOf (compact).row >= 0)
            control->label->setFont (font);
    // Content taller than the page is what makes the viewport scroll; the width matches the page,
    // so there is nothing to scroll sideways.
    contentComponent.setSize (getWidth(), layout.contentHeight);
}

juce::Component* TrumilFamilySettingsPage::componentOf (const TrumilFamilySettingsLayout::Placed& placed)
{
    using Part = TrumilFamilySettingsLayout::Part;
    // Parts such as the title belong to no row, so the row index is checked before use. The JUCE
    // arrays below give null for an index out of range, which resized() skips.
    const auto* control = juce::isPositiveAndBelow (placed.row, (int) controls.size()) ? controls[(size_t) placed.row].get() : nullptr;
    switch (placed.part)
    {
        case Part::title: return &pageTitleLabel;
        case Part::pageButton: return pageButtons[placed.index];
        case Part::firmwareLabel: return &firmwareVersionLabel;
        case Part::firmwareValue: return &firmwareVersionValueLabel;
        case Part::firmwareNotice: return &firmwareNoticeButton;
        case Part::rowLabel: return control != nullptr ? control->label.get() : nullptr;
        case Part::rowSlider: return control != nullptr ? control->slider.get() : nullptr;
        case Part::rowButton: return control != nullptr ? control->buttons[placed.index] : nullptr;
        case Part::clockValue: return &clockSourceValueLabel;
        case Part::touchNote: return &touchSensitivityNoteLabel;
        case Part::mask: return rowMasks[placed.index];
    }
    return nullptr;
}

void TrumilFamilySettingsPage::showRowsOf (bool compact)
{
    for (const auto& control : controls)
    {
        const auto& row = *control->row;
        // A row the arrangement has no place for is not shown at all.
        const bool placed = row.unitsOf (compact).row >= 0;
        if (row.kind != Kind::channel)
        {
            control->label->setVisible (placed);
            for (auto* button : control->buttons)
                button->setVisible (placed);
            // A row without a place may have no mask number in this arrangement, yet its mask from
            // the other one still has to be hidden. With -1 here and 5 in the other, the maximum
            // picks mask 5.
            const int mask = juce::jmax (row.unitsOf (compact).mask, row.unitsOf (! compact).mask);
            if (mask >= 0)
                rowMasks[mask]->setVisible (placed);
        }
        if (! placed)
            continue;

        // The channel row shows its buttons in the wide arrangement and the slider in the other.
        if (row.kind == Kind::channel)
        {
            control->slider->setVisible (compact);
            for (auto* button : control->buttons)
                button->setVisible (! compact);
        }
        // Rows without compact texts keep the ones they were built with; the others are rewritten
        // at each layout, in both directions.
        if (row.compactTexts != nullptr)
            for (int i = 0; i < control->buttons.size(); ++i)
                control->buttons[i]->setButtonText (compact ? row.compactTexts[i] : row.texts[i]);
    }
}

void TrumilFamilySettingsPage::showPageAfterLayout (bool compact)
{
    // Another layout splits the rows into other pages: the page in view is shown again by the
    // new one's rows, so that no rows of two pages lie over each other (the wide layout has no
    // third page: it comes back to the first).
    const bool changed = laidOutCompact >= 0 && laidOutCompact != (compact ? 1 : 0);
    laidOutCompact = compact ? 1 : 0;
    if (! changed)
        return;
    // The lit page button is the only record of the page in view. Going wide from PAGE 3 gives 2,
    // which becomes 0 with PAGE 1 lit; PAGE 2 stays at 1. The button is set silently, so
    // showPage() runs only once, below.
    int shown = pageButtons[1]->getToggleState() ? 1 : (pageButtons[2]->getToggleState() ? 2 : 0);
    if (! compact && shown == 2)
    {
        pageButtons[0]->setToggleState (true, juce::dontSendNotification);
        shown = 0;
    }
    showPage (shown);
}

void TrumilFamilySettingsPage::showPage (int pageIndex)
{
    if (model.arrangement != Arrangement::pagedGrid)
        return;

    const bool compact = layoutHelper.compactLayout;
    auto show = [] (juce::Component* c, bool visible) {
        if (c != nullptr)
            c->setVisible (visible);
    };

    const auto& firmware = compact ? model.firmwareGridCompact : model.firmwareGridWide;
    // Pages count from 1 in the model and from 0 here, so a place with page 2 shows at pageIndex
    // 1. A place with page 0 matches no page and stays hidden.
    const bool firmwareShown = firmware.page - 1 == pageIndex;
    for (auto* c : std::initializer_list<juce::Component*>{ &firmwareVersionLabel, &firmwareVersionValueLabel,
                                                            &firmwareNoticeButton, rowMasks[firmware.mask] })
        show (c, firmwareShown);

    for (const auto& control : controls)
    {
        const auto& place = control->row->gridOf (compact);
        const bool shown = place.page - 1 == pageIndex;
        show (control->label.get(), shown);
        show (control->slider.get(), shown);
        // The buttons of a channel row stay hidden on every page, since the grid shows only its
        // slider.
        if (control->row->kind != Kind::channel)
            for (auto* button : control->buttons)
                show (button, shown);
        show (rowMasks[place.mask], shown);
        // A row with an extra span covers two masks, which must have consecutive numbers: with
        // mask 4, masks 4 and 5 show together.
        if (place.extraSpan > 0)
            show (rowMasks[place.mask + 1], shown);
    }

    // These two come last because rowShown() reads the label visibility that the loop has just
    // set.
    updateClockLabel();
    updateTouchNote();
}

bool TrumilFamilySettingsPage::rowShown (Effect wanted) const
{
    const auto* control = find (wanted);
    // isVisible() gives the label's own flag and ignores its parents, so the answer holds even
    // while the page itself is not on screen.
    return control != nullptr && control->label->isVisible();
}

void TrumilFamilySettingsPage::updateClockLabel()
{
    // The source in use is shown beside AUTO only, and only with its row.
    const auto* clock = find (Effect::clockSource);
    // A clock row needs at least four buttons, because the one at index 3 is used without a check.
    const bool autoLit = clock != nullptr && clock->buttons[autoClockSource]->getToggleState();
    clockSourceValueLabel.setVisible (autoLit && rowShown (Effect::clockSource));
}

void TrumilFamilySettingsPage::updateTouchNote()
{
    // Without a note text the label was never added to the page, so it is left alone.
    if (model.touchNote != nullptr)
        touchSensitivityNoteLabel.setVisible (touchNoteWanted && rowShown (Effect::touchNote));
}
