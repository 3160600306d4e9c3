/*
 * Builds the librarian's controls, places them, folds them open and shut, and routes their events.
 * Button clicks are offered to the commands first and handled here only if refused; bank changes,
 * SysEx and controllers also go to the commands, while TEST notes go straight to the transfers.
 * The commands answer through the control references and the page methods they were given. Two
 * flags on patchDisplay carry the page's state: its toggle means open, its inverted look means
 * save/move mode. The methods that fold, switch views, lay out and paint read them, so they have
 * to be set before those run.
 */
#include "WexenSynthPresetSection.h"
#include "WexenSynthPage.h"
#include "WexenSynthPageLink.h"
#include "core/devices/WexenSynthRecord.h"
#include "library/LocalLibraries.h"
#include "ui/shell/ControlName.h"
#include "ui/shell/EmbeddedResources.h"
#include "ui/shell/WexenAppLayoutHelper.h"

using namespace WexenSynthPage;

namespace
{
constexpr int octaveController = 40, localOnlyController = 119;

void styleNameLabel (juce::Label& label, juce::uint32 text, juce::uint32 background)
{
    // One click opens the editor, and losing the focus keeps the typed text instead of discarding
    // it.
    label.setEditable (true, false, false);
    label.setBorderSize (juce::BorderSize<int> (10));
    label.setJustificationType (juce::Justification::centred);
    label.setColour (juce::Label::textColourId, juce::Colour (text));
    label.setColour (juce::Label::backgroundColourId, juce::Colour (background));
    label.setColour (juce::Label::outlineColourId, juce::Colour (outlineColour));
    label.setColour (juce::Label::textWhenEditingColourId, juce::Colour (textColour));
    label.setColour (juce::Label::backgroundWhenEditingColourId, juce::Colour (titleColour));
    label.setColour (juce::Label::outlineWhenEditingColourId, juce::Colour (outlineColour));
    label.setColour (juce::TextEditor::highlightColourId, juce::Colour (outlineColour));
    label.setColour (juce::TextEditor::highlightedTextColourId, juce::Colour (textColour));
}

/** Every printable ASCII character: what a name editor takes. */
juce::String printableCharacters()
{
    // Covers 0x20 to 0x7e, 95 characters with the space included.
    juce::String all;
    for (juce::juce_wchar c = 0x20; c <= 0x7e; ++c)
        all += juce::String::charToString (c);
    return all;
}

void setFont (juce::Label& label, float factor)
{
    // The font follows the label's height, so the label needs its bounds first: factor 0.4 on 50
    // pixels gives 20. The floor of 0.1 keeps the size above zero for a label without height.
    label.setFont (juce::Font (juce::jmax (0.1f, factor * (float) label.getHeight()), juce::Font::plain));
}

} // namespace

// The name length here is the same constant that limits typing in editorShown, so the editors and
// the core agree on it.
const FirstGenLibrarian::Kind WexenSynthPresetSection::kind{ .numBanks = WexenSynthPresetSection::numBanks,
                                                             .slotsPerBank = WexenSynthPresetSection::numSlots,
                                                             .nameLength = WexenSynthPresetSection::nameLength };

