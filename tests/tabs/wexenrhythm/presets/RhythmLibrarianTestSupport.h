#pragma once

#include "tabs/wexenrhythm/RhythmTabTestSupport.h"
#include "library/LocalRhythmFileManager.h"
#include "support/FindControl.h"
#include "support/SyntheticMouse.h"
#include "tabs/wexenrhythm/presets/RhythmLibraryEntries.h"
#include "tabs/wexenrhythm/presets/WexenRhythmPresetPageSection.h"
#include "plugin/KorvanePluginAudioProcessorEditor.h"

namespace korvane::test
{
/** The drum-machine tab with its preset manager open against the simulated Wexen Rhythm, in a
    temporary home with the real rhythm libraries. */
class RhythmLibrarianTest : public RhythmTabTest
{
protected:
    /** Opens the tab and the MANAGER page; the instrument answers both name lists. */
    bool openManager (int width = 1100, int height = 700)
    {
        if (! open (width, height))
            return false;
        click (tab()->getPageButton (RhythmTabLayout::PageButton::manager));
        // Until both lists hold the instrument's names, however long a loaded machine takes.
        const bool named = waitFor ([&] {
            deliver (10);
            return page() != nullptr && patterns().getCore().areNamesLoaded() && kits().getCore().areNamesLoaded();
        });
        clearAll();
        return named && page()->isVisible();
    }

    WexenRhythmPresetPageSection* page() const
    {
        return dynamic_cast<WexenRhythmPresetPageSection*> (tab()->getPage (RhythmPage::presetManager));
    }
    WexenRhythmPresetSection& patterns() const { return page()->getLibrarian (0); }
    WexenRhythmPresetSection& kits() const { return page()->getLibrarian (1); }
    WexenRhythmPresetSection& lib (bool kit) const { return kit ? kits() : patterns(); }
    LocalRhythmFileManager& library() const { return *tab()->getRhythmLibrary(); }

    /** A librarian's button by its name (its caption as it is built). */
    static juce::TextButton& button (WexenRhythmPresetSection& l, const char* name) { return control<juce::TextButton> (l, name); }
    static juce::Button& pad (WexenRhythmPresetSection& l) { return control<juce::Button> (l, "TEST"); }
    static WexenRhythmPresetListSection& userList (WexenRhythmPresetSection& l)
    {
        return control<WexenRhythmPresetListSection> (l, "USER LIST");
    }
    static WexenRhythmPresetListSection& deviceList (WexenRhythmPresetSection& l)
    {
        return control<WexenRhythmPresetListSection> (l, "WEXEN LIST");
    }

    /** Types the name a save stores under, as its editor hands it over (in save mode). */
    static void typeName (WexenRhythmPresetSection& l, const juce::String& name)
    {
        control<juce::Label> (l, "PRESET NAME").setText (name, juce::sendNotificationSync);
    }

    /** Presses the kit librarian's TEST pad as the user does, `times` times, so that the next
        audition is of voice `times` (the kit librarian shows meanwhile, the pattern one after). */
    void auditionKitVoices (int times)
    {
        window();
        click (control<juce::Button> (*page(), "KITS"));
        for (int i = 0; i < times; ++i)
            click (pad (kits()));
        click (control<juce::Button> (*page(), "PATTERNS"));
    }

    /** A click in the middle of a button, as the framework delivers it. */
    static void hit (juce::Button& button)
    {
        SyntheticMouse (button).click ((float) button.getWidth() / 2.0f, (float) button.getHeight() / 2.0f);
    }

    void clickRow (WexenRhythmPresetListSection& list, int slot) { hit (*list.getNameButton (slot)); }

    /** Shows a local bank as the bank box does. */
    void showBank (WexenRhythmPresetSection& l, int bank)
    {
        control<juce::Slider> (l, "BANK").setValue (bank, juce::sendNotificationSync);
    }

    /** The hex of what the plug-in wrote, from the first message that starts with `prefix`. */
    juce::StringArray writtenFrom (const juce::String& prefix)
    {
        auto all = written();
        for (int i = 0; i < all.size(); ++i)
            if (all[i].startsWith (prefix))
            {
                all.removeRange (0, i);
                return all;
            }
        return {};
    }

    juce::StringArray writtenStarting (const juce::String& prefix)
    {
        juce::StringArray found;
        for (const auto& m : written())
            if (m.startsWith (prefix))
                found.add (m);
        return found;
    }

    /** Puts a pattern entry into the library document (not the file). */
    void putPattern (int bank, int slot, const juce::String& name, const juce::uint8* steps, const juce::uint8* animation)
    {
        auto entry = RhythmLibraryEntries::makePatternEntry (slot, name, steps, animation);
        ASSERT_EQ (RhythmLibraryEntries::replaceEntry (library().patternDoc.get(), bank, slot, std::move (entry)),
                   RhythmLibraryEntries::Result::done);
    }

    juce::XmlElement* entryOf (bool kit, int bank, int slot)
    {
        auto* doc = kit ? library().kitDoc.get() : library().patternDoc.get();
        auto* b = doc->getChildElement (bank);
        return b != nullptr ? b->getChildElement (slot) : nullptr;
    }

    static juce::String hexBytes (const juce::uint8* data, int size)
    {
        return juce::String::toHexString (data, size, 1).toUpperCase();
    }

    static juce::String zeros (int count)
    {
        juce::StringArray z;
        for (int i = 0; i < count; ++i)
            z.add ("00");
        return z.joinIntoString (" ");
    }

    /** Steps 0 and 3 of row 1 and every fourth step of row 6: what a load must carry over. */
    static void someSteps (juce::uint8* steps)
    {
        std::fill (steps, steps + 128, (juce::uint8) 0);
        steps[16] = steps[19] = 1;
        for (int s = 0; s < 16; s += 4)
            steps[96 + s] = 1;
    }

    static void someAnimation (juce::uint8* animation, int seed)
    {
        for (int i = 0; i < 64; ++i)
            animation[i] = (juce::uint8) ((i * 3 + seed) & 0x7f);
        for (int k = 0; k < 4; ++k)
        {
            animation[72 + k] = (juce::uint8) (10 + k);
            animation[76 + k] = 1;
        }
    }
};
} // namespace korvane::test
