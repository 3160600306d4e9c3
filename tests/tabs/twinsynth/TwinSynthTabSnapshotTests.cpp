// Pictures of every page of the Zarnel8, Ostral8 and Ostral5 tabs in the wide and the compact
// layout, in the real window against a simulated instrument: build-tests/snapshots/tabs/
// <model>-<layout>-<page>.png. One test per model; after plugging a panel in, re-run it with
//     --gtest_filter='TabPages/TwinSynthTabSnapshotTest.*Ostral8*'
// and look at the pages that show the panel.

#include "TwinSynthTabTestSupport.h"
#include "support/EditorFixture.h"
#include "tabs/twinsynth/TwinSynthTab.h"
#include "ui/shell/WexenAppLayoutHelper.h"
#include "support/SyntheticMouse.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace korvane::test
{
namespace
{
struct ModelPictures
{
    int code;
    const char* name;
};

const ModelPictures models[] = { { 24, "Zarnel8" }, { 25, "Ostral8" }, { 26, "Ostral5" } };

class TwinSynthTabSnapshotTest : public EditorFixture, public ::testing::WithParamInterface<ModelPictures>
{
protected:
    ~TwinSynthTabSnapshotTest() override { WexenAppLayoutHelper::getInstance()->compactLayout = false; }

    void save (const juce::String& layout, const juce::String& page)
    {
        editor->resized();
        const auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, 1.0f);
        const auto file = snapshotFolder ("tabs").getChildFile (juce::String (GetParam().name) + "-" + layout + "-"
                                                                + page.replace (" ", "_") + ".png");
        EXPECT_TRUE (savePng (image, file)) << file.getFullPathName();
        EXPECT_GT (file.getSize(), 1000) << file.getFullPathName();
    }
};
} // namespace

TEST_P (TwinSynthTabSnapshotTest, everyPageIsDrawnInBothLayouts)
{
    addInstrument ("Port", GetParam().code);
    openEditor();
    editor->setSize (1200, 800);
    ASSERT_TRUE (choosePort ("Port"));
    settle (100);
    auto* tab = tabAs<TwinSynthTab>();
    ASSERT_NE (tab, nullptr);
    auto& service = *WexenAppLayoutHelper::getInstance();

    service.compactLayout = false;
    for (int i = 0; i < 6; ++i)
    {
        SyntheticMouse (*TwinHeaderControls (*tab).pageButtons[(size_t) i]).click (5.0f, 5.0f);
        save ("wide", TwinHeaderControls (*tab).pageButtons[(size_t) i]->getButtonText());
    }

    editor->setSize (540, 960);
    service.compactLayout = true;
    tab->showPageMenu();
    save ("compact", "Menu");
    for (int i = 0; i < TwinSynth::numCompactPages; ++i)
    {
        tab->showCompactPage (i);
        save ("compact", tab->getPageMenuNames()[i]);
    }
}

INSTANTIATE_TEST_SUITE_P (TabPages, TwinSynthTabSnapshotTest, ::testing::ValuesIn (models),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
