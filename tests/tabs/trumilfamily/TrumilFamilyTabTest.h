/*
 * Gives each test a fresh tab of the parameter's model inside an open editor, along with small
 * helpers to build controller messages and join log lines. Tests feed messages in through t, then
 * read its page log, its link and the header.
 */
#pragma once

#include "TrumilFamilyTabTestSupport.h"
#include "core/devices/PatchMaps.h"
#include "tabs/trumilfamily/common/TrumilFamilyMessages.h"
#include "tabs/trumilfamily/sound/SoundPageControls.h"

namespace korvane::test
{
/** A model's tab with a recording page in every slot and a recording link, in the wide layout. */
class TrumilFamilyTabTest : public OpenEditorFixture,
                            public ::testing::WithParamInterface<FamilyModel>
{
protected:
    using C = TrumilFamily::Control;

    TrumilFamilyTabTest()
    {
        auto& service = *WexenAppLayoutHelper::getInstance();
        service.compactLayout = false;
        service.sectionSpacing = 0.0f;
    }
    ~TrumilFamilyTabTest() override
    {
        auto& service = *WexenAppLayoutHelper::getInstance();
        service.compactLayout = false;
        service.sectionSpacing = 0.0f;
    }

    bool trumil() const { return GetParam().code == 120; }

    static juce::MidiMessage cc (int controller, int value, int channel = 1)
    {
        return juce::MidiMessage::controllerEvent (channel, controller, value);
    }

    static juce::String joined (const juce::StringArray& lines) { return lines.joinIntoString (", "); }

    // Declared in the derived class, so it is built after the base's editor it refers to and
    // destroyed before it.
    RecordingFamilyTab t{ *editor, GetParam().model() };
};
} // namespace korvane::test
