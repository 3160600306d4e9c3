#pragma once

#include "ui/shell/UiSection.h"

#include <juce_gui_basics/juce_gui_basics.h>

class DeviceTabLink;
class SequencerInterface;
class WexenAppLayoutHelper;
struct LocalLibraries;

/** A page or panel of any device tab, as the tab's frame (TabFrame) sees it.

    It is a component and a UiSection: the frame owns it, places it, shows and hides it, and
    hands it the instrument's messages its routing gives it (handleIncomingMidiMessage, which
    sets the page's controls without sending anything back). A page never reaches the tab: it
    sends, reads the device object and shows alerts through the tab link of its context. What a
    family's frame asks of particular pages beyond this (a preset page's names, a settings
    page's firmware) stays in that family, as small interfaces of its own. */
class TabPanel : public juce::Component,
                 public UiSection
{
public:
    TabPanel() = default;
    ~TabPanel() override = default;

    /** The page's firmware gate: the instrument reported this version (every report again). */
    virtual void setVersion (const juce::String& version) { juce::ignoreUnused (version); }

    /** Which of its views the page shows before the frame lays it out again (a family's own
        numbering). */
    virtual void setView (int view) { juce::ignoreUnused (view); }

    /** An NRPN of the instrument that the tab's routing gives the page, assembled once by the
        tab from its controllers (parameter number msb << 7 | lsb, the value 14 bits wide when
        the value LSB came, else the 7 bits of controller 6); it sets the page's controls without
        sending anything back. A page that does not take NRPNs this way gets the NRPN replayed as
        its controllers (98, 99, 38, 6) through handleIncomingMidiMessage. */
    virtual void handleIncomingNrpn (const juce::MidiRPNMessage& nrpn) { handleMidiBuffer (nrpn); }

    /** A component the page owns but the frame places as its own child; null when none. */
    virtual juce::Component* getCompanion() { return nullptr; }

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TabPanel)
};

/** What every page of every tab is built from, the same for all of them. */
struct TabPanelContext
{
    /** The tab's one way to its instrument, the processor and the editor. */
    DeviceTabLink& link;
    /** The instrument's index in the device manager's list (-1 without one). */
    int deviceIndex;
    /** The process-wide layout service (compact flag, measures, fonts), from the link. */
    WexenAppLayoutHelper& layout;
    /** The local libraries, for librarian pages (null where the link has none). */
    LocalLibraries* libraries;
    /** The tab's paced sequencer queue, for a family with a sequencer page; null otherwise. */
    SequencerInterface* sequencer = nullptr;
    /** The voices of that sequencer. */
    int sequencerVoices = 0;
};
