#pragma once

#include "WexenSynthTabTestSupport.h"
#include "library/LibraryTables.h"
#include "library/LocalLibraries.h"
#include "support/FindControl.h"
#include "support/TestSupport.h"

namespace korvane::test
{
/** The Wexen Synth tab's librarian in the real window, against the simulated instrument and the
    local patch library of the test's own home. */
class WexenLibrarianFixture : public WexenSynthTabFixture
{
protected:
    WexenSynthPresetSection& lib() const { return tab->page<WexenSynthPageSlot::librarian>(); }
    const WexenSynthPresetCommands& commands() const { return lib().getCommands(); }
    const FirstGenLibrarian& core() const { return commands().getCore(); }
    LocalPatchManager& library() const { return *tab->getLink()->getLibraries()->localPatchManager; }

    /** The librarian's controls by their names. */
    juce::TextButton& button (const char* name) const { return control<juce::TextButton> (lib(), name); }
    juce::Label& label (const char* name) const { return control<juce::Label> (lib(), name); }
    WexenTouchPad& pad (const char* name) const { return control<WexenTouchPad> (lib(), name); }
    WexenPresetButton& display() const { return control<WexenPresetButton> (lib(), "PATCH DISPLAY"); }
    WexenBoxSlider& bankBox() const { return control<WexenBoxSlider> (lib(), "BANK"); }
    WexenSynthPresetListSection& userList() const { return control<WexenSynthPresetListSection> (lib(), "USER PATCHES"); }
    WexenSynthPresetListSection& instrumentList() const
    {
        return control<WexenSynthPresetListSection> (lib(), "WEXEN PATCHES");
    }
    /** The LEDs of the live page, which show the loaded patch. */
    int liveLeds() const { return control<WexenPresetLeds> (tab->page<WexenSynthPageSlot::live>(), "PRESET LEDS").getLedMask(); }
    /** The filter page's cutoff box. */
    int shownCutoff() const { return (int) control<WexenBoxSlider> (tab->page<WexenSynthPageSlot::filter>(), "Cutoff").getValue(); }

    /** Unfolds the librarian, as a click on the patch display does. */
    void open()
    {
        if (! display().getToggleState())
            clickButton (display());
    }

    /** Lets the instrument answer what it was sent, and the tab take the answers in. */
    void exchange (int rounds = 4)
    {
        for (int i = 0; i < rounds; ++i)
        {
            settle (15);
            device()->handleAsyncUpdate();
            deliverInbox();
        }
    }

    /** The maker's message of the Wexen Synth with these bytes after the header. */
    static juce::MidiMessage maker (std::initializer_list<int> bytes) { return SimulatedInstrument::makerSysEx (100, bytes); }
    static juce::String makerHex (std::initializer_list<int> bytes) { return toHex (maker (bytes)); }

    /** The 32 Control Changes of a patch with these values, in the patch table's order. */
    static juce::StringArray patchHex (const std::array<int, 32>& values)
    {
        juce::StringArray hex;
        for (int i = 0; i < 32; ++i)
            hex.add (ccHex (libraryTables::synthPatchControllers[i], values[(size_t) i]));
        return hex;
    }

    /** A library patch's values as stored, in table order (a missing attribute is -1). */
    std::array<int, 32> storedValues (int bank, int patch) const
    {
        std::array<int, 32> values{};
        auto* element = library().patchDoc->getChildElement (bank)->getChildElement (patch);
        for (int i = 0; i < 32; ++i)
            values[(size_t) i] = element->getIntAttribute ("cc:" + juce::String (libraryTables::synthPatchControllers[i]), -1);
        return values;
    }

    /** Writes a patch into the library with values base, base + 1, ... (mod 128). */
    void storeLocal (int bank, int patch, const juce::String& name, int base)
    {
        juce::Array<juce::uint16> values;
        for (int i = 0; i < 32; ++i)
            values.add ((juce::uint16) ((base + i) % 128));
        ASSERT_TRUE (library().setPatch (bank, patch, values, name));
    }

    static std::array<int, 32> valuesFrom (int base)
    {
        std::array<int, 32> values{};
        for (int i = 0; i < 32; ++i)
            values[(size_t) i] = (base + i) % 128;
        return values;
    }

    /** The messages that do not start with the prefix. */
    static juce::StringArray without (const juce::StringArray& hex, const juce::String& prefix)
    {
        juce::StringArray kept;
        for (const auto& s : hex)
            if (! s.startsWith (prefix))
                kept.add (s);
        return kept;
    }
};
} // namespace korvane::test
