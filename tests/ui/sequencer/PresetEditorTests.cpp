#include "SequencerTestSupport.h"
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
    const char* saveCommand;
};

/** The model byte as hex. */
juce::String mm (int model) { return juce::String::toHexString (model).paddedLeft ('0', 2); }

void press (juce::Button& b)
{
    b.triggerClick();
    pumpFor (5);
}

class PresetEditorPerKind : public ::testing::TestWithParam<KindCase>
{
protected:
    void SetUp() override
    {
        editor.configure (GetParam().kind, GetParam().model);
        editor.listener = &sent;
    }

    /** What "-" from the loaded number and "+" from it send, for this kind. */
    juce::StringArray selectMessages (int slot) const
    {
        if (GetParam().kind == PresetEditor::fxPresetKind)
            return { "f0 00 21 07 " + mm (GetParam().model) + " 30 " + juce::String::toHexString (slot).paddedLeft ('0', 2) + " f7" };
        return { "b0 63 23", "b0 62 00", "b0 26 " + juce::String::toHexString (slot).paddedLeft ('0', 2), "b0 06 00" };
    }

    PresetEditor editor;
    Sent sent;
};
} // namespace

TEST_P (PresetEditorPerKind, browsingAsksForTheNeighbouringPresetAndWrapsAroundTheBank)
{
    editor.showLoadedPreset ("First", 0, 0);
    press (editor.previousButton);
    EXPECT_EQ (sent.hex, selectMessages (99));
    sent.hex.clear();

    editor.showLoadedPreset ("Last", 0, 99);
    press (editor.nextButton);
    EXPECT_EQ (sent.hex, selectMessages (0));
    // Nothing changes until the instrument reports the new preset.
    EXPECT_EQ (editor.numberButton.getButtonText(), "099");
    EXPECT_EQ (editor.currentSlot, 99);
}

TEST_P (PresetEditorPerKind, initialisingNamesTheKind)
{
    press (editor.initButton);
    EXPECT_EQ (sent.hex, juce::StringArray ("f0 00 21 07 " + mm (GetParam().model) + " 1c 0" + juce::String (GetParam().kind) + " f7"));
}

TEST_P (PresetEditorPerKind, storingSendsTheTargetAndTheNameAndTakesTheTargetAsLoaded)
{
    editor.showLoadedPreset ("Old", 0, 98);
    press (editor.saveButton);
    EXPECT_TRUE (editor.exitButton.isVisible());
    EXPECT_FALSE (editor.initButton.isVisible());
    EXPECT_TRUE (editor.nameLabel.isEditableOnSingleClick());
    press (editor.nextButton);
    press (editor.nextButton); // 099, then 000
    EXPECT_EQ (editor.numberButton.getButtonText(), "000");
    EXPECT_TRUE (sent.hex.isEmpty());

    editor.nameLabel.setText ("Bass 2", juce::dontSendNotification);
    press (editor.saveButton);
    EXPECT_EQ (sent.hex, juce::StringArray ("f0 00 21 07 " + mm (GetParam().model) + " " + GetParam().saveCommand + " 41 00 00 42 61 73 73 20 32 f7"));
    EXPECT_EQ (editor.currentSlot, 0);
    EXPECT_EQ (editor.numberButton.getButtonText(), "000");
    EXPECT_FALSE (editor.saveButton.getToggleState());
    EXPECT_FALSE (editor.nameLabel.isEditableOnSingleClick());
}

TEST_P (PresetEditorPerKind, aNameTheInstrumentSentWithLatinLettersIsStoredAsSevenBitBytes)
{
    editor.showLoadedPreset (juce::String::fromUTF8 ("D\xc3\xa9j\xc3\xa0 vu / \xc3\x9c"
                                                     "ber"),
                             0, 3);
    press (editor.saveButton);
    press (editor.saveButton);
    ASSERT_EQ (sent.hex.size(), 1);
    EXPECT_EQ (sent.hex[0], "f0 00 21 07 " + mm (GetParam().model) + " " + GetParam().saveCommand + " 41 00 03 44 6a 20 76 75 20 20 62 65 72 f7");
}

