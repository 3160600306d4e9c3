#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include "tabs/frame/PageSendPath.h"
#include "tabs/frame/TabPanel.h"
#include "ui/shell/WexenAlertWindowComponent.h"

class LocalRhythmFileManager;
class MidiDevice;
struct RhythmState;

/** Who sends through the drum-machine tab's send path. Only voice, pattern, live and librarian
    change which sibling pages get a copy; the others count as any page. */
namespace RhythmSender
{
enum : int
{
    voice = 1, ///< voice sections, mixer, kit page, and the tempo page's volume and coarse tempo
    pattern = 2, ///< the pattern page and its rows
    live = 4, ///< the live page, the pattern page's mute and solo, the sample page's slot select
    librarian = 8, ///< pattern and kit librarians, their name lists, the sample page's requests
    groove = 16, ///< the tempo and groove page
    settings = 32,
    animation = 64
};
} // namespace RhythmSender

/** The seven pages of the drum-machine tab, in the order the tab declares them. */
enum class RhythmPage : juce::uint8
{
    presetManager,
    kit,
    pattern,
    animation,
    live,
    settings,
    rhythm, ///< tempo and groove ("GLOBAL")
};
constexpr int numRhythmPages = 7;

/** What every page of the drum-machine tab has of the tab: the one send path, the instrument's
    state block, the pattern message, the busy state and the services behind the tab link. The
    tab implements it; a page holds it, never the tab, so a page can be built and driven with a
    fake. Message thread only. */
class WexenRhythmPageLink : public PageSendPath
{
public:
    ~WexenRhythmPageLink() override = default;

    /** Writes the message to the instrument at once (its channel put into channel messages),
        stores Control Changes in the state block and hands copies to the sibling pages that show
        the same value, chosen by the message and the sender. With no instrument nothing happens. */
    void sendMidiMessage (int senderId, const juce::MidiMessage& message) override = 0;

    /** Sends 128 step flags (row-major, any non-zero flag on) as the instrument's pattern message
        for a slot: F0 00 21 07 66 0B slot, four steps a byte with the first in bit 3, F7 (40
        bytes). Slot 127 is the edited pattern (fills). The state block is not written. */
    virtual void sendPattern (int slot, const juce::uint8* steps) = 0;

    /** True while the sample page transfers: navigation and transport are disabled meanwhile. */
    virtual void setBusy (bool busy) = 0;

    /** The instrument's state block; null without an instrument. */
    virtual RhythmState* getRhythmState() const = 0;

    /** Sets the instrument's MIDI channel (1 to 16) for every later channel message. */
    virtual void setDeviceChannel (int channel) = 0;

    /** The local rhythm library (patterns, kits, fills); null when there is none. */
    virtual LocalRhythmFileManager* getRhythmLibrary() const = 0;

    /** The layout service's compact decision, which chooses every page's arrangement. */
    virtual bool isCompactLayout() const = 0;

    /** Stores a Control Change in the state block without sending it: an edit shown on other
        voices that the instrument hears as one message. With no instrument nothing happens. */
    virtual void storeControllerValue (const juce::MidiMessage& message) = 0;

    /** The voice (0 to 7) the controllers 70 to 83 address, as the last voice select left it. */
    virtual int getSelectedVoice() const = 0;

    /** The open port wrapper, for the sample upload thread to write through its guarded send
        path; null without an instrument. */
    virtual MidiDevice* getMidiDevice() const { return nullptr; }

    /** Shows the editor's one alert window (no large logo, no loading bar, the default look);
        null where there is none. The window may go with the next alert: hold a SafePointer. */
    virtual WexenAlertWindowComponent* showAlert (WexenAlertWindowComponent::Listener* listener, int alertId,
                                                  const juce::String& title, const juce::String& message,
                                                  const juce::String& button1, const juce::String& button2,
                                                  const juce::String& button3, bool notDismissable)
    {
        juce::ignoreUnused (listener, alertId, title, message, button1, button2, button3, notDismissable);
        return nullptr;
    }

    //==============================================================================
    // What the pattern and kit librarians need of the tab beyond the send path.

    /** True when the last voice select addressed all eight voices (value 127). */
    virtual bool allVoicesSelected() const { return false; }

    /** Hands a message to the pages as if the instrument had sent it (stored and routed as the
        tab does with the instrument's own). */
    virtual void showAsIncoming (const juce::MidiMessage& message, int numBytes) { juce::ignoreUnused (message, numBytes); }

    /** Hands a message to one page only, storing nothing. */
    virtual void showOnPage (RhythmPage page, const juce::MidiMessage& message, int numBytes)
    {
        juce::ignoreUnused (page, message, numBytes);
    }

    /** Writes a message to the instrument through the tab's link, no page getting a copy (name
        list requests, the pattern TEST pad's Start and Stop). */
    virtual void sendDirect (const juce::MidiMessage& message) { juce::ignoreUnused (message); }

    /** Tells the user in the editor's alert window (a failure, a time-out). */
    virtual void tellUser (const juce::String& title, const juce::String& message) { juce::ignoreUnused (title, message); }

    //==============================================================================
    // Whole blocks, built on the calls above (WexenRhythmPageLink.cpp).

    /** Shows 128 step flags on the pattern page: 128 step messages B0 102+row step+64*flag, each
        under the message-manager lock. Nothing is sent and the state block is not written. */
    void showPatternSteps (const juce::uint8* steps);

    /** Sends an 80-byte animation block as the instrument's dump (F0 00 21 07 66 1C 7F, the
        block, F7) and then its lanes' current values: for each lane the kit value its target
        names (after a voice select for the values shared by all voices), then the voice select
        the tab held. The follow-up reads the block it sends; a lane with a target above 16 or a
        voice above 7 is skipped. Every byte is held to 7 bits. */
    void sendAnimation (const juce::uint8* animation);

    /** Hands the animation dump of the block to the pages as if the instrument had sent it. */
    void showAnimation (const juce::uint8* animation);

    /** Tells the user that an operation on the instrument or the local libraries failed, and why. */
    void tellFailed (const juce::String& message);

    /** Tells the user that the library file refused an entry ("Pattern 2 : 5", "Fill 3"), which the
        library therefore does not hold: "Nothing was stored. <entry> could not be written to the
        library file.", then `outcome`, what became of the change (may be empty). */
    void tellNotStored (const juce::String& entry, const juce::String& outcome = {});
};

/** The base of every page of the drum-machine tab. */
class WexenRhythmPage : public TabPanel
{
public:
    /** The page's button was clicked, also while the page shows (the preset manager refreshes
        its librarians then). */
    virtual void pageButtonClicked() {}

    /** Disables (false) the page's own navigation while the tab is busy. */
    virtual void setNavigationEnabled (bool enabled) { juce::ignoreUnused (enabled); }
};
