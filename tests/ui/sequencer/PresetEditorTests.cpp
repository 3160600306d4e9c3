/*
 * Presses the preset strip's buttons and compares what the editor hands to its listener, as hex
 * text, with the exact MIDI bytes expected for the kind and model. Outside save mode "-" and "+"
 * ask the instrument for a neighbouring preset; in save mode they only move the store target, and
 * a second press of save sends it. A fixture repeats the shared rules for sequence and FX presets,
 * while plain tests cover patch banks, leaving save mode and typed names. Clicks arrive through
 * the message loop, so it is pumped after each one.
 */
#include "SequencerTestSupport.h"
#include "support/PresetStripParts.h"
#include "support/TestSupport.h"
#include "ui/sequencer/PresetEditor.h"

namespace korvane::test::sequencer
{
namespace
{
struct Sent : PresetEditor::Listener
{
    void sendPresetMessage (const juce::MidiMessage& m) override { hex.add (hexOf (m)); }
    juce::StringArray hex;
};

struct KindCase
{
    int kind, model;
    // The command byte of the store message as hex text, since it differs by kind.
    const char* saveCommand;
};

/** The model byte as hex. */
juce::String mm (int model) { return juce::String::toHexString (model).paddedLeft ('0', 2); }

void press (juce::Button& b)
{
    // triggerClick only posts the click, so without the pumping below the expectations would run
    // before the editor had reacted.
    b.triggerClick();
    pumpFor (5);
}

class PresetEditorPerKind : public ::testing::TestWithParam<KindCase>
{
protected:
    void SetUp() override
    {
        editor.configure (GetParam().kind, GetParam().model);
        editor.setListener (&sent);
    }

    /** What "-" from the loaded number and "+" from it send, for this kind. */
    juce::StringArray selectMessages (int slot) const
    {
        // FX presets are selected by one SysEx message carrying the slot in hex: slot 99 ends in
        // "63 f7".
        if (GetParam().kind == PresetEditor::fxPresetKind)
            return { "f0 00 21 07 " + mm (GetParam().model) + " 30 " + juce::String::toHexString (slot).paddedLeft ('0', 2) + " f7" };
        // Sequences are selected by an NRPN: controllers 99 and 98 (63, 62) name the parameter,
        // then 38 (26) carries the slot as the low data byte before 6 sends the high one. The
        // order counts, as the whole list is compared.
        return { "b0 63 23", "b0 62 00", "b0 26 " + juce::String::toHexString (slot).paddedLeft ('0', 2), "b0 06 00" };
    }

