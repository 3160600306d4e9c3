/*
 * Points file descriptor 1 at a temporary file and puts the saved descriptor back on destruction,
 * flushing stdio's buffer before each switch and each read so that text lands on the side it was
 * written for.
 */
#include "StdoutCapture.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace korvane::test
{
StdoutCapture::StdoutCapture()
{
    std::fflush (stdout);
    file = juce::File::createTempFile ("stdout");
    const int fd = ::open (file.getFullPathName().toRawUTF8(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return;
    savedFd = ::dup (1);
    ::dup2 (fd, 1);
    ::close (fd);
    active = true;
}

StdoutCapture::~StdoutCapture()
{
    if (active)
    {
        std::fflush (stdout);
        ::dup2 (savedFd, 1);
        ::close (savedFd);
    }
    file.deleteFile();
}

juce::String StdoutCapture::text()
{
    std::fflush (stdout);
    return file.loadFileAsString();
}
} // namespace korvane::test
