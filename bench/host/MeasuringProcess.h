#pragma once

#include <juce_core/juce_core.h>

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace korvane::bench
{
/** Runs one measuring process to its end, its standard output read into `output` and its
    standard error the bench's own, so that what it reports there (a sanitizer's report) shows.
    Returns its exit status, 128 plus the signal that ended it (a crash, a sanitizer's abort), or
    -1 when it could not be started. JUCE's ChildProcess is not used: it reports 0 for a child
    that a signal ended, and sends the child's standard error nowhere unless it is read too. */
inline int runMeasuringProcess (const juce::StringArray& command, juce::String& output)
{
    std::vector<std::string> storage;
    for (const auto& argument : command)
        storage.push_back (argument.toStdString());
    std::vector<char*> argv;
    for (auto& argument : storage)
        argv.push_back (argument.data());
    argv.push_back (nullptr);

    int fds[2];
    if (argv.size() < 2 || pipe2 (fds, O_CLOEXEC) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init (&actions);
    posix_spawn_file_actions_adddup2 (&actions, fds[1], STDOUT_FILENO);
    pid_t pid = 0;
    const int started = posix_spawn (&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy (&actions);
    close (fds[1]);
    if (started != 0)
    {
        close (fds[0]);
        return -1;
    }

    juce::MemoryOutputStream received;
    char buffer[4096];
    for (;;)
    {
        const auto n = ::read (fds[0], buffer, sizeof (buffer));
        if (n > 0)
            received.write (buffer, (size_t) n);
        else if (n == 0 || errno != EINTR)
            break;
    }
    close (fds[0]);

    int status = 0;
    while (waitpid (pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    output = received.toString();
    return WIFEXITED (status) ? WEXITSTATUS (status) : WIFSIGNALED (status) ? 128 + WTERMSIG (status)
                                                                            : -1;
}
} // namespace korvane::bench
