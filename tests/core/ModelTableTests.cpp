#include "core/ModelTable.h"
#include "ui/shell/DeviceTabFactory.h"
#include "ui/shell/FamilyStyles.h"

#include <gtest/gtest.h>

#include <set>

// The facts about every model, checked against each other so that a new row cannot be half made.
TEST (ModelTable, everyModelIsOneConsistentRow)
{
    std::set<int> codes;
    for (auto* row = ModelTable::begin(); row != ModelTable::end(); ++row)
    {
        SCOPED_TRACE (row->code);
        EXPECT_TRUE (codes.insert (row->code).second) << "model codes are unique";
        EXPECT_EQ (ModelTable::find (row->code), row);
        EXPECT_NE (row->family, ModelTable::Family::none);
        EXPECT_NE (FamilyStyles::find (row->code), nullptr) << "every model has a family style";

        // A model that takes a session has a device object, hence a refusal text and a patch map.
        if (row->takesSession)
        {
            EXPECT_NE (row->refusalLine, nullptr);
            EXPECT_NE (row->patchMap, nullptr);
            EXPECT_GT (row->patchMapSize, 0);
            EXPECT_NE (row->variantNames[0], nullptr);
        }
        EXPECT_FALSE (row->isFirstGeneration() && row->takesSession) << "the first generation takes no session";

        if (row->hasBootLoader)
        {
            EXPECT_TRUE (row->bootLoaderObjectName != nullptr && row->bootLoaderReportName != nullptr);
        }
        if (row->patchBanks > 0)
        {
            EXPECT_GT (row->patchesPerBank, 0);
        }
        if (row->linkedSequenceIndex >= 0)
        {
            EXPECT_LT (row->linkedSequenceIndex, row->patchMapSize);
        }
        if (row->restoreDefaultPatchIndex >= 0)
        {
            EXPECT_LT (row->restoreDefaultPatchIndex, row->patchMapSize);
        }
        if (row->restoreSelectsBank)
        {
            EXPECT_GT (row->patchesPerBank, 0);
        }
        EXPECT_LE (row->commandSixSize, (int) row->commandSix.size());
    }

    EXPECT_EQ (ModelTable::find (0), nullptr);
    EXPECT_EQ (ModelTable::get (0).family, ModelTable::Family::none);
    EXPECT_FALSE (ModelTable::get (-1).takesSession);
}

TEST (ModelTable, everyModelWithATabHasItsFactory)
{
    for (auto* row = ModelTable::begin(); row != ModelTable::end(); ++row)
    {
        // An instrument answering with the sequencer firmware opens no tab.
        const bool hasTab = row->code != DeviceModel::wexenSequencer;
        EXPECT_EQ (findDeviceTabFactory (row->code) != nullptr, hasTab) << row->code;
    }
    EXPECT_EQ (findDeviceTabFactory (0), nullptr);
}
