// The drum-machine tab's transport: its play button (on the press), the space key, the
// instrument's Start and Stop and a page's, and the busy state that holds all of it.

#include "RhythmTabTestSupport.h"
#include "ui/shell/EmbeddedResources.h"

namespace korvane::test
{
namespace
{
class RhythmTransportTest : public RhythmTabTest
{
protected:
    /** Presses (and, unless told otherwise, releases) the play button. */
    void pressPlay (bool andRelease = true)
    {
        if (andRelease)
            click (playButton());
        else
            press (playButton());
    }

    bool playing() const { return playButton().getToggleState(); }
    juce::String caption() const { return playButton().getCaption(); }
    /** The stop picture is the one the embedded resources share. */
    bool showsStopImage() const { return playButton().getImage() == embeddedImage ("stopIcon_png"); }
};
} // namespace

TEST_F (RhythmTransportTest, thePlayButtonStartsOnThePressAndStopsOnTheNextOne)
{
    ASSERT_TRUE (open());

    pressPlay (false);
    settle();
    EXPECT_TRUE (playing());
    EXPECT_EQ (written(), texts ({ "FA" }));
    EXPECT_EQ (caption(), "STOP");
    EXPECT_TRUE (showsStopImage());
    // The tab's own Start goes to three pages; the live page gets none.
    EXPECT_EQ (deliveries, texts ({ "manager FA (1)", "anim FA (1)", "pattern FA (1)" }));

    release (playButton());
    settle();
    EXPECT_EQ (written(), texts ({ "FA" })) << "the release changes nothing";

    pressPlay();
    settle();
    EXPECT_FALSE (playing());
    EXPECT_EQ (written(), texts ({ "FA", "FC" }));
    EXPECT_EQ (caption(), "PLAY");

    // A press on the caption or on the tab itself is no press on the play button.
    clearAll();
    click (clockLabel());
    pressAt (pointOf (*tab(), juce::Point<float> (playButton().getX() + 2.0f, 3.0f)));
    releaseAt (pointOf (*tab(), juce::Point<float> (playButton().getX() + 2.0f, 3.0f)));
    settle();
    EXPECT_TRUE (written().isEmpty());
}

TEST_F (RhythmTransportTest, spaceStartsAndStopsUnlessModifiedOrBusy)
{
    ASSERT_TRUE (open());

    EXPECT_TRUE (pressKey (juce::KeyPress (juce::KeyPress::spaceKey)));
    settle();
    EXPECT_TRUE (playing());
    EXPECT_EQ (written(), texts ({ "FA" }));

    // Shift and space is not the command's key; invoked with it, the command does nothing but
    // still counts as handled.
    const juce::KeyPress shiftSpace (juce::KeyPress::spaceKey, juce::ModifierKeys::shiftModifier, 0);
    EXPECT_FALSE (pressKey (shiftSpace));
    juce::ApplicationCommandTarget::InvocationInfo info (WexenRhythmSection::playStopCommand);
    info.keyPress = shiftSpace;
    EXPECT_TRUE (tab()->perform (info));
    settle();
    EXPECT_TRUE (playing());

    tab()->setBusy (true);
    info.keyPress = juce::KeyPress (juce::KeyPress::spaceKey);
    EXPECT_TRUE (tab()->perform (info));
    pressPlay();
    settle();
    EXPECT_TRUE (playing());
    EXPECT_EQ (written(), texts ({ "FA" })) << "nothing may reach the instrument mid-transfer";

    tab()->setBusy (false);
    EXPECT_TRUE (pressKey (juce::KeyPress (juce::KeyPress::spaceKey)));
    settle();
    EXPECT_FALSE (playing());
    EXPECT_EQ (written(), texts ({ "FA", "FC" }));

    juce::ApplicationCommandInfo commandInfo (WexenRhythmSection::playStopCommand);
    tab()->getCommandInfo (WexenRhythmSection::playStopCommand, commandInfo);
    EXPECT_EQ (commandInfo.shortName, "Play/Stop");
    EXPECT_EQ (commandInfo.description, "Starts or Stops Rhythm with spacebar");
    EXPECT_EQ (commandInfo.categoryName, "Rhythm");
    ASSERT_EQ (commandInfo.defaultKeypresses.size(), 1);
    EXPECT_EQ (commandInfo.defaultKeypresses[0], juce::KeyPress (juce::KeyPress::spaceKey));
}

TEST_F (RhythmTransportTest, busyDisablesTheTransportAndEveryPageButton)
{
    ASSERT_TRUE (open());
    tab()->setBusy (true);
    EXPECT_FALSE (playButton().isEnabled());
    for (int i = 0; i < RhythmTabLayout::numPageButtons; ++i)
        EXPECT_FALSE (tab()->getPageButton ((RhythmTabLayout::PageButton) i).isEnabled()) << i;
    tab()->setBusy (false);
    EXPECT_TRUE (playButton().isEnabled());
    EXPECT_TRUE (tab()->getPageButton (RhythmTabLayout::PageButton::setup).isEnabled());
}

TEST_F (RhythmTransportTest, theInstrumentsStartAndStopMoveTheButtonBeforeThePagesHearOfThem)
{
    ASSERT_TRUE (open());
    bool buttonOnWhenPagesHeard = false;
    tab()->watchPageDeliveries ([&] (RhythmPage, const juce::MidiMessage& m, int) {
        if (m.getRawData()[0] == 0xfa)
            buttonOnWhenPagesHeard = playing();
    });

    instrument->send ({ 0xfa });
    deliver();
    EXPECT_TRUE (buttonOnWhenPagesHeard);
    EXPECT_EQ (caption(), "STOP");
    EXPECT_TRUE (showsStopImage());
    EXPECT_TRUE (written().isEmpty());

    // In the compact layout the caption stays empty.
    WexenAppLayoutHelper::getInstance()->compactLayout = true;
    tab()->resized();
    instrument->send ({ 0xfc });
    deliver();
    EXPECT_FALSE (playing());
    EXPECT_EQ (caption(), "");
    instrument->send ({ 0xfa });
    deliver();
    EXPECT_EQ (caption(), "");
    EXPECT_TRUE (showsStopImage());

    // Back to the wide layout: the caption says what the button does.
    WexenAppLayoutHelper::getInstance()->compactLayout = false;
    tab()->resized();
    EXPECT_EQ (caption(), "STOP");
}

TEST_F (RhythmTransportTest, aPagesStartMovesTheButtonOnlyWhenItIsNotAlreadyOn)
{
    ASSERT_TRUE (open());

    tab()->sendMidiMessage (RhythmSender::live, juce::MidiMessage (0xfa));
    settle();
    EXPECT_TRUE (playing());
    EXPECT_EQ (written(), texts ({ "FA" }));
    EXPECT_TRUE (deliveries.isEmpty()) << "the live page sent it and gets no copy";

    playButton().setImage ({});
    tab()->sendMidiMessage (RhythmSender::pattern, juce::MidiMessage (0xfa));
    EXPECT_FALSE (playButton().getImage().isValid()) << "a button already on is left alone";
    EXPECT_EQ (deliveries, texts ({ "live FA (1)" }));

    tab()->sendMidiMessage (RhythmSender::pattern, juce::MidiMessage (0xfc));
    EXPECT_FALSE (playing());
    EXPECT_EQ (caption(), "PLAY");
}
} // namespace korvane::test
