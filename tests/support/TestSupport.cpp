/*
 * Gives tests a scratch home, waits that keep JUCE's message loop running, and a capture of
 * standard error. TempHome points the home variables at a temporary folder. Within such a home,
 * keep saves the first library files it finds and seed copies them into a later one, so both
 * belong inside a TempHome's lifetime. The pump functions run the loop on the calling thread,
 * which has to be the message thread.
 */
#include "TestSupport.h"

#include "../../source/library/LibraryFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

namespace korvane::test
{
namespace
{
juce::String getEnv (const char* name, bool& present)
{
    // An unset variable and an empty one both give an empty string; present tells them apart, so
    // that the destructor can choose between setting and unsetting.
    auto* value = std::getenv (name);
    present = value != nullptr;
    return value != nullptr ? juce::String (value) : juce::String();
}
} // namespace

TempHome::TempHome()
{
    folder = juce::File::createTempFile ("home");
    folder.createDirectory();

    bool hadHome = false;
    oldHome = getEnv ("HOME", hadHome);
    oldXdgConfig = getEnv ("XDG_CONFIG_HOME", hadXdgConfig);
    oldXdgData = getEnv ("XDG_DATA_HOME", hadXdgData);

    setenv ("HOME", folder.getFullPathName().toRawUTF8(), 1);
    setenv ("XDG_CONFIG_HOME", folder.getChildFile (".config").getFullPathName().toRawUTF8(), 1);
    setenv ("XDG_DATA_HOME", folder.getChildFile (".local/share").getFullPathName().toRawUTF8(), 1);
}

TempHome::~TempHome()
{
#if JUCE_LINUX
    // The library folder's inter-process lock file is kept outside the home by the framework;
    // it goes with the home, so that test runs leave nothing behind.
    const auto libraryFolder = juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("WexenApp");
    // Has to come before HOME is restored: the lock's name is derived from the library folder,
    // which still lies in the scratch home here.
    for (auto* folder : { "/var/tmp", "/tmp" })
        juce::File (folder).getChildFile (LibraryFile::lockNameFor (libraryFolder)).deleteFile();
#endif

    setenv ("HOME", oldHome.toRawUTF8(), 1);
    if (hadXdgConfig)
        setenv ("XDG_CONFIG_HOME", oldXdgConfig.toRawUTF8(), 1);
    else
        unsetenv ("XDG_CONFIG_HOME");
    if (hadXdgData)
        setenv ("XDG_DATA_HOME", oldXdgData.toRawUTF8(), 1);
    else
        unsetenv ("XDG_DATA_HOME");
    folder.deleteRecursively();
}

namespace libraryTemplate
{
namespace
{
juce::File libraryFolder()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("WexenApp");
}

/** The kept files, in a folder of the process's own that goes with it. */
struct Kept
{
    ~Kept()
    {
        // The folder stays a default File until keep has something to copy, and there is then
        // nothing to delete.
        if (folder != juce::File())
            folder.deleteRecursively();
    }

    juce::File folder;
    juce::Array<juce::File> files;
};

Kept& kept()
{
    static Kept k;
    return k;
}

/** A plain copy: the framework's copy syncs every file to the disk, which a scratch home
        has no need of. */
bool copyFile (const juce::File& from, const juce::File& to)
{
    std::error_code error;
    std::filesystem::copy_file (from.getFullPathName().toStdString(), to.getFullPathName().toStdString(),
                                std::filesystem::copy_options::overwrite_existing, error);
    return ! error;
}
} // namespace

bool seed()
{
    auto& k = kept();
    const auto folder = libraryFolder();
    // An existing library is left untouched. True means only that there was none on entry: with
    // nothing kept yet, no folder is created either.
    if (folder.exists())
        return false;

    if (! k.files.isEmpty() && folder.createDirectory())
        for (const auto& file : k.files)
            copyFile (file, folder.getChildFile (file.getFileName()));
    return true;
}

void keep()
{
    auto& k = kept();
    // The first set kept serves the whole process.
    if (! k.files.isEmpty())
        return;

    const auto built = libraryFolder().findChildFiles (juce::File::findFiles, false, "*.xml");
    if (built.isEmpty())
        return;

    k.folder = juce::File::createTempFile ("libraries");
    if (! k.folder.createDirectory())
        return;
    for (const auto& file : built)
    {
        const auto copy = k.folder.getChildFile (file.getFileName());
        // All or nothing: one failed copy empties the list, so seed cannot hand out half a library
        // and a later call can try again.
        if (! copyFile (file, copy))
        {
            k.folder.deleteRecursively();
            k.files.clear();
            return;
        }
        k.files.add (copy);
    }
}
} // namespace libraryTemplate

bool pumpUntil (const std::function<bool()>& condition, int timeoutMs)
{
    auto* mm = juce::MessageManager::getInstance();
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

    while (! condition())
    {
        // Asked once more, as the condition may have come true since the loop's own test.
        if (juce::Time::getMillisecondCounter() >= end)
            return condition();
        mm->runDispatchLoopUntil (5);
    }
    return true;
}

void pumpFor (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}

void letTimersComeRound()
{
    struct Probe : juce::Timer
    {
        void timerCallback() override
        {
            stopTimer();
            fired = true;
        }
        bool fired = false;
    };

    Probe probe;
    // The probe's callback shows that JUCE has served its timers; after 2000 ms the wait ends
    // without it.
    probe.startTimer (1);
    pumpUntil ([&] { return probe.fired; }, 2000);
}

StderrCapture::StderrCapture()
{
    std::fflush (stderr);
    file = juce::File::createTempFile ("stderr");
    const int fd = ::open (file.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return;
    savedFd = ::dup (2);
    ::dup2 (fd, 2);
    ::close (fd);
    active = true;
}

StderrCapture::~StderrCapture()
{
    // When the temporary file could not be opened, descriptor 2 was left alone and there is
    // nothing to put back.
    if (active)
    {
        std::fflush (stderr);
        ::dup2 (savedFd, 2);
        ::close (savedFd);
    }
    file.deleteFile();
}

juce::String StderrCapture::text()
{
    std::fflush (stderr);
    return file.loadFileAsString();
}

juce::StringArray StderrCapture::lines()
{
    // Without the trim a closing newline would add an empty line: "a\nb\n" gives two lines, not
    // three.
    return juce::StringArray::fromLines (text().trimEnd());
}
} // namespace korvane::test