    // Must stay above the strip, which is built from it; members are constructed in the order they
    // are declared.
    PresetEditor editor;
    PresetStripParts strip{ editor };
    Sent sent;
};
} // namespace

TEST_P (PresetEditorPerKind, browsingAsksForTheNeighbouringPresetAndWrapsAroundTheBank)
{
    editor.showLoadedPreset ("First", 0, 0);
    press (strip.previousButton);
    EXPECT_EQ (sent.hex, selectMessages (99));
    sent.hex.clear();

    editor.showLoadedPreset ("Last", 0, 99);
    press (strip.nextButton);
    EXPECT_EQ (sent.hex, selectMessages (0));
    // Nothing changes until the instrument reports the new preset.
    EXPECT_EQ (strip.numberButton.getButtonText(), "099");
    EXPECT_EQ (editor.getCurrentSlot(), 99);
}

TEST_P (PresetEditorPerKind, initialisingNamesTheKind)
{
    press (strip.initButton);
    // The kind is appended as one decimal digit after a literal 0, so this expectation holds only
    // for kinds 0 to 9.
    EXPECT_EQ (sent.hex, juce::StringArray ("f0 00 21 07 " + mm (GetParam().model) + " 1c 0" + juce::String (GetParam().kind) + " f7"));
}

TEST_P (PresetEditorPerKind, storingSendsTheTargetAndTheNameAndTakesTheTargetAsLoaded)
{
    // Starts at 98 so that two steps cross the end of the bank: 99, then 0.
    editor.showLoadedPreset ("Old", 0, 98);
    press (strip.saveButton);
    EXPECT_TRUE (strip.exitButton.isVisible());
    EXPECT_FALSE (strip.initButton.isVisible());
    EXPECT_TRUE (strip.nameLabel.isEditableOnSingleClick());
    press (strip.nextButton);
    press (strip.nextButton); // 099, then 000
    EXPECT_EQ (strip.numberButton.getButtonText(), "000");
    EXPECT_TRUE (sent.hex.isEmpty());

    strip.nameLabel.setText ("Bass 2", juce::dontSendNotification);
    press (strip.saveButton);
    // The byte before the name is the slot, 00 here; the name follows as plain ASCII without
    // padding, "Bass 2" being 42 61 73 73 20 32.
    EXPECT_EQ (sent.hex, juce::StringArray ("f0 00 21 07 " + mm (GetParam().model) + " " + GetParam().saveCommand + " 41 00 00 42 61 73 73 20 32 f7"));
    EXPECT_EQ (editor.getCurrentSlot(), 0);
    EXPECT_EQ (strip.numberButton.getButtonText(), "000");
    EXPECT_FALSE (strip.saveButton.getToggleState());
    EXPECT_FALSE (strip.nameLabel.isEditableOnSingleClick());
}

TEST_P (PresetEditorPerKind, aNameTheInstrumentSentWithLatinLettersIsStoredAsSevenBitBytes)
{
    // The literal is split because "b" and "e" are hex digits and would otherwise be read as part
    // of the \x9c escape.
    editor.showLoadedPreset (juce::String::fromUTF8 ("D\xc3\xa9j\xc3\xa0 vu / \xc3\x9c"
                                                     "ber"),
                             0, 3);
    // The first press enters save mode, the second stores.
    press (strip.saveButton);
    press (strip.saveButton);
    ASSERT_EQ (sent.hex.size(), 1);
    // Characters that cannot be stored are dropped, not replaced: the accented letters and the
    // slash vanish, but both spaces around the slash stay, giving 20 20.
    EXPECT_EQ (sent.hex[0], "f0 00 21 07 " + mm (GetParam().model) + " " + GetParam().saveCommand + " 41 00 03 44 6a 20 76 75 20 20 62 65 72 f7");
}

TEST_P (PresetEditorPerKind, aReportOutsideTheKindsBanksIsNotTaken)
{
    editor.showLoadedPreset ("Loaded", 0, 42);
    // These kinds have one bank of slots 0 to 99, so bank 1 and slot 100 are the first values past
    // the end.
    for (auto [bank, slot] : { std::pair{ 1, 5 }, std::pair{ 0, 100 }, std::pair{ -1, 0 }, std::pair{ 0, -3 }, std::pair{ 127, 127 } })
        editor.showLoadedPreset ("Bad", bank, slot);
    EXPECT_EQ (strip.nameLabel.getText(), "Loaded");
    EXPECT_EQ (strip.numberButton.getButtonText(), "042");

    // Save mode takes its target from the loaded preset, which shows that none of the rejected
    // reports reached the stored position either.
    press (strip.saveButton);
    EXPECT_EQ (editor.getPendingBank(), 0);
    EXPECT_EQ (editor.getPendingSlot(), 42);
}

INSTANTIATE_TEST_SUITE_P (SequenceAndFxPresets, PresetEditorPerKind,
                          ::testing::Values (KindCase{ PresetEditor::sequenceKind, 24, "13" }, KindCase{ PresetEditor::sequenceKind, 25, "13" },
                                             KindCase{ PresetEditor::sequenceKind, 26, "13" }, KindCase{ PresetEditor::fxPresetKind, 24, "3d" },
                                             KindCase{ PresetEditor::fxPresetKind, 25, "3d" }));

TEST (PresetEditor, numbersAreThreeDigitsAndTheStoreTargetWrapsOverEveryBank)
{
    PresetEditor editor;
    const PresetStripParts strip (editor);
    EXPECT_EQ (strip.numberButton.getButtonText(), "000");
    EXPECT_EQ (strip.nameLabel.getText(), "No preset loaded");
    editor.configure (PresetEditor::patchKind, 24); // five patch banks
    // The number is bank * 100 + slot, so bank 2, slot 7 gives 207.
    EXPECT_EQ (editor.numberText (2, 7), "207");
    EXPECT_EQ (editor.numberText (0, 5), "005");

    press (strip.saveButton);
    press (strip.previousButton);
    // Five banks of 100 end at 499, and one step back from 000 lands there.
    EXPECT_EQ (strip.numberButton.getButtonText(), "499");
    press (strip.nextButton);
    EXPECT_EQ (strip.numberButton.getButtonText(), "000");

    editor.configure (PresetEditor::patchKind, 26); // the Ostral5 has three
    EXPECT_EQ (editor.getNumBanks(), 3);
    editor.showLoadedPreset ("P", 2, 99);
    editor.showLoadedPreset ("Q", 3, 0); // no such bank
    EXPECT_EQ (strip.nameLabel.getText(), "P");

    // Patches are never selected from the strip.
    Sent sent;
    editor.setListener (&sent);
    press (strip.nextButton);
    EXPECT_TRUE (sent.hex.isEmpty());
}

TEST (PresetEditor, saveModeClearsOnlyTheFxPlaceholderAndExitKeepsTheEditedName)
{
    PresetEditor fx;
    const PresetStripParts fxStrip (fx);
    fx.configure (PresetEditor::fxPresetKind, 25);
    // Shared by both editors, so the empty log at the end covers the two of them.
    Sent sent;
    fx.setListener (&sent);
    fx.showLoadedPreset ("No Fx Preset Loaded", 0, 0);
    press (fxStrip.saveButton);
    EXPECT_EQ (fxStrip.nameLabel.getText(), "");

    PresetEditor sequence;
    const PresetStripParts sequenceStrip (sequence);
    sequence.setListener (&sent);
    press (sequenceStrip.saveButton);
    EXPECT_EQ (sequenceStrip.nameLabel.getText(), "No preset loaded");
    sequenceStrip.nameLabel.setText ("Edited", juce::dontSendNotification);
    // Moves the target to 001; exit must bring back 000 while leaving the edited name alone.
    press (sequenceStrip.nextButton);
    press (sequenceStrip.exitButton);
    EXPECT_EQ (sequenceStrip.nameLabel.getText(), "Edited");
    EXPECT_EQ (sequenceStrip.numberButton.getButtonText(), "000");
    EXPECT_FALSE (sequenceStrip.exitButton.isVisible());
    EXPECT_TRUE (sent.hex.isEmpty());

    // A click on the number or the name frame does nothing.
    sequence.buttonClicked (&sequenceStrip.numberButton);
    sequence.buttonClicked (&sequenceStrip.nameFrame);
    EXPECT_TRUE (sent.hex.isEmpty());
    // Both start as true, so the check passes only if the button really reports that it ignores
    // clicks.
    bool clicks = true, childClicks = true;
    sequenceStrip.numberButton.getInterceptsMouseClicks (clicks, childClicks);
    EXPECT_FALSE (clicks);
}

TEST (PresetEditor, aTypedNameIsLimitedToSixteenOfTheInstrumentsCharacters)
{
    PresetEditor editor;
    const PresetStripParts strip (editor);
    juce::TextEditor typing;
    // Called directly, as the label would when it opens its editor, so the limits can be tried on
    // a plain text editor.
    editor.editorShown (&strip.nameLabel, typing);
    // Rejected characters do not use up the sixteen places: cutting first would keep only "a" to
    // "k", eleven letters.
    typing.insertTextAtCaret ("a/b$c%d\"e|fghijklmnopqrstuvwxyz");
    EXPECT_EQ (typing.getText(), "abcdefghijklmnop");
}
} // namespace korvane::test::sequencer