// The lists have to exist before commands is built, since their pointers are dereferenced for its
// Controls. The commands keep references to this section's members and to the section as their
// Page.
WexenSynthPresetSection::WexenSynthPresetSection (WexenSynthPageLink& owner, int index)
    : deviceIndex (index),
      userList (std::make_unique<WexenSynthPresetListSection> (*this)),
      instrumentList (std::make_unique<WexenSynthPresetListSection> (*this)),
      tab (owner),
      transfers (owner),
      commands (kind,
                { .patchDisplay = patchDisplay,
                  .patchNameLabel = patchNameLabel,
                  .bankNameLabel = bankNameLabel,
                  .bankBox = bankBox,
                  .userList = *userList,
                  .instrumentList = *instrumentList,
                  .compareButton = compareButton,
                  .saveMoveButton = saveMoveButton,
                  .bankSendButton = bankSendButton,
                  .bankReceiveButton = bankReceiveButton,
                  .userListButton = userListButton,
                  .instrumentListButton = instrumentListButton,
                  .instrumentListCover = instrumentListCover },
                *this, transfers)
{
    setName ("WexenSynthPresetSection");
    for (auto [label, text] : { std::pair{ &userTitleLabel, "USER PRESETS" }, { &instrumentTitleLabel, "WEXEN PRESETS" } })
    {
        addAndMakeVisible (*label);
        styleLabel (*label, text);
    }

    for (auto* b : { &patchUpButton, &patchDownButton, &bankUpButton, &bankDownButton })
    {
        addAndMakeVisible (*b);
        b->addListener (this);
    }

    addAndMakeVisible (bankBox);
    // Banks count from 0 in whole steps. The first value is set silently and before the listener
    // is added, so building the page does not run showBank.
    bankBox.setRange (0.0, numBanks - 1.0, 1.0);
    bankBox.setValueAndText (0.0, juce::dontSendNotification);
    bankBox.addListener (this);
    bankBox.addMouseListener (this, true);
    bankBox.setValueOnly (true);
    bankBox.resized();

    addAndMakeVisible (bankNameLabel);
    styleNameLabel (bankNameLabel, textColour, pageColour);
    bankNameLabel.addListener (this);

    for (auto* b : { &initButton, &reloadButton, &compareButton, &saveMoveButton, &saveButton, &exitButton,
                     &bankSendButton, &bankReceiveButton, &renameButton })
    {
        addAndMakeVisible (*b);
        b->addListener (this);
    }
    compareButton.setClickingTogglesState (true);
    for (auto* b : { &initButton, &reloadButton, &compareButton, &saveMoveButton })
        b->setColour (juce::TextButton::buttonColourId, juce::Colour (pageColour));

    // The octave pads act on a click, but TEST needs press and release apart, hence the mouse
    // listener; mouseDown and mouseUp pass over the other pads.
    for (auto [pad, text] : { std::pair{ &testPad, "TEST" }, { &octaveDownPad, "-" }, { &octaveUpPad, "+" } })
    {
        addAndMakeVisible (*pad);
        pad->setText (text);
        pad->addListener (this);
        pad->addMouseListener (this, false);
    }

    for (auto [viewport, list] : { std::pair{ &userListViewport, userList.get() }, { &instrumentListViewport, instrumentList.get() } })
    {
        addAndMakeVisible (*viewport);
        // False leaves ownership with the unique pointer; otherwise the viewport would delete the
        // list as well.
        viewport->setViewedComponent (list, false);
        // The scroll bars stay hidden, while the two last flags still let the wheel scroll;
        // dragging the list works too.
        viewport->setScrollBarsShown (false, false, true, true);
        viewport->setScrollOnDragMode (juce::Viewport::ScrollOnDragMode::all);
    }

    addAndMakeVisible (patchDisplay);
    // The display is the switch that opens and closes the librarian: a click flips its toggle and
    // buttonClicked passes the new state to fold.
    patchDisplay.setClickingTogglesState (true);
    patchDisplay.addListener (this);

    addAndMakeVisible (patchNameLabel);
    patchNameLabel.setText ("PATCH 0", juce::dontSendNotification);
    styleNameLabel (patchNameLabel, pageColour, 0xFFFFFFFF);
    patchNameLabel.addListener (this);

    patchViewImage = embeddedImage ("keyboardIcon_png");
    patchViewButton = std::make_unique<WexenImageButton> (patchViewImage);
    // The radio group keeps one view chosen at a time. The cast gives the list one element type,
    // as the image button is of another class than the two text buttons.
    for (juce::Button* view : { static_cast<juce::Button*> (patchViewButton.get()), static_cast<juce::Button*> (&userListButton),
                                static_cast<juce::Button*> (&instrumentListButton) })
    {
        addAndMakeVisible (*view);
        view->setClickingTogglesState (true);
        view->setRadioGroupId (3);
        view->addListener (this);
    }
    patchViewButton->setToggleState (true, juce::dontSendNotification);
    for (auto* b : { &userListButton, &instrumentListButton })
        b->setColour (juce::TextButton::buttonColourId, juce::Colour (pageColour));

    patchDisplay.setPresetName (juce::String());

    // The page starts closed: what stays visible is the patch display with its two step buttons.
    setVisibleAll ({ &initButton, &reloadButton, &compareButton, &saveMoveButton, &userListViewport,
                     &instrumentListViewport, userList.get(), instrumentList.get(), &saveButton, &exitButton,
                     &patchNameLabel, &renameButton, &bankSendButton, &bankReceiveButton, &testPad, &octaveDownPad,
                     &octaveUpPad, &bankUpButton, &bankDownButton, &bankBox, &bankNameLabel, &userTitleLabel,
                     &instrumentTitleLabel, &userListButton, &instrumentListButton, patchViewButton.get() },
                   false);
    // While closed, the section itself lets clicks through to what lies behind it and only its
    // children take them; fold switches this.
    setInterceptsMouseClicks (false, true);

    // Added after the lists so that it lies in front of them, and hidden until local-only mode
    // needs it. The alpha of 0xBF leaves about a quarter of the list's brightness showing through.
    addChildComponent (instrumentListCover);
    instrumentListCover.setColour (juce::Label::textColourId, juce::Colour (textColour));
    instrumentListCover.setColour (juce::Label::backgroundColourId, juce::Colour (0xBF04283D));
    instrumentListCover.setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);

    commands.setCommandButtons ({ .nextBank = &bankUpButton,
                                  .previousBank = &bankDownButton,
                                  .rename = &renameButton,
                                  .saveMove = &saveMoveButton,
                                  .save = &saveButton,
                                  .exit = &exitButton,
                                  .bankSend = &bankSendButton,
                                  .bankReceive = &bankReceiveButton,
                                  .compare = &compareButton,
                                  .reload = &reloadButton,
                                  .init = &initButton,
                                  .nameLabel = &patchNameLabel });

    // The library can be absent, in which case the page works without change notices. The
    // destructor removes the listener again.
    if (auto* lib = transfers.library())
        lib->addChangeListener (this);

    // An editor opened while the instrument runs in local-only mode shows the patch it plays.
    if (auto* r = transfers.record(); r != nullptr && r->localOnly)
        commands.resumeLocalOnly (*r);
    // Comes last because it needs the view button made above and reads the buttons' texts.
    nameControls();
}

