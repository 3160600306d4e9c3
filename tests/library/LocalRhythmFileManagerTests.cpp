#include "library/LibraryTestSupport.h"
#include "core/FlagBits.h"
#include "library/LibraryTables.h"
#include "library/LocalRhythmFileManager.h"

using namespace korvane::test;

namespace
{
class LocalRhythmFileManagerTest : public TempHomeTest
{
protected:
    juce::File patterns() const { return getAppSupportFile ("localRhythmPatterns.xml"); }
    juce::File kits() const { return getAppSupportFile ("localRhythmKits.xml"); }
    juce::File fills() const { return getAppSupportFile ("localRhythmFills.xml"); }
};

juce::Array<juce::uint8> decode (const juce::String& base64)
{
    juce::MemoryBlock block;
    block.fromBase64Encoding (base64);
    return juce::Array<juce::uint8> (static_cast<const juce::uint8*> (block.getData()), (int) block.getSize());
}

juce::Array<juce::uint8> stepBytes (const juce::XmlElement& entry)
{
    juce::Array<juce::uint8> bytes;
    for (int s = 0; s < 16; ++s)
        bytes.add ((juce::uint8) entry.getIntAttribute (":" + juce::String (s)));
    return bytes;
}
} // namespace

TEST_F (LocalRhythmFileManagerTest, aFreshHomeGetsTheFactoryBanksAndInitBanks)
{
    LocalRhythmFileManager manager;
    EXPECT_FALSE (manager.errorFlag);

    const auto patternDisk = parseFile (patterns());
    ASSERT_NE (patternDisk, nullptr);
    EXPECT_TRUE (patternDisk->isEquivalentTo (manager.patternDoc.get(), false));
    ASSERT_EQ (patternDisk->getNumChildElements(), 8);
    EXPECT_EQ (LocalRhythmFileManager::getPatternBankName (patternDisk.get(), 0), "Factory Bank 1");
    EXPECT_EQ (LocalRhythmFileManager::getPatternBankName (patternDisk.get(), 7), "BANK 7");
    EXPECT_EQ (LocalRhythmFileManager::getPatternNames (patternDisk.get(), 0)[0], "Function");
    EXPECT_EQ (LocalRhythmFileManager::getPatternNames (patternDisk.get(), 0)[15], "Knuckle Dragger");
    EXPECT_EQ (stepBytes (*patternDisk->getChildElement (0)->getChildElement (0)),
               juce::Array<juce::uint8> ({ 137, 43, 72, 9, 32, 32, 64, 64, 234, 67, 17, 40, 128, 0, 0, 2 }));
    for (auto* pattern : patternDisk->getChildElement (0)->getChildIterator())
        EXPECT_EQ (decode (pattern->getChildElement (0)->getStringAttribute ("data")).size(), 80);

    const auto* init = patternDisk->getChildElement (3)->getChildElement (15);
    EXPECT_EQ (init->getStringAttribute ("name"), "INIT");
    EXPECT_EQ (stepBytes (*init), juce::Array<juce::uint8> ({ 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }));
    EXPECT_EQ (decode (init->getChildElement (0)->getStringAttribute ("data")),
               juce::Array<juce::uint8> (manager.defaultAnimData, 80));
    EXPECT_EQ (manager.defaultAnimData[63], 63);
    EXPECT_EQ (manager.defaultAnimData[71], 3);

    const auto kitDisk = parseFile (kits());
    ASSERT_NE (kitDisk, nullptr);
    ASSERT_EQ (kitDisk->getNumChildElements(), 8);
    EXPECT_EQ (LocalRhythmFileManager::getKitNames (kitDisk.get(), 0),
               juce::StringArray ({ "Industry", "Mousetrap", "Technologic", "Slowmo", "Double O", "Sonar", "Backline", "Concrete" }));
    const auto* industry = kitDisk->getChildElement (0)->getChildElement (0);
    const int voice0[19] = { 117, 63, 63, 127, 0, 0, 0, 127, 127, 63, 0, 127, 127, 63, 0, 7, 38, 1, 0 };
    for (int k = 0; k < 19; ++k)
        EXPECT_EQ (industry->getChildElement (0)->getIntAttribute ("cc:" + juce::String (libraryTables::rhythmKitController (0, k)), -1), voice0[k]);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (industry->getChildElement (i)->getIntAttribute ("cc:70", -1), i);

    const auto* initVoice = kitDisk->getChildElement (5)->getChildElement (7)->getChildElement (6);
    ASSERT_EQ (initVoice->getNumAttributes(), 19);
    for (int k = 0; k < 19; ++k)
    {
        EXPECT_EQ (initVoice->getAttributeName (k), "cc:" + juce::String (libraryTables::rhythmKitController (6, k)));
        EXPECT_EQ (initVoice->getAttributeValue (k).getIntValue(), manager.defaultInstrumentValues[k]);
    }

    const auto fillDisk = parseFile (fills());
    ASSERT_NE (fillDisk, nullptr);
    ASSERT_EQ (fillDisk->getNumChildElements(), 1);
    EXPECT_FALSE (fillDisk->getChildElement (0)->hasAttribute ("name"));
    EXPECT_EQ (fillDisk->getChildElement (0)->getNumChildElements(), 8);
}

