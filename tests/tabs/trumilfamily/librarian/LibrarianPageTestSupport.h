#pragma once

#include "tabs/trumilfamily/TrumilFamilyTabTestSupport.h"
#include "library/LibraryFile.h"
#include "library/LocalLibraries.h"
#include "library/SharedLocalLibraries.h"
#include "tabs/trumilfamily/librarian/TrumilPresetSection.h"
#include "tabs/trumilfamily/librarian/WexenSynth2PresetSection.h"

namespace korvane::test
{
/** Puts an item into a toolbox slot as an import from a file does: through the page's queue,
    which stores it at once. */
template <typename Page>
void putInToolbox (Page& page, int kind, int slot, const juce::Array<juce::uint8>& data, const juce::String& name)
{
    auto job = std::make_unique<TransferJob>();
    job->sourceKind = (int) TransferPlace::file;
    job->targetKind = (int) TransferPlace::toolbox;
    job->targetSlot = slot;
    job->contentType = page.getLibrarianModel().kind (kind).contentType;
    job->data = data;
    job->name = name;
    page.queueTransfer (std::move (job));
}

/** A toolbox slot renamed, its item kept. */
template <typename Page>
void nameToolboxSlot (Page& page, int kind, int slot, const juce::String& name)
{
    putInToolbox (page, kind, slot, *page.getKind (kind).toolboxData[slot], name);
}

/** What a suite run over both librarian pages needs to know of each. */
struct TrumilLibrarianPage
{
    using Page = TrumilPresetSection;
    static constexpr int code = 120;
    static constexpr const char* device = "TRUMIL";
    static constexpr const char* name = "Trumil";
    static const TrumilFamily::TabModel& model() { return TrumilFamily::trumilModel(); }
    static const TrumilFamily::PageTable& pages() { return TrumilSection::pageTable(); }
    static const TrumilFamily::LibrarianModel& librarian() { return TrumilFamily::trumilLibrarian(); }
    static TrumilFamilyDevice* makeDevice() { return new Trumil (nullptr, nullptr, "TRUMIL"); }
    static juce::XmlElement& document (LocalLibraries& l, int kind)
    {
        return kind == 0 ? *l.localTrumilFileManager->patchDoc : *l.localTrumilFileManager->sequenceDoc;
    }
    static void save (LocalLibraries& l, int kind)
    {
        kind == 0 ? l.localTrumilFileManager->savePatches() : l.localTrumilFileManager->saveSequences();
        l.localTrumilFileManager->sendChangeMessage();
    }
};

struct Ws2LibrarianPage
{
    using Page = WexenSynth2PresetSection;
    static constexpr int code = 104;
    static constexpr const char* device = "WSTWO";
    static constexpr const char* name = "WS2";
    static const TrumilFamily::TabModel& model() { return TrumilFamily::ws2Model(); }
    static const TrumilFamily::PageTable& pages() { return WexenSynth2Section::pageTable(); }
    static const TrumilFamily::LibrarianModel& librarian() { return TrumilFamily::ws2Librarian(); }
    static TrumilFamilyDevice* makeDevice() { return new WexenSynth2 (nullptr, nullptr, "WS2"); }
    static juce::XmlElement& document (LocalLibraries& l, int) { return *l.localWexenSynth2FileManager->patchDoc; }
    static void save (LocalLibraries& l, int)
    {
        l.localWexenSynth2FileManager->savePatches();
        l.localWexenSynth2FileManager->sendChangeMessage();
    }
};

/** A model's real tab with its real librarian page, over a recording link (connected, channel 1)
    that hands the page the process's local libraries in a temporary home. */
template <typename Twin>
struct LibrarianTab
{
    LibrarianTab (KorvanePluginAudioProcessorEditor& editor, LocalLibraries& libraries)
    {
        auto recordingLink = std::make_unique<RecordingTabLink> (Twin::code);
        link = recordingLink.get();
        link->connected = true;
        link->libraries = &libraries;
        link->trumilFamily = Twin::makeDevice();
        tab = std::make_unique<TrumilFamilyTab> (editor, std::move (recordingLink), Twin::model(), Twin::pages());
        page = dynamic_cast<typename Twin::Page*> (tab->getPage (TrumilFamily::PageSlot::librarian));
    }

    /** The page alone at a size, in the layout kind. */
    void layOut (int width, int height, bool compact)
    {
        WexenAppLayoutHelper::getInstance()->compactLayout = compact;
        page->setBounds (0, 0, width, height);
        page->updateViewMode();
    }

    RecordingTabLink* link = nullptr;
    std::unique_ptr<TrumilFamilyTab> tab;
    typename Twin::Page* page = nullptr;
};

/** Keeps the first `count` banks of a document, copying its first bank to make up more; none
    left when count is 0. */
inline void setBankCount (juce::XmlElement& doc, int count)
{
    const std::unique_ptr<juce::XmlElement> first (doc.getFirstChildElement() != nullptr
                                                       ? new juce::XmlElement (*doc.getFirstChildElement())
                                                       : nullptr);
    while (doc.getNumChildElements() > count)
        doc.removeChildElement (doc.getChildElement (doc.getNumChildElements() - 1), true);
    while (first != nullptr && doc.getNumChildElements() < count)
        doc.addChildElement (new juce::XmlElement (*first));
}

/** A fixture over the window and the process's libraries in a temporary home, run over both
    pages. */
template <typename Twin>
class LibrarianFixture : public EditorFixture
{
protected:
    LibrarianFixture()
    {
        libraries = std::make_unique<SharedLocalLibraries>();
        openEditor();
    }
    ~LibrarianFixture() override { WexenAppLayoutHelper::getInstance()->compactLayout = false; }

    LocalLibraries& library() { return **libraries; }
    juce::XmlElement& document (int kind = 0) { return Twin::document (library(), kind); }
    std::unique_ptr<LibrarianTab<Twin>> makeTab() { return std::make_unique<LibrarianTab<Twin>> (*editor, library()); }

    std::unique_ptr<SharedLocalLibraries> libraries;
};

using LibrarianTwins = ::testing::Types<TrumilLibrarianPage, Ws2LibrarianPage>;
struct LibrarianTwinNames
{
    template <typename T>
    static std::string GetName (int)
    {
        return T::name;
    }
};

/** Pages built before a library change see it once its broadcast is delivered. */
inline void deliverBroadcasts() { pumpFor (50); }
} // namespace korvane::test