void WexenSynthPresetSection::nameControls()
{
    // These names are the texts the buttons carry now. In the compact layouts resized rewrites two
    // of the texts, with a line break in landscape, and does not come back here.
    for (auto* b : { &initButton, &reloadButton, &compareButton, &saveMoveButton, &saveButton, &exitButton,
                     &bankSendButton, &bankReceiveButton, &renameButton, &userListButton, &instrumentListButton })
        ControlName::give (*b, b->getButtonText());
    // These get a fixed name because they show no text, a text that changes, or one too short to
    // tell them apart, such as the pads' "+" and "-".
    const std::pair<juce::Component*, const char*> named[] = {
        { &userTitleLabel, "USER PRESETS" },
        { &instrumentTitleLabel, "WEXEN PRESETS" },
        { &bankNameLabel, "BANK NAME" },
        { &patchNameLabel, "PATCH NAME" },
        { &patchUpButton, "PATCH +" },
        { &patchDownButton, "PATCH -" },
        { &bankUpButton, "BANK +" },
        { &bankDownButton, "BANK -" },
        { patchViewButton.get(), "PATCH VIEW" },
        { &testPad, "TEST" },
        { &octaveDownPad, "OCTAVE -" },
        { &octaveUpPad, "OCTAVE +" },
        { &patchDisplay, "PATCH DISPLAY" },
        { &bankBox, "BANK" },
        { userList.get(), "USER PATCHES" },
        { instrumentList.get(), "WEXEN PATCHES" },
        { &userListViewport, "USER PATCHES VIEWPORT" },
        { &instrumentListViewport, "WEXEN PATCHES VIEWPORT" },
        { &instrumentListCover, "WEXEN PATCHES COVER" },
    };
    for (auto [component, name] : named)
        ControlName::give (*component, name);
}

