#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class DeviceTabLink;

/** What a preset transfer (PresetTransfer) uses of the librarian page that drives it, so that any
    page whose instrument speaks the transfer's protocol can drive one: the page's link and sender
    code for every message, the memory it addresses, the component its alerts and choosers belong
    to, and the two things the transfer tells it. */
class PresetTransferPage
{
public:
    virtual ~PresetTransferPage() = default;

    /** The tab's link: the sends, the device object, the alerts and the overlay. */
    virtual DeviceTabLink& getLink() const = 0;
    /** The sender code every message of the transfer goes out under. */
    virtual int getSenderCode() const = 0;

    /** The patch banks the instrument has (sequences and FX presets have one bank). */
    virtual int getNumPatchBanks() const = 0;
    virtual bool hasFxPresets() const = 0;

    /** The page's component: its look-and-feel draws the alerts, the choosers open over it. */
    virtual juce::Component& getComponent() = 0;

    /** A preset of this kind was written into the slot: the page shows its name there. */
    virtual void presetWritten (int kind, const juce::String& name, int bank, int slot) = 0;
    /** The tab takes no input while the transfer writes (false), and again after it (true). */
    virtual void setTabEnabled (bool enabled) = 0;
};