TEST_P (PresetEditorPerKind, aReportOutsideTheKindsBanksIsNotTaken)
{
    editor.showLoadedPreset ("Loaded", 0, 42);
    for (auto [bank, slot] : { std::pair{ 1, 5 }, std::pair{ 0, 100 }, std::pair{ -1, 0 }, std::pair{ 0, -3 }, std::pair{ 127, 127 } })
        editor.showLoadedPreset ("Bad", bank, slot);
    EXPECT_EQ (editor.nameLabel.getText(), "Loaded");
    EXPECT_EQ (editor.numberButton.getButtonText(), "042");

    press (editor.saveButton);
    EXPECT_EQ (editor.pendingBank, 0);
    EXPECT_EQ (editor.pendingSlot, 42);
}

INSTANTIATE_TEST_SUITE_P (SequenceAndFxPresets, PresetEditorPerKind,
                          ::testing::Values (KindCase{ PresetEditor::sequenceKind, 24, "13" }, KindCase{ PresetEditor::sequenceKind, 25, "13" },
                                             KindCase{ PresetEditor::sequenceKind, 26, "13" }, KindCase{ PresetEditor::fxPresetKind, 24, "3d" },
                                             KindCase{ PresetEditor::fxPresetKind, 25, "3d" }));

TEST (PresetEditor, numbersAreThreeDigitsAndTheStoreTargetWrapsOverEveryBank)
{
    PresetEditor editor;
    EXPECT_EQ (editor.numberButton.getButtonText(), "000");
    EXPECT_EQ (editor.nameLabel.getText(), "No preset loaded");
    editor.configure (PresetEditor::patchKind, 24); // five patch banks
    EXPECT_EQ (editor.numberText (2, 7), "207");
    EXPECT_EQ (editor.numberText (0, 5), "005");

    press (editor.saveButton);
    press (editor.previousButton);
    EXPECT_EQ (editor.numberButton.getButtonText(), "499");
    press (editor.nextButton);
    EXPECT_EQ (editor.numberButton.getButtonText(), "000");

    editor.configure (PresetEditor::patchKind, 26); // the Ostral5 has three
    EXPECT_EQ (editor.numBanks, 3);
    editor.showLoadedPreset ("P", 2, 99);
    editor.showLoadedPreset ("Q", 3, 0); // no such bank
    EXPECT_EQ (editor.nameLabel.getText(), "P");

    // Patches are never selected from the strip.
    Sent sent;
    editor.listener = &sent;
    press (editor.nextButton);
    EXPECT_TRUE (sent.hex.isEmpty());
}

TEST (PresetEditor, saveModeClearsOnlyTheFxPlaceholderAndExitKeepsTheEditedName)
{
    PresetEditor fx;
    fx.configure (PresetEditor::fxPresetKind, 25);
    Sent sent;
    fx.listener = &sent;
    fx.showLoadedPreset ("No Fx Preset Loaded", 0, 0);
    press (fx.saveButton);
    EXPECT_EQ (fx.nameLabel.getText(), "");

    PresetEditor sequence;
    sequence.listener = &sent;
    press (sequence.saveButton);
    EXPECT_EQ (sequence.nameLabel.getText(), "No preset loaded");
    sequence.nameLabel.setText ("Edited", juce::dontSendNotification);
    press (sequence.nextButton);
    press (sequence.exitButton);
    EXPECT_EQ (sequence.nameLabel.getText(), "Edited");
    EXPECT_EQ (sequence.numberButton.getButtonText(), "000");
    EXPECT_FALSE (sequence.exitButton.isVisible());
    EXPECT_TRUE (sent.hex.isEmpty());

    // A click on the number or the name frame does nothing.
    sequence.buttonClicked (&sequence.numberButton);
    sequence.buttonClicked (&sequence.nameFrame);
    EXPECT_TRUE (sent.hex.isEmpty());
    bool clicks = true, childClicks = true;
    sequence.numberButton.getInterceptsMouseClicks (clicks, childClicks);
    EXPECT_FALSE (clicks);
}

TEST (PresetEditor, aTypedNameIsLimitedToSixteenOfTheInstrumentsCharacters)
{
    PresetEditor editor;
    juce::TextEditor typing;
    editor.editorShown (&editor.nameLabel, typing);
    typing.insertTextAtCaret ("a/b$c%d\"e|fghijklmnopqrstuvwxyz");
    EXPECT_EQ (typing.getText(), "abcdefghijklmnop");
}
} // namespace korvane::test::sequencer