WexenSynthPresetSection::~WexenSynthPresetSection()
{
    // Without this the library would go on calling a section that no longer exists.
    if (auto* lib = transfers.library())
        lib->removeChangeListener (this);
}

//==============================================================================
bool WexenSynthPresetSection::isCompactLayout() const
{
    return tab.getLayoutService().compactLayout;
}

void WexenSynthPresetSection::patchLoaded (int patch)
{
    // A copy: a listener may leave the list while it is told.
    const auto all = listeners;
    // Each pointer from the copy is looked up in the live list before use, so a listener that an
    // earlier one removed, and perhaps deleted, is not called.
    for (int i = all.size(); --i >= 0;)
        if (listeners.contains (all[i]))
            all[i]->presetSelected (patch);
}

void WexenSynthPresetSection::setVisibleAll (std::initializer_list<juce::Component*> components, bool visible)
{
    for (auto* c : components)
        c->setVisible (visible);
}

void WexenSynthPresetSection::sendLocalPatch (int bank, int patch)
{
    // Goes straight to the transfers, so the loaded patch that the commands keep is not changed
    // here.
    transfers.sendLocalPatch (bank, patch);
}

void WexenSynthPresetSection::recallLoadedPatch()
{
    commands.recallLoadedPatch();
}

void WexenSynthPresetSection::listClicked (WexenSynthPresetListSection& list, int slot)
{
    // Clicks from both lists arrive here; the reference tells the commands which list it was.
    commands.listClicked (list, slot);
}

void WexenSynthPresetSection::stepPatch (int delta)
{
    commands.stepPatch (delta);
}

//==============================================================================
void WexenSynthPresetSection::sliderValueChanged (juce::Slider* slider)
{
    // The box moves in whole steps, so the cast to int loses nothing.
    if (slider == &bankBox)
        commands.showBank ((int) bankBox.getValue());
}

void WexenSynthPresetSection::changeListenerCallback (juce::ChangeBroadcaster*)
{
    // Another instance (or this one) saved the library: the shown bank follows, its selection too.
    commands.showBank (commands.getShownBank());
}

void WexenSynthPresetSection::editorShown (juce::Label*, juce::TextEditor& editor)
{
    // Serves both name labels, so bank and patch names share one length and one character set. It
    // filters what is typed; the commands still take the finished text through their own methods.
    editor.setInputRestrictions (nameLength, printableCharacters());
}

void WexenSynthPresetSection::labelTextChanged (juce::Label* label)
{
    // A bank name goes to the library at once, whereas a patch name only names the target and
    // waits for SAVE.
    if (label == &bankNameLabel)
    {
        commands.renameShownBank (bankNameLabel.getText());
        return;
    }

    // Outside save/move mode an edited patch name is ignored, as there is no target to name.
    if (label == &patchNameLabel && patchDisplay.isInvertedWhenOn())
    {
        // The display shows the target as the commands return it, which need not be the typed
        // text. The label and RENAME share one cell, so one is hidden as the other comes back.
        const auto& target = commands.nameTarget (patchNameLabel.getText());
        patchNameLabel.setVisible (false);
        renameButton.setVisible (true);
        patchDisplay.setPresetNumber (target.slot, target.name);
    }
}

void WexenSynthPresetSection::mouseDown (const juce::MouseEvent& e)
{
    // The note starts on the press and lasts as long as the pad is held.
    if (e.eventComponent == &testPad)
        transfers.playTestNote (true);
}

