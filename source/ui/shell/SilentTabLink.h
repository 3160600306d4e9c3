/*
 * Stands in for a tab's link when none is given: each send and device write is dropped, and the
 * lookups of a device or record answer null. A tab that passes its link through orSilent can call
 * it without testing the link itself, but must still cope with null from those lookups and from
 * showAlert.
 */
#pragma once

#include "DeviceTabLink.h"
#include "WexenAppLayoutHelper.h"

#include <memory>

/** The link of a tab built without one: it sends nothing, has no instrument and shows no alert. */
class SilentTabLink : public DeviceTabLink
{
public:
    explicit SilentTabLink (int model) : modelCode (model) {}

    /** The given link, or a silent one in its place. */
    static std::unique_ptr<DeviceTabLink> orSilent (std::unique_ptr<DeviceTabLink> link, int modelCode)
    {
        if (link == nullptr)
            return std::make_unique<SilentTabLink> (modelCode);
        /* Returning the by-value parameter moves it, so ownership passes on to the caller. */
        return link;
    }

    int getModelCode() const override { return modelCode; }
    void send (int, const juce::MidiMessage&) override {}
    void sendNrpn (const juce::uint8*, int) override {}
    void sendPaced (std::vector<PacedMidiSender::Item>) override {}
    MidiDevice* getMidiDevice() const override { return nullptr; }
    TwinSynthDevice* getTwinSynthDevice() const override { return nullptr; }
    WexenSynthRecord* getWexenSynthRecord() const override { return nullptr; }
    void writeToDevice (const juce::MidiMessage&) override {}
    void setDeviceChannel (int) override {}
    void startFirmwareCheck (const juce::String&) override {}
    bool isFirmwareServerReachable() const override { return false; }
    /* A reference cannot answer null like the getters above, so this hands out the real service,
       which binds the call to the message thread. */
    WexenAppLayoutHelper& getLayoutService() const override { return *WexenAppLayoutHelper::getInstance(); }
    WexenAlertWindowComponent* showAlert (WexenAlertWindowComponent::Listener*, int, const juce::String&,
                                          const juce::String&, const juce::String&, const juce::String&,
                                          const juce::String&, bool, bool, bool, juce::LookAndFeel*) override
    {
        return nullptr;
    }
    void setOverlayActive (bool) override {}

private:
    const int modelCode;
};
