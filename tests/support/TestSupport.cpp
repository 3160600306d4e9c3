#include "TestSupport.h"

#include "../../source/library/LibraryFile.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace korvane::test
{
namespace
{
juce::String getEnv (const char* name, bool& present)
{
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

bool pumpUntil (const std::function<bool()>& condition, int timeoutMs)
{
    auto* mm = juce::MessageManager::getInstance();
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) timeoutMs;

    while (! condition())
    {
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
    return juce::StringArray::fromLines (text().trimEnd());
}
} // namespace korvane::test
