// Pictures of the Wexen Synth tab in the real window against a simulated instrument, in the four
// arrangements (desktop and compact, each landscape and portrait): every sound page, the settings
// page (also with an update found) and the live page, in
// build-tests/snapshots/tabs/WexenSynth-<arrangement>-<page>.png.
// Look at them after changing a page's layout or drawing.

#include "WexenSynthTabTestSupport.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
struct Arrangement
{
    const char* name;
    int width, height;
    bool compact;
};

const Arrangement arrangements[] = { { "desktopLandscape", 1100, 760, false },
                                     { "desktopPortrait", 760, 1100, false },
                                     { "compactLandscape", 960, 540, true },
                                     { "compactPortrait", 540, 960, true } };

class WexenSynthSnapshotTest : public WexenSynthTabFixture, public ::testing::WithParamInterface<Arrangement>
{
protected:
    void save (const juce::String& page)
    {
        editor->resized();
        const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
        const auto file = snapshotFolder ("tabs").getChildFile (juce::String ("WexenSynth-") + GetParam().name + "-" + page + ".png");
        EXPECT_TRUE (savePng (image, file)) << file.getFullPathName();
        EXPECT_GT (file.getSize(), 1000) << file.getFullPathName();
    }
};
} // namespace

TEST_P (WexenSynthSnapshotTest, everyPageIsDrawn)
{
    const auto& a = GetParam();
    WexenAppLayoutHelper::getInstance()->compactLayout = a.compact;
    editor->setSize (a.width, a.height);
    settle (60);

    // Values away from the start, so that the pictures show the controls at work.
    fromInstrument ({ cc (34, 90), cc (35, 40), cc (36, 70), cc (37, 100), cc (26, 20), cc (27, 60), cc (22, 10),
                      cc (12, 50), cc (18, 80) });

    if (a.compact)
    {
        for (int i = 0; i < 8; ++i)
        {
            clickButton (pageButton (i));
            save (pageButton (i).getButtonText());
        }
        clickButton (pageButton (0));
    }
    else
    {
        save ("pages");
    }

    clickButton (setupButton());
    save ("settings");
    clickButton (setupButton());

    // A check that found newer firmware: the SETUP picture carries the badge, the page names the
    // version.
    tab->showFirmwareVersion ("1.0", "1.3", true);
    save ("updateAvailable");
    clickButton (setupButton());
    save ("settingsUpdate");
    clickButton (setupButton());
    tab->showFirmwareVersion ("1.0", "1.0", false);

    // The librarian, unfolded (in the compact layouts behind its page button), in each of its
    // views and in save/move mode.
    auto& librarian = tab->page<WexenSynthPageSlot::librarian>();
    if (a.compact)
        clickButton (pageButton (7));
    fromInstrument ({ SimulatedInstrument::makerSysEx (100, { 0x03, 3, 'B', 'R', 'A', 'S', 'S' }) });
    settle (40);
    fromInstrument ({});
    clickButton (control<WexenPresetButton> (librarian, "PATCH DISPLAY"));
    save ("librarian");
    if (a.compact)
    {
        clickButton (control<juce::Button> (librarian, "USER LIST"));
        save ("librarianUserList");
        clickButton (control<juce::Button> (librarian, "WEXEN LIST"));
        save ("librarianInstrumentList");
        clickButton (control<juce::Button> (librarian, "PATCH VIEW"));
    }
    clickButton (control<juce::Button> (librarian, "SAVE/MOVE"));
    save ("librarianSaveMove");
    clickButton (control<juce::Button> (librarian, "EXIT"));
    clickButton (control<WexenPresetButton> (librarian, "PATCH DISPLAY"));
    save ("librarianFolded");
    if (a.compact)
        clickButton (pageButton (0));

    clickButton (liveButton());
    save ("live");
    if (! a.compact)
    {
        clickButton (control<juce::Button> (tab->page<WexenSynthPageSlot::live>(), "PAGE2"));
        save ("livePage2");
    }
    clickButton (control<juce::Button> (tab->page<WexenSynthPageSlot::live>(), "EG PRESETS"));
    save ("liveEnvelopes");
    clickButton (control<juce::Button> (tab->page<WexenSynthPageSlot::live>(), "PAGE1"));
    save ("livePage1");
    tab->leaveLivePage();
    save ("afterLive");
}

INSTANTIATE_TEST_SUITE_P (Arrangements, WexenSynthSnapshotTest, ::testing::ValuesIn (arrangements),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
