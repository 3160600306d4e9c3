// The Trumil librarian's local bank move: sixteen local sequence jobs into a bank of a full
// sequence library (16 banks of 16 sequences), each saving the file, in the one message-thread
// call that the confirmation's answer makes; beside one save of that file in the same run. The
// move should stay under half a second on one core.
#include <benchmark/benchmark.h>
#include "library/LocalLibraries.h"
#include "library/LocalTrumilFileManager.h"
#include "library/SharedLocalLibraries.h"
#include "support/RecordingPageLink.h"
#include "support/RecordingTabLink.h"
#include "support/TestSupport.h"
#include "tabs/trumilfamily/librarian/TrumilPresetSection.h"
#include "tabs/trumilfamily/common/TrumilFamilyModel.h"
#include "ui/shell/WexenAppLayoutHelper.h"

#include <memory>

namespace
{
struct FullSequenceLibrary
{
    FullSequenceLibrary()
    {
        WexenAppLayoutHelper::getInstance()->compactLayout = false;
        link.libraries = &*libraries;
        auto& doc = *manager().sequenceDoc;
        while (doc.getNumChildElements() < 16)
        {
            auto* bank = new juce::XmlElement (*doc.getFirstChildElement());
            bank->setTagName ("bank_" + juce::String (doc.getNumChildElements()));
            doc.addChildElement (bank);
        }
        manager().saveSequences();
        const TrumilFamily::PageContext context{ { link, -1, *WexenAppLayoutHelper::getInstance(), link.libraries },
                                                 TrumilFamily::trumilModel(),
                                                 pageLink };
        page = std::make_unique<TrumilPresetSection> (context);
        page->setSize (1100, 600);
    }

    LocalTrumilFileManager& manager() { return *libraries->localTrumilFileManager; }

    korvane::test::TempHome home;
    SharedLocalLibraries libraries;
    korvane::test::RecordingTabLink link{ 120 };
    korvane::test::RecordingPageLink pageLink;
    std::unique_ptr<TrumilPresetSection> page;
};

void TrumilSequenceFileSave (benchmark::State& state)
{
    FullSequenceLibrary rig;
    for (auto _ : state)
        benchmark::DoNotOptimize (rig.manager().saveSequences());
}

void TrumilLocalSequenceBankMove (benchmark::State& state)
{
    FullSequenceLibrary rig;
    auto& page = *rig.page;
    for (auto _ : state)
    {
        page.handleItemDropped ("LOCAL SEQ BANK 2", "LOCAL SEQ BANK 9");
        page.wexenAlertWindowCallback (TrumilFamily::trumilLibrarian().localOverwriteAlert, 2);
        if (! page.getTransfers().isIdle())
            state.SkipWithError ("the bank did not finish in one call");
    }
}
} // namespace

BENCHMARK (TrumilSequenceFileSave)->Unit (benchmark::kMillisecond);
BENCHMARK (TrumilLocalSequenceBankMove)->Unit (benchmark::kMillisecond);
