#pragma once

#include "tabs/frame/PageSendPath.h"

#include <juce_audio_basics/juce_audio_basics.h>

class WexenAppLayoutHelper;

/** What a Wexen Synth page has of its tab. Its one way out is the tab's send path, which writes
    the message to the instrument, keeps the patch record and the host in step and shows the
    change on the sibling pages that show the same controller (those whose bit the sender id
    lacks). Pages hold this instead of the tab, so a page can be driven with a recording link and
    its bytes read. */
class WexenSynthPageLink : public PageSendPath
{
public:
    ~WexenSynthPageLink() override = default;

    /** senderId is the sending page's bit (WexenSynthSender). */
    void sendMidiMessage (int senderId, const juce::MidiMessage& message) override = 0;

    /** The layout service, whose compact flag chooses each page's arrangement at every layout. */
    virtual WexenAppLayoutHelper& getLayoutService() const = 0;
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