TEST_F (LocalRhythmFileManagerTest, theCreatedFilesPassTheirChecksAndStayUnchangedOnTheNextStart)
{
    {
        LocalRhythmFileManager first;
    }
    const auto p = bytesOf (patterns()), k = bytesOf (kits()), f = bytesOf (fills());

    StderrCapture log;
    LocalRhythmFileManager second;
    const auto lines = log.lines();
    EXPECT_FALSE (second.errorFlag);
    for (const char* good : { "Pattern XML contents good.", "Kit XML contents good.", "Fill XML contents good." })
        EXPECT_TRUE (lines.contains (good)) << good;
    EXPECT_EQ (bytesOf (patterns()), p);
    EXPECT_EQ (bytesOf (kits()), k);
    EXPECT_EQ (bytesOf (fills()), f);
}

TEST_F (LocalRhythmFileManagerTest, aPatternWithoutAnimationGetsOneAndTheOriginalIsKept)
{
    {
        LocalRhythmFileManager first;
    }
    auto root = parseFile (patterns());
    root->getChildElement (2)->getChildElement (4)->deleteAllChildElements();
    root->getChildElement (2)->getChildElement (5)->getChildElement (0)->setTagName ("ANIM");
    writeXml (*root, patterns());
    const auto original = bytesOf (patterns());

    LocalRhythmFileManager manager;
    EXPECT_FALSE (manager.errorFlag);

    const auto disk = parseFile (patterns());
    const auto* added = disk->getChildElement (2)->getChildElement (4)->getChildElement (0);
    ASSERT_NE (added, nullptr);
    EXPECT_EQ (added->getTagName(), "anim");
    EXPECT_EQ (decode (added->getStringAttribute ("data")), juce::Array<juce::uint8> (std::vector<juce::uint8> (80, 0).data(), 80));

    const auto backups = backupsOf (patterns());
    ASSERT_EQ (backups.size(), 1);
    EXPECT_EQ (bytesOf (backups[0]), original);
}

TEST_F (LocalRhythmFileManagerTest, aKitFileThatFailsItsCheckIsBackedUpAndRebuilt)
{
    {
        LocalRhythmFileManager first;
    }
    auto root = parseFile (kits());
    auto* bank = root->getChildElement (3);
    bank->getChildElement (2)->setAttribute ("name", "Mine");
    bank->removeChildElement (bank->getChildElement (7), true);
    writeXml (*root, kits());
    const auto damaged = bytesOf (kits());

    StderrCapture log;
    LocalRhythmFileManager manager;
    EXPECT_TRUE (manager.errorFlag);
    EXPECT_TRUE (log.lines().contains ("XML CONTENTS ERROR: rebuilding file..."));

    const auto backups = backupsOf (kits());
    ASSERT_EQ (backups.size(), 1);
    EXPECT_EQ (bytesOf (backups[0]), damaged);
    EXPECT_TRUE (LocalRhythmFileManager::checkKits (manager.kitDoc.get()));
    EXPECT_TRUE (LocalRhythmFileManager::checkKits (parseFile (kits()).get()));

    EXPECT_TRUE (pumpUntil ([&] { return ! manager.errorFlag; }, 3000));
}

