#include "library/LibraryTestSupport.h"
#include "library/LocalTrumilFileManager.h"
#include "library/LocalWexenSynth2FileManager.h"
#include "library/TrumilFactoryData.h"
#include "library/WexenSynth2FactoryData.h"

using namespace korvane::test;

namespace
{
juce::Array<juce::uint8> hexBytes (const char* hex)
{
    juce::MemoryBlock block;
    block.loadFromHexString (hex);
    return juce::Array<juce::uint8> (static_cast<const juce::uint8*> (block.getData()), (int) block.getSize());
}

juce::String base64Of (const juce::Array<juce::uint8>& bytes)
{
    return juce::MemoryBlock (bytes.getRawDataPointer(), (size_t) bytes.size()).toBase64Encoding();
}

class TrumilLibraryTest : public TempHomeTest
{
protected:
    juce::File patches() const { return getAppSupportFile ("localTrumilPatches.xml"); }
    juce::File sequences() const { return getAppSupportFile ("localTrumilSequences.xml"); }
};

class WexenSynth2LibraryTest : public TempHomeTest
{
protected:
    juce::File patches() const { return getAppSupportFile ("localWexenSynth2Patches.xml"); }
};
} // namespace

TEST_F (TrumilLibraryTest, aFreshHomeGetsTheFactoryPatchesAndEmptySequences)
{
    LocalTrumilFileManager manager;
    EXPECT_FALSE (manager.errorFlag);
    const auto disk = parseFile (patches());
    ASSERT_NE (disk, nullptr);
    EXPECT_TRUE (disk->isEquivalentTo (manager.patchDoc.get(), false));
    ASSERT_EQ (disk->getNumChildElements(), 6);
    EXPECT_EQ (LocalTrumilFileManager::getPatchName (*disk, 0, 0), "Adrift");
    EXPECT_EQ (LocalTrumilFileManager::getPatchName (*disk, 5, 15), "Interstellar");
    EXPECT_EQ (LocalTrumilFileManager::getPatchName (*disk, 3, 9), "Pim Jam Bass ");
    EXPECT_EQ (LocalTrumilFileManager::getPatchNames (*disk, 5)[13], "Ebrec's Pad ");
    EXPECT_EQ (disk->getChildElement (4)->getStringAttribute ("name"), "BANK 4");

    juce::Array<juce::uint8> data;
    LocalTrumilFileManager::getPatchData (*disk, 0, 0, data);
    EXPECT_EQ (data, hexBytes ("3F 7F 00 0F 24 21 24 1C 3F 03 00 00 00 0A 7F 0A 52 26 7F 64 4B 40 3D 00 79 13 14 7F 7F 18 32 7E 14 75 4E 08 7F 7F 00 00 00 00 00 00 00 00 00 00 20 3F 7F 7F 7F 7F 7F 00 00 02 22 65 02 00 58 01 01 54 00 0C 22 00 20 46 7F 7F 3F 7F 7F 3F 7F 7F 3F"));
    EXPECT_EQ (manager.initPatchData.size(), 81);
    EXPECT_EQ (manager.initPatchData[30], 0x32);

    // Every factory patch is a full record of controller values.
    for (int i = 0; i < trumilFactory::numPatches; ++i)
    {
        LocalTrumilFileManager::getPatchData (*disk, i / 16, i % 16, data);
        EXPECT_EQ (data, juce::Array<juce::uint8> (trumilFactory::factoryPatchData[i], 81)) << i;
    }

    const auto seqDisk = parseFile (sequences());
    ASSERT_NE (seqDisk, nullptr);
    ASSERT_EQ (seqDisk->getNumChildElements(), 1);
    EXPECT_EQ (LocalTrumilFileManager::getSequenceNames (*seqDisk, 0)[0], "Init Seq 00");
    EXPECT_EQ (LocalTrumilFileManager::getSequenceNames (*seqDisk, 0)[15], "Init Seq 15");
    ASSERT_EQ (manager.initSequenceData.size(), 1806);
    for (int e = 0; e < 16; ++e)
    {
        LocalTrumilFileManager::getSequenceData (*seqDisk, 0, e, data);
        EXPECT_EQ (data, manager.initSequenceData);
    }
    EXPECT_EQ (manager.initSequenceData[0], 0xFF);
    EXPECT_EQ (manager.initSequenceData[1536], 0xFE);
    EXPECT_EQ (manager.initSequenceData[1601], 0x01);
    EXPECT_EQ (manager.initSequenceData[1804], 0x20);
}