void WexenSynthPresetSection::mouseUp (const juce::MouseEvent& e)
{
    // JUCE sends the release to the component that was pressed even if the pointer has left it, so
    // the note ends in that case too.
    if (e.eventComponent == &testPad)
        transfers.playTestNote (false);
}

void WexenSynthPresetSection::handleIncomingMidiMessage (const juce::MidiMessage& message, int numBytes)
{
    // SysEx is dealt with first and completely by the commands. Of the rest only three-byte
    // controller messages count, and of those only the octave and local-only controllers.
    if (message.isSysEx())
    {
        commands.handleSysEx (message);
        return;
    }

    if (message.isController() && numBytes == 3)
    {
        if (message.getControllerNumber() == octaveController)
            commands.octaveReported (message.getControllerValue());
        else if (message.getControllerNumber() == localOnlyController)
            commands.handleLocalOnly (message.getControllerValue());
    }
}

//==============================================================================
void WexenSynthPresetSection::buttonClicked (juce::Button* button)
{
    // The commands get the first look, so a button registered with setCommandButtons does not need
    // a branch below.
    if (commands.dispatch (button))
        return;

    if (button == &patchUpButton || button == &patchDownButton)
        commands.stepPatch (button == &patchUpButton ? 1 : -1);
    else if (button == &octaveUpPad || button == &octaveDownPad)
        commands.stepOctave (button == &octaveUpPad);
    else if (button == &patchDisplay)
        fold (patchDisplay.getToggleState());
    else if (button == &userListButton || button == &instrumentListButton || button == patchViewButton.get())
    {
        // A click on one view button also switches off the one that was on, which may be reported
        // here as well; only the button that is now on changes the view.
        if (button->getToggleState())
            showView (button);
    }
}

void WexenSynthPresetSection::showSaveMoveControls (bool saving)
{
    // The two sets of commands share space in the middle column or pane, so one has to go as the
    // other comes.
    setVisibleAll ({ &saveMoveButton, &initButton, &reloadButton, &compareButton }, ! saving);
    // This flag is what fold, showView and labelTextChanged read as save/move mode. The display is
    // laid out and painted again because its look depends on it.
    patchDisplay.setInvertedWhenOn (saving);
    patchDisplay.resized();
    patchDisplay.repaint();
    // The name label is hidden on leaving but not shown on entering: RENAME stands in its cell
    // until a name is edited.
    if (saving)
        setVisibleAll ({ &saveButton, &exitButton, &bankSendButton, &bankReceiveButton, &renameButton }, true);
    else
        setVisibleAll ({ &saveButton, &exitButton, &patchNameLabel, &renameButton, &bankSendButton, &bankReceiveButton }, false);
}