TEST_F (LocalRhythmFileManagerTest, aKitFileThatFailsItsCheckAndCouldNotBeBackedUpIsKeptUntilASaveCanBackItUp)
{
    {
        LocalRhythmFileManager first;
    }
    auto root = parseFile (kits());
    auto* bank = root->getChildElement (3);
    bank->removeChildElement (bank->getChildElement (7), true);
    writeXml (*root, kits());
    const auto damaged = bytesOf (kits());

    std::unique_ptr<LocalRhythmFileManager> manager;
    {
        StderrCapture log;
        {
            FileSizeLimit noBackup ((rlim_t) damaged.getSize() / 2);
            ASSERT_TRUE (noBackup.isActive());
            manager = std::make_unique<LocalRhythmFileManager>();
        }
        ASSERT_TRUE (log.text().contains ("Could not keep a backup of")) << log.text();
    }
    EXPECT_TRUE (manager->errorFlag);
    EXPECT_TRUE (manager->kitDoc->isEquivalentTo (root.get(), false)) << "not rebuilt without a backup";
    EXPECT_TRUE (backupsOf (kits()).isEmpty());

    manager->kitDoc->getChildElement (3)->setAttribute ("name", "RENAMED");
    EXPECT_TRUE (manager->saveKits());
    const auto backups = backupsOf (kits());
    ASSERT_EQ (backups.size(), 1) << "the damaged kit file was overwritten without a backup";
    EXPECT_TRUE (bytesOf (backups[0]) == damaged);
    EXPECT_EQ (LocalRhythmFileManager::getKitBankName (parseFile (kits()).get(), 3), "RENAMED");
    manager->stopTimer();
}

TEST_F (LocalRhythmFileManagerTest, checksFollowTheStructureNotTheNames)
{
    auto patternsOf = [] (std::function<void (juce::XmlElement&)> change) {
        auto root = std::make_unique<juce::XmlElement> ("localRhythmPatterns");
        for (int b = 0; b < 8; ++b)
            addBank (*root, b, "pattern", 16);
        change (*root);
        return root;
    };
    EXPECT_TRUE (LocalRhythmFileManager::checkPatterns (patternsOf ([] (auto&) {}).get()));
    EXPECT_TRUE (LocalRhythmFileManager::checkPatterns (patternsOf ([] (auto& r) { r.getChildElement (1)->setAttribute ("name", "error"); }).get()));
    EXPECT_FALSE (LocalRhythmFileManager::checkPatterns (patternsOf ([] (auto& r) { r.getChildElement (1)->removeAttribute ("name"); }).get()));
    EXPECT_FALSE (LocalRhythmFileManager::checkPatterns (patternsOf ([] (auto& r) { addBank (r, 8, "pattern", 16); }).get()));
    EXPECT_FALSE (LocalRhythmFileManager::checkPatterns (patternsOf ([] (auto& r) { r.getChildElement (0)->getChildElement (0)->createNewChildElement ("steps"); }).get()));
    EXPECT_FALSE (LocalRhythmFileManager::checkPatterns (nullptr));

    juce::XmlElement fillsRoot ("localRhythmFills");
    auto* bank = fillsRoot.createNewChildElement ("bank_0");
    for (int f = 0; f < 8; ++f)
    {
        auto* fill = bank->createNewChildElement ("fill_" + juce::String (f));
        for (int s = 0; s < 16; ++s)
            fill->setAttribute (":" + juce::String (s), 0);
    }
    EXPECT_TRUE (LocalRhythmFileManager::checkFills (&fillsRoot));
    bank->getChildElement (3)->removeAttribute (":7");
    EXPECT_FALSE (LocalRhythmFileManager::checkFills (&fillsRoot));
    EXPECT_FALSE (LocalRhythmFileManager::checkFills (nullptr));
}

