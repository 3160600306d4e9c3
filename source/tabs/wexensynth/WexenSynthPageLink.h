#pragma once

#include "tabs/frame/PageSendPath.h"

#include <juce_audio_basics/juce_audio_basics.h>

class LocalPatchManager;
class WexenAppLayoutHelper;
class WexenSynthRecord;

/** What a Wexen Synth page has of its tab. Its one way out is the tab's send path, which writes
    the message to the instrument, keeps the patch record and the host in step and shows the
    change at once on the sibling pages that show the same controller (those whose bit the sender
    id lacks) and on the live page. Pages hold this instead of the tab, so a page can be driven
    with a recording link and its bytes read; the librarian and the live page reach the rest of
    what they need of the instrument through the few calls below (a fake that has no instrument
    keeps their defaults). */
class WexenSynthPageLink : public PageSendPath
{
public:
    ~WexenSynthPageLink() override = default;

    /** senderId is the sending page's bit (WexenSynthSender). */
    void sendMidiMessage (int senderId, const juce::MidiMessage& message) override = 0;

    /** The layout service, whose compact flag chooses each page's arrangement at every layout. */
    virtual WexenAppLayoutHelper& getLayoutService() const = 0;

    //==============================================================================
    /** Writes the message to the instrument and nothing else (the maker's SysEx follow-ups, the
        live page's wheels and sustain); nothing without an instrument. */
    virtual void sendDirect (const juce::MidiMessage& message) { juce::ignoreUnused (message); }

    /** Hands a message to every page as if the instrument had sent it (the librarian's INIT and
        COMPARE); nothing is sent. */
    virtual void showAsIncoming (const juce::MidiMessage& message, int numBytes) { juce::ignoreUnused (message, numBytes); }

    /** The instrument's sound record; null without an instrument. */
    virtual WexenSynthRecord* getWexenSynthRecord() const { return nullptr; }

    /** The local patch library, shared by every tab; null when there is none. */
    virtual LocalPatchManager* getPatchLibrary() const { return nullptr; }

    /** Tells the user in the editor's alert window (title, message, one "OK" button). */
    virtual void tellUser (const juce::String& title, const juce::String& message) { juce::ignoreUnused (title, message); }

    /** True while the instrument's port is open; its MIDI channel (1 to 16) then. */
    virtual bool isConnected() const { return false; }
    virtual int getDeviceChannel() const { return 1; }

    /** The live page is left: the editing pages come back. */
    virtual void leaveLivePage() {}
};

/** The pages' sender ids; the same bits name the pages in the tab's controller-to-page table. */
namespace WexenSynthSender
{
enum : int
{
    osc = 0x001,
    lfo = 0x002,
    filter = 0x004,
    keyboard = 0x008,
    feg = 0x010,
    aeg = 0x020,
    fx = 0x040,
    librarian = 0x080,
    live = 0x100
};
} // namespace WexenSynthSender

/** The tab's pages in the frame's slots. The page in slot k sends under the sender id 1 << k
    (the settings page has none of its own), so the controller-to-page table names slots too. */
enum class WexenSynthPageSlot : int
{
    osc,
    lfo,
    filter,
    keyboard,
    feg,
    aeg,
    fx,
    librarian,
    live,
    settings
};
constexpr int numWexenSynthPageSlots = 10;

/** The sender id of the page in a slot. */
constexpr int senderOf (WexenSynthPageSlot slot) noexcept
{
    return 1 << (int) slot;
}

static_assert (senderOf (WexenSynthPageSlot::osc) == WexenSynthSender::osc && senderOf (WexenSynthPageSlot::keyboard) == WexenSynthSender::keyboard
               && senderOf (WexenSynthPageSlot::fx) == WexenSynthSender::fx && senderOf (WexenSynthPageSlot::librarian) == WexenSynthSender::librarian
               && senderOf (WexenSynthPageSlot::live) == WexenSynthSender::live);