TEST_F (WexenSynth2LibraryTest, aFreshHomeGetsEightFactoryBanksOfEight)
{
    LocalWexenSynth2FileManager manager;
    const auto disk = parseFile (patches());
    ASSERT_NE (disk, nullptr);
    ASSERT_EQ (disk->getNumChildElements(), 8);
    EXPECT_EQ (LocalWexenSynth2FileManager::getPatchName (*disk, 0, 0), "Apron Pad");
    EXPECT_EQ (LocalWexenSynth2FileManager::getPatchName (*disk, 7, 7), "Init Patch");
    EXPECT_EQ (LocalWexenSynth2FileManager::getPatchNames (*disk, 7).size(), 8);
    EXPECT_EQ (LocalWexenSynth2FileManager::getPatchNames (*disk, 99).size(), 8);
    EXPECT_EQ (manager.initPatchName, "Init Patch ");

    juce::Array<juce::uint8> data;
    LocalWexenSynth2FileManager::getPatchData (*disk, 0, 0, data);
    EXPECT_EQ (data, hexBytes ("38 09 1B 39 39 20 61 70 3A 3D 4B 55 48 00 00 7F 33 14 00 7F 43 3D 3F 3F 00 2A 1B 55 7F 00 24 7C 7F 58 7F 1C 00 00 00 00 00 00 00 00 00 00 00 00 0A 40 7F 7F 3F 02 05 00 7F 7F 3F 04 0A 48 05 21 7E 7F 7F 3F 07 0A 44"));
    LocalWexenSynth2FileManager::getPatchData (*disk, 7, 7, data);
    EXPECT_EQ (data, juce::Array<juce::uint8> (std::vector<juce::uint8> (71, 0).data(), 71));
}

