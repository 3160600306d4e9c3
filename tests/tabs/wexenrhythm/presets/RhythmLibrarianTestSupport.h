#pragma once

#include "tabs/wexenrhythm/RhythmTabTestSupport.h"
#include "library/LocalRhythmFileManager.h"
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
        deliver (120);
        clearAll();
        return page() != nullptr && page()->isVisible();
    }

    WexenRhythmPresetPageSection* page() const
    {
        return dynamic_cast<WexenRhythmPresetPageSection*> (tab()->getPage (RhythmPage::presetManager));
    }
    WexenRhythmPresetSection& patterns() const { return *page()->patternLibrarian; }
    WexenRhythmPresetSection& kits() const { return *page()->kitLibrarian; }
    WexenRhythmPresetSection& lib (bool kit) const { return kit ? kits() : patterns(); }
    LocalRhythmFileManager& library() const { return *tab()->getRhythmLibrary(); }

    /** A click in the middle of a button, as the framework delivers it. */
    static void hit (juce::Button& button)
    {
        SyntheticMouse (button).click ((float) button.getWidth() / 2.0f, (float) button.getHeight() / 2.0f);
    }

    void clickRow (WexenRhythmPresetListSection& list, int slot) { hit (*list.getNameButton (slot)); }

    /** Shows a local bank as the bank box does. */
    void showBank (WexenRhythmPresetSection& l, int bank)
    {
        l.bankSlider.setValue (bank, juce::sendNotificationSync);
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

    /** The alert's message, in lower case (the window shows it in capitals). */
    juce::String alertText() const
    {
        return editor->getAlertWindow() != nullptr ? editor->getAlertWindow()->messageLabel.getText().toLowerCase() : juce::String();
    }
};
} // namespace korvane::test