TEST_F (LocalRhythmFileManagerTest, fillStepsUnpackTheStoredBytes)
{
    LocalRhythmFileManager manager;
    juce::uint8 flags[128];

    LocalRhythmFileManager::getFillSteps (manager.fillDoc.get(), 0, flags);
    // Row 0 is bytes 65 (steps 1 and 7) and 10 (steps 12 and 14).
    for (int s = 0; s < 16; ++s)
        EXPECT_EQ (flags[s], (s == 1 || s == 7 || s == 12 || s == 14) ? 1 : 0) << "step " << s;

    auto* fill = manager.fillDoc->getChildElement (0)->getChildElement (2);
    fill->setAttribute (":0", "300");
    fill->setAttribute (":1", " -1");
    fill->removeAttribute (":2");
    LocalRhythmFileManager::getFillSteps (manager.fillDoc.get(), 2, flags);
    juce::Array<juce::uint8> packed;
    packFlagsToBits (flags, packed);
    EXPECT_EQ (packed[0], 44); // low 8 bits of 300
    EXPECT_EQ (packed[1], 255); // low 8 bits of -1
    EXPECT_EQ (packed[2], 0); // missing

    std::fill (std::begin (flags), std::end (flags), (juce::uint8) 7);
    LocalRhythmFileManager::getFillSteps (manager.fillDoc.get(), 8, flags);
    EXPECT_TRUE (std::all_of (std::begin (flags), std::end (flags), [] (auto f) { return f == 0; }));
    std::fill (std::begin (flags), std::end (flags), (juce::uint8) 7);
    LocalRhythmFileManager::getFillSteps (nullptr, 0, flags);
    EXPECT_TRUE (std::all_of (std::begin (flags), std::end (flags), [] (auto f) { return f == 0; }));
}

TEST_F (LocalRhythmFileManagerTest, anUnreadableFileLeavesAnEmptyLibraryAndIsNeverOverwritten)
{
    {
        LocalRhythmFileManager first;
    }
    ASSERT_TRUE (patterns().replaceWithText ("<localRhythmPatterns><bank_0 name=\"mine\">"));
    const auto original = bytesOf (patterns());

    StderrCapture log;
    LocalRhythmFileManager manager;
    EXPECT_TRUE (manager.errorFlag);
    EXPECT_TRUE (log.text().contains ("ERROR: XML from local pattern file was null: "));
    EXPECT_EQ (manager.patternDoc->getNumChildElements(), 0);
    EXPECT_EQ (LocalRhythmFileManager::getPatternNames (manager.patternDoc.get(), 0)[0], "NAME ERROR");

    EXPECT_FALSE (manager.savePatterns());
    EXPECT_TRUE (log.lines().contains ("Saving patterns to file failed"));
    EXPECT_EQ (bytesOf (patterns()), original);
    ASSERT_EQ (backupsOf (patterns()).size(), 1);
    EXPECT_EQ (bytesOf (backupsOf (patterns())[0]), original);

    // The kit library is unaffected and still saves.
    EXPECT_TRUE (manager.saveKits());
}

TEST (FlagBits, packingAndUnpackingAreInverse)
{
    juce::uint8 flags[128]{};
    flags[0] = 1;
    flags[7] = 1;
    juce::Array<juce::uint8> packed{ 9, 9, 9 };
    packFlagsToBits (flags, packed);
    ASSERT_EQ (packed.size(), 16);
    EXPECT_EQ (packed[0], 0x81);
    EXPECT_EQ (packed[1], 0);

    juce::Array<juce::uint8> bytes;
    juce::Random random (42);
    for (int i = 0; i < 16; ++i)
        bytes.add ((juce::uint8) random.nextInt (256));
    juce::uint8 unpacked[128];
    unpackBitsToFlags (bytes, unpacked);
    EXPECT_TRUE (std::all_of (std::begin (unpacked), std::end (unpacked), [] (auto f) { return f <= 1; }));
    juce::Array<juce::uint8> again;
    packFlagsToBits (unpacked, again);
    EXPECT_EQ (again, bytes);

    // A longer array keeps its tail; the first 16 entries are overwritten.
    juce::Array<juce::uint8> longer;
    longer.insertMultiple (0, 0xAA, 20);
    packFlagsToBits (unpacked, longer);
    EXPECT_EQ (longer.size(), 20);
    EXPECT_EQ (longer[16], 0xAA);
    EXPECT_EQ (longer[3], bytes[3]);
}