TEST_F (TrumilLibraryTest, createdFilesAreReadBackUnchangedOnTheNextStart)
{
    {
        LocalTrumilFileManager first;
        LocalWexenSynth2FileManager ws2;
    }
    const auto p = bytesOf (patches()), s = bytesOf (sequences());
    const auto w = bytesOf (getAppSupportFile ("localWexenSynth2Patches.xml"));
    EXPECT_TRUE (p.toString().startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<TrumilPatches>\r\n"));

    StderrCapture log;
    LocalTrumilFileManager again;
    LocalWexenSynth2FileManager ws2Again;
    EXPECT_FALSE (again.errorFlag);
    EXPECT_FALSE (ws2Again.errorFlag);
    EXPECT_TRUE (log.lines().contains ("Patch XML contents good."));
    EXPECT_TRUE (log.lines().contains ("Sequence XML contents good."));
    EXPECT_EQ (bytesOf (patches()), p);
    EXPECT_EQ (bytesOf (sequences()), s);
    EXPECT_EQ (bytesOf (getAppSupportFile ("localWexenSynth2Patches.xml")), w);
}

TEST_F (TrumilLibraryTest, checksCountEntriesAndIgnoreWhatUsersNameThem)
{
    struct Case
    {
        const char* what;
        int banks;
        int entries;
        bool named;
        std::function<void (juce::XmlElement&)> change;
        bool trumilPasses, ws2Passes;
    };
    const Case cases[] = {
        { "sixteen entries", 3, 16, true, nullptr, true, true },
        { "fifteen entries", 2, 15, true, nullptr, false, true },
        { "eight entries", 2, 8, true, nullptr, false, true },
        { "seven entries", 2, 7, true, nullptr, false, false },
        { "an unnamed bank", 2, 16, false, nullptr, false, false },
        { "a patch named error", 1, 16, true, [] (auto& r) { r.getChildElement (0)->getChildElement (3)->setAttribute ("name", "error"); }, true, true },
        { "an entry without a name", 1, 16, true, [] (auto& r) { r.getChildElement (0)->getChildElement (3)->removeAttribute ("name"); }, false, false },
        { "an entry whose content is not a patch", 1, 16, true, [] (auto& r) { r.getChildElement (0)->getChildElement (1)->createNewChildElement ("other"); }, false, false },
        { "an entry that starts with a PATCH element", 1, 16, true, [] (auto& r) { r.getChildElement (0)->getChildElement (1)->createNewChildElement ("PATCH"); }, true, true },
        { "no banks", 0, 0, true, nullptr, false, false },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        juce::XmlElement root ("Patches");
        for (int b = 0; b < c.banks; ++b)
            addBank (root, b, "patch", c.entries, c.named);
        if (c.change)
            c.change (root);

        writeXml (root, patches());
        writeXml (root, getAppSupportFile ("localWexenSynth2Patches.xml"));
        const auto original = bytesOf (patches());
        {
            LocalTrumilFileManager trumil;
            EXPECT_EQ (trumil.errorFlag, ! c.trumilPasses);
            LocalWexenSynth2FileManager ws2;
            EXPECT_EQ (ws2.errorFlag, ! c.ws2Passes);
        }
        EXPECT_EQ (bytesOf (patches()), original); // a failed check rebuilds nothing
    }
}

TEST_F (TrumilLibraryTest, theFirstSaveOverAFileThatFailedItsCheckKeepsABackup)
{
    juce::XmlElement root ("TrumilPatches");
    addBank (root, 0, "patch", 12);
    writeXml (root, patches());
    const auto original = bytesOf (patches());

    LocalTrumilFileManager manager;
    EXPECT_TRUE (manager.errorFlag);
    EXPECT_TRUE (manager.savePatches());
    EXPECT_TRUE (manager.savePatches());
    const auto backups = backupsOf (patches());
    ASSERT_EQ (backups.size(), 1);
    EXPECT_EQ (bytesOf (backups[0]), original);
}

TEST_F (TrumilLibraryTest, anUnreadableFileIsNeverReplacedByTheEmptyStandIn)
{
    {
        LocalTrumilFileManager first;
    }
    ASSERT_TRUE (sequences().replaceWithText ("not xml at all"));
    const auto original = bytesOf (sequences());

    StderrCapture log;
    LocalTrumilFileManager manager;
    EXPECT_TRUE (manager.errorFlag);
    EXPECT_TRUE (log.text().contains ("ERROR: XML from local patch file was null: "));
    EXPECT_TRUE (log.lines().contains ("XML CONTENTS ERROR"));
    ASSERT_NE (manager.sequenceDoc, nullptr);
    EXPECT_EQ (LocalTrumilFileManager::getSequenceName (*manager.sequenceDoc, 0, 0), "NAME ERROR");

    EXPECT_FALSE (manager.saveSequences());
    EXPECT_TRUE (log.lines().contains ("Saving sequences to file failed"));
    EXPECT_EQ (bytesOf (sequences()), original);
    EXPECT_EQ (backupsOf (sequences()).size(), 1);
    EXPECT_TRUE (manager.savePatches()); // the other library is unaffected
}

TEST_F (TrumilLibraryTest, dataGettersMaskPatchesKeepSequencesAndAlwaysGiveAFullRecord)
{
    LocalTrumilFileManager manager;
    juce::XmlElement doc ("TrumilPatches");
    auto* bank = doc.createNewChildElement ("bank_0");
    bank->setAttribute ("name", "b");

    juce::Array<juce::uint8> full;
    full.insertMultiple (0, 0xFF, 1806);
    auto addEntry = [bank] (const juce::String& attribute, const juce::String& text) {
        auto* e = bank->createNewChildElement ("patch_" + juce::String (bank->getNumChildElements()));
        e->setAttribute ("name", "n");
        e->setAttribute (attribute, text);
    };
    addEntry ("patch", base64Of (full)); // 0: FF bytes
    addEntry ("whatever", base64Of ({ 1, 2, 3 })); // 1: short, under another name
    addEntry ("patch", "-5.ABCDEF"); // 2: negative count
    addEntry ("patch", "2000000000.AB"); // 3: absurd count
    addEntry ("patch", "no dot here"); // 4: not memory-block text
    bank->createNewChildElement ("patch_5")->setAttribute ("name", "no data");

    juce::Array<juce::uint8> out;
    LocalTrumilFileManager::getPatchData (doc, 0, 0, out);
    ASSERT_EQ (out.size(), 81);
    EXPECT_TRUE (std::all_of (out.begin(), out.end(), [] (auto b) { return b == 0x7F; }));
    LocalTrumilFileManager::getSequenceData (doc, 0, 0, out);
    ASSERT_EQ (out.size(), 1806);
    EXPECT_TRUE (std::all_of (out.begin(), out.end(), [] (auto b) { return b == 0xFF; }));
    LocalWexenSynth2FileManager::getPatchData (doc, 0, 0, out);
    ASSERT_EQ (out.size(), 71);
    EXPECT_EQ (out[70], 0x7F);

    LocalTrumilFileManager::getPatchData (doc, 0, 1, out);
    ASSERT_EQ (out.size(), 81);
    EXPECT_EQ (out[0], 1);
    EXPECT_EQ (out[2], 3);
    EXPECT_EQ (out[3], 0);

    for (auto [bankIndex, entry] : { std::pair (0, 2), std::pair (0, 3), std::pair (0, 4), std::pair (0, 5), std::pair (0, 6), std::pair (1, 0), std::pair (-1, 0) })
    {
        out.clear();
        out.add (99);
        LocalTrumilFileManager::getPatchData (doc, bankIndex, entry, out);
        ASSERT_EQ (out.size(), 81) << bankIndex << "/" << entry;
        EXPECT_TRUE (std::all_of (out.begin(), out.end(), [] (auto b) { return b == 0; })) << bankIndex << "/" << entry;
    }
}

TEST_F (TrumilLibraryTest, setPatchRoundTripsAndRefusesEntriesThatDoNotExist)
{
    LocalTrumilFileManager manager;
    juce::Array<juce::uint8> data;
    for (int i = 0; i < 90; ++i)
        data.add ((juce::uint8) i);

    StderrCapture log;
    EXPECT_TRUE (manager.setPatch (2, 7, data, "Stored"));
    EXPECT_TRUE (log.lines().contains ("Patch 2 : 7 saved to file!"));
    const auto disk = parseFile (patches());
    EXPECT_EQ (disk->getChildElement (2)->getChildElement (7)->getAttributeName (1), "patch");
    juce::Array<juce::uint8> back;
    LocalTrumilFileManager::getPatchData (*disk, 2, 7, back);
    data.removeRange (81, 9);
    EXPECT_EQ (back, data);
    EXPECT_EQ (LocalTrumilFileManager::getPatchName (*disk, 2, 7), "Stored");
    EXPECT_EQ (LocalTrumilFileManager::getPatchName (*disk, 2, 8), "Boe Donk Bass");

    // Fewer than 81 bytes are stored padded with zeros.
    EXPECT_TRUE (manager.setPatch (0, 0, { 5, 6 }, "Short"));
    LocalTrumilFileManager::getPatchData (*manager.patchDoc, 0, 0, back);
    EXPECT_EQ (back[1], 6);
    EXPECT_EQ (back[80], 0);

    const auto before = bytesOf (patches());
    EXPECT_FALSE (manager.setPatch (6, 0, data, "x"));
    EXPECT_FALSE (manager.setPatch (0, 16, data, "x"));
    EXPECT_TRUE (log.lines().contains ("No Element found with tag: bank_6"));
    EXPECT_TRUE (log.lines().contains ("No Element found with tag: patch_16"));
    EXPECT_EQ (bytesOf (patches()), before);

    LocalWexenSynth2FileManager ws2;
    EXPECT_TRUE (ws2.setPatch (7, 7, data, "Mine"));
    LocalWexenSynth2FileManager::getPatchData (*parseFile (getAppSupportFile ("localWexenSynth2Patches.xml")), 7, 7, back);
    EXPECT_EQ (back.size(), 71);
    EXPECT_EQ (back[70], 70);
    EXPECT_FALSE (ws2.setPatch (0, 8, data, "x"));
}