// Opens or closes the librarian. In the wide layouts opening shows both lists beside the commands;
// in the compact ones it shows the patch view and the three view buttons, and showView takes over
// from there.
void WexenSynthPresetSection::fold (bool unfold)
{
    const bool compact = isCompactLayout();
    std::initializer_list<juce::Component*> views{ &userListButton, &instrumentListButton, patchViewButton.get() };
    std::initializer_list<juce::Component*> bankRow{ &userListViewport, &instrumentListViewport, userList.get(),
                                                     instrumentList.get(), &bankDownButton, &bankUpButton,
                                                     &bankBox, &bankNameLabel, &instrumentTitleLabel, &userTitleLabel };
    if (unfold)
    {
        // Opening begins with the patch view. It is chosen silently, so showView does not run and
        // the visibilities are set here instead.
        patchViewButton->setToggleState (true, juce::dontSendNotification);
        setVisibleAll (views, compact);
        setVisibleAll (bankRow, ! compact);
        instrumentListCover.setVisible (! compact && commands.isLocalOnly());
        // Names are read afresh at each opening, since the library may have changed while the page
        // was closed. Without a library the bank name keeps its last text.
        commands.fillUserList();
        if (auto* lib = transfers.library())
            bankNameLabel.setText (LocalPatchManager::getBankName (lib->patchDoc.get(), commands.getShownBank()), juce::dontSendNotification);
        // The step buttons make way because the open page uses their place for lists or commands.
        setVisibleAll ({ &patchUpButton, &patchDownButton }, false);
        // SAVE/MOVE is left out of this group because it stays hidden as long as a compare is on.
        setVisibleAll ({ &initButton, &reloadButton, &compareButton }, true);
        // Without an instrument nothing is compared.
        saveMoveButton.setVisible (! transfers.compareOn());
        setVisibleAll ({ &saveButton, &exitButton, &patchNameLabel, &renameButton, &bankSendButton, &bankReceiveButton }, false);
        setVisibleAll ({ &testPad, &octaveDownPad, &octaveUpPad }, true);
        // An open page takes clicks on its own background, so they do not reach what lies behind
        // it.
        setInterceptsMouseClicks (true, true);
        // Called by hand because the size has not changed, yet the view buttons' visibility and
        // the painting depend on the open state.
        resized();
        repaint();
        return;
    }

    // The click has already switched the toggle off, so it is put back on, silently, to keep fold
    // from running again.
    if (patchDisplay.isInvertedWhenOn())
    {
        // Save/move mode keeps the librarian open.
        patchDisplay.setToggleState (true, juce::dontSendNotification);
        repaint();
        return;
    }

    // Closing undoes the opening: the step buttons return, the rest hides, and the patch view is
    // chosen for the next time.
    setVisibleAll (views, false);
    patchViewButton->setToggleState (true, juce::dontSendNotification);
    setVisibleAll ({ &patchUpButton, &patchDownButton }, true);
    setVisibleAll ({ &initButton, &reloadButton, &compareButton, &saveMoveButton, &saveButton, &exitButton,
                     &patchNameLabel, &renameButton, &bankSendButton, &bankReceiveButton, &testPad, &octaveDownPad,
                     &octaveUpPad },
                   false);
    setVisibleAll (bankRow, false);
    instrumentListCover.setVisible (false);
    setInterceptsMouseClicks (false, true);
    resized();
    repaint();
}

// Shows one of the three compact views by testing each group of controls against it, so leaving a
// view and entering another are the same step.
void WexenSynthPresetSection::showView (juce::Button* view)
{
    const bool patchView = view == patchViewButton.get(), userView = view == &userListButton,
               instrumentView = view == &instrumentListButton;
    const bool saving = patchDisplay.isInvertedWhenOn();
    setVisibleAll ({ &patchUpButton, &patchDownButton, &patchNameLabel }, false);
    // In the list views the display is hidden, so the librarian can be closed only from the patch
    // view.
    patchDisplay.setVisible (patchView);
    // Both command groups need the patch view, and the mode decides between them. In save/move
    // mode the user list hides both; going back to the patch view brings SAVE and EXIT, not INIT
    // and RELOAD.
    setVisibleAll ({ &initButton, &reloadButton, &compareButton, &saveMoveButton }, patchView && ! saving);
    setVisibleAll ({ &saveButton, &exitButton, &renameButton, &bankSendButton, &bankReceiveButton }, patchView && saving);
    setVisibleAll ({ &userListViewport, userList.get(), &bankDownButton, &bankUpButton, &bankBox, &bankNameLabel,
                     &userTitleLabel },
                   userView);
    setVisibleAll ({ &instrumentListViewport, instrumentList.get(), &instrumentTitleLabel }, instrumentView);
    // The pads have a frame of their own in the compact layouts and stay in all three views.
    setVisibleAll ({ &testPad, &octaveDownPad, &octaveUpPad }, true);
}

