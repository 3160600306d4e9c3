// Every text of every page of the Zarnel8, Ostral8 and Ostral5 tabs, in the wide and the compact
// layout, at the window's default size and at the smallest one it allows, read whole: nothing cut
// to "...", nothing past its edges, nothing drawn over an icon or an arrow.

#include "support/EditorFixture.h"
#include "support/TextFit.h"
#include "tabs/twinsynth/TwinSynthTab.h"
#include "ui/shell/WexenAppLayoutHelper.h"

namespace korvane::test
{
namespace
{
struct TextFitModel
{
    int code;
    const char* name;
};

const TextFitModel textFitModels[] = { { 24, "Zarnel8" }, { 25, "Ostral8" }, { 26, "Ostral5" } };

class TwinSynthTextFitTest : public EditorFixture, public ::testing::WithParamInterface<TextFitModel>
{
protected:
    ~TwinSynthTextFitTest() override { WexenAppLayoutHelper::getInstance()->compactLayout = false; }

    /** The window's sizes a user meets: the one it opens at and the smallest its corner allows. */
    juce::Array<juce::Rectangle<int>> sizes()
    {
        juce::Array<juce::Rectangle<int>> result{ editor->getLocalBounds() };
        juce::Rectangle<int> smallest (0, 0, 1, 1);
        if (auto* limits = editor->getConstrainer())
            limits->checkBounds (smallest, editor->getLocalBounds(), { 0, 0, 100000, 100000 }, false, false, true, true);
        result.addIfNotAlreadyThere (smallest);
        return result;
    }

    void look (const juce::String& where)
    {
        editor->resized();
        for (const auto& misfit : findTextMisfits (*editor))
            misfits.addIfNotAlreadyThere (where + ": " + misfit);
    }

    juce::StringArray misfits;
};
} // namespace

TEST_P (TwinSynthTextFitTest, everyTextOfEveryPageFitsInBothLayoutsAtTheDefaultAndTheSmallestSize)
{
    addInstrument ("Port", GetParam().code);
    openEditor();
    const auto windowSizes = sizes();
    ASSERT_TRUE (choosePort ("Port"));
    settle (100);
    auto* tab = tabAs<TwinSynthTab>();
    ASSERT_NE (tab, nullptr);
    auto& service = *WexenAppLayoutHelper::getInstance();

    for (const auto& size : windowSizes)
    {
        const auto sizeText = juce::String (size.getWidth()) + "x" + juce::String (size.getHeight());
        editor->setSize (size.getWidth(), size.getHeight());

        service.compactLayout = false;
        for (int i = 0; i < (int) tab->header.pageButtons.size(); ++i)
        {
            tab->showWidePage (i);
            look ("wide " + sizeText + " " + tab->header.pageButtons[(size_t) i]->getButtonText());
        }

        service.compactLayout = true;
        tab->showPageMenu();
        look ("compact " + sizeText + " Menu");
        for (int i = 0; i < TwinSynth::numCompactPages; ++i)
        {
            tab->showCompactPage (i);
            look ("compact " + sizeText + " " + tab->pageMenuNames[i]);
        }
        service.compactLayout = false;
    }

    EXPECT_TRUE (misfits.isEmpty()) << misfits.size() << " texts do not fit:\n"
                                    << misfits.joinIntoString ("\n");
}

INSTANTIATE_TEST_SUITE_P (TabPages, TwinSynthTextFitTest, ::testing::ValuesIn (textFitModels),
                          [] (const auto& info) { return std::string (info.param.name); });
} // namespace korvane::test