//==============================================================================
void WexenSynthPresetSection::resized()
{
    const bool compact = isCompactLayout();
    // Kept in a member because paint needs the pad frame, the middle column and the open area's
    // top later.
    layout = WexenSynthPresetLayout::compute (getWidth(), getHeight(), compact);
    const auto& l = layout;

    // The view buttons belong to the compact layouts, while the librarian is open.
    const bool open = patchDisplay.getToggleState();
    setVisibleAll ({ &userListButton, &instrumentListButton, patchViewButton.get() }, compact && open);
    if (compact && ! open && commands.isLocalOnly())
        instrumentListCover.setVisible (false);

    // Hidden controls get their bounds too, so showView and showSaveMoveControls can switch
    // visibility without a new layout.
    const std::pair<juce::Component*, juce::Rectangle<int>> places[] = {
        { &userTitleLabel, l.userTitle },
        { &instrumentTitleLabel, l.instrumentTitle },
        { &bankDownButton, l.bankDown },
        { &bankBox, l.bankBox },
        { &bankNameLabel, l.bankName },
        { &bankUpButton, l.bankUp },
        { &userListViewport, l.userList },
        { &instrumentListViewport, l.instrumentList },
        { &initButton, l.init },
        { &reloadButton, l.reload },
        { &compareButton, l.compare },
        { &saveMoveButton, l.saveMove },
        { &renameButton, l.rename },
        { &patchNameLabel, l.patchName },
        { &saveButton, l.save },
        { &exitButton, l.exit },
        { &bankSendButton, l.bankSend },
        { &bankReceiveButton, l.bankReceive },
        { &patchUpButton, l.patchUp },
        { &patchDownButton, l.patchDown },
        { &patchDisplay, l.patchDisplay },
        { &octaveUpPad, l.octaveUp },
        { &testPad, l.test },
        { &octaveDownPad, l.octaveDown },
    };
    for (auto [component, bounds] : places)
        component->setBounds (bounds);

    // Only the compact layouts fill these three; in the wide ones the buttons are hidden and keep
    // their old bounds.
    if (l.userListButton && l.patchViewButton && l.instrumentListButton)
    {
        userListButton.setBounds (*l.userListButton);
        patchViewButton->setBounds (*l.patchViewButton);
        instrumentListButton.setBounds (*l.instrumentListButton);
        userListButton.setButtonText (l.listButtonsOnTwoLines ? "USER\r\nLIST" : "USER LIST");
        instrumentListButton.setButtonText (l.listButtonsOnTwoLines ? "WEXEN\r\nLIST" : "WEXEN LIST");
    }

    // Has to follow the placing above, because setFont reads the labels' new heights.
    for (auto* label : { &userTitleLabel, &bankNameLabel, &patchNameLabel })
        setFont (*label, 0.4f);
    // This title's cell is four rows high against two for the user title, so half the factor gives
    // the same size: 0.2 * 4 = 0.4 * 2 = 0.8 rows.
    setFont (instrumentTitleLabel, 0.2f);

    // Each list is as wide as its viewport but keeps its full sixteen-slot height; what does not
    // fit is reached by scrolling.
    for (auto [viewport, list] : { std::pair{ &userListViewport, userList.get() }, { &instrumentListViewport, instrumentList.get() } })
        list->setSize (viewport->getWidth(), l.listHeight);
    // The cover takes the viewport's bounds, not the list's, so it stays put whatever the scroll
    // position.
    instrumentListCover.setBounds (instrumentListViewport.getBounds());
}

void WexenSynthPresetSection::paint (juce::Graphics& g)
{
    // A closed librarian paints no background, so what lies behind the section stays visible.
    if (! patchDisplay.getToggleState())
        return;

    if (isCompactLayout())
    {
        // The compact page fills its whole area and frames the pads, which sit apart from the
        // views.
        g.fillAll (juce::Colour (pageColour));
        g.setColour (juce::Colour (outlineColour));
        g.drawRect (getLocalBounds(), 1);
        g.drawRect (layout.padArea, 1);
        return;
    }

    // The wide page leaves the strip above openAreaTop, four rows high, unpainted and frames the
    // middle column between the lists.
    const auto area = getLocalBounds().withTop (layout.openAreaTop);
    g.setColour (juce::Colour (pageColour));
    g.fillRect (area);
    g.setColour (juce::Colour (outlineColour));
    g.drawRect (area, 1);
    g.drawRect (layout.middleColumn, 1);
}
