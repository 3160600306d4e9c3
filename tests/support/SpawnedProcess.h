#pragma once

#include <juce_core/juce_core.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace korvane::test
{
/** A child process whose end is read as the system reports it: its exit status, or 128 plus the
    signal that ended it (a crash, a sanitizer's abort). JUCE's ChildProcess is not used: it
    reports 0 for a child that a signal ended, so a test or a benchmark would take a crash in its
    child for a clean end.

    The child's standard output comes through a pipe, and so does its standard error when it is
    merged; otherwise standard error stays the parent's own, so that what the child reports there
    (a sanitizer's report) shows. A child still running when this is deleted is killed and waited
    for. */
class SpawnedProcess
{
public:
    enum class StandardError
    {
        inherited,
        merged
    };

    SpawnedProcess() = default;

    ~SpawnedProcess()
    {
        if (isRunning())
        {
            kill (SIGKILL);
            waitForExit();
        }
        closeOutput();
    }

    /** Starts the program named by the first item, with the rest as its arguments and this
        process's environment. False when it could not be started. */
    bool start (const juce::StringArray& command, StandardError standardError)
    {
        if (pid > 0 || command.isEmpty())
            return false;

        std::vector<std::string> storage;
        for (const auto& argument : command)
            storage.push_back (argument.toStdString());
        std::vector<char*> argv;
        for (auto& argument : storage)
            argv.push_back (argument.data());
        argv.push_back (nullptr);

        int fds[2];
        if (pipe2 (fds, O_CLOEXEC) != 0)
            return false;

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init (&actions);
        posix_spawn_file_actions_adddup2 (&actions, fds[1], STDOUT_FILENO);
        if (standardError == StandardError::merged)
            posix_spawn_file_actions_adddup2 (&actions, fds[1], STDERR_FILENO);
        pid_t started = 0;
        const int result = posix_spawn (&started, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy (&actions);
        close (fds[1]);

        if (result != 0)
        {
            close (fds[0]);
            return false;
        }

        pid = started;
        output = fds[0];
        return true;
    }

    /** Reads up to `size` bytes of what the child wrote, waiting for some; 0 once it has closed
        its output (or was never started). */
    int read (void* destination, int size)
    {
        if (output < 0 || size <= 0)
            return 0;

        for (;;)
        {
            const auto n = ::read (output, destination, (size_t) size);
            if (n >= 0)
                return (int) n;
            if (errno != EINTR)
                return 0;
        }
    }

    /** Reads the next line the child writes, without its newline; false once the child has
        closed its output before ending one (what it wrote of it is then in `line`). */
    bool readLine (juce::String& line)
    {
        juce::MemoryOutputStream bytes;
        char c = 0;
        while (read (&c, 1) == 1)
        {
            if (c == '\n')
            {
                line = bytes.toString();
                return true;
            }
            bytes.writeByte (c);
        }
        line = bytes.toString();
        return false;
    }

    /** Everything the child writes until it closes its output. */
    juce::String readAll()
    {
        juce::MemoryOutputStream received;
        char buffer[4096];
        while (const int n = read (buffer, (int) sizeof (buffer)))
            received.write (buffer, (size_t) n);
        return received.toString();
    }

    /** Waits for the child's end, at most this long (-1: as long as it takes). Returns its exit
        status, or 128 plus the signal that ended it; -1 when it did not end in time or was never
        started. */
    int waitForExit (int timeoutMs = -1)
    {
        if (status >= 0 || pid <= 0)
            return status;

        const auto deadline = juce::Time::getMillisecondCounter() + (juce::uint32) juce::jmax (0, timeoutMs);
        for (;;)
        {
            int raw = 0;
            const auto ended = waitpid (pid, &raw, timeoutMs < 0 ? 0 : WNOHANG);
            if (ended == pid)
            {
                status = WIFEXITED (raw) ? WEXITSTATUS (raw) : WIFSIGNALED (raw) ? 128 + WTERMSIG (raw)
                                                                                 : -1;
                return status;
            }
            if (ended < 0 && errno != EINTR)
                return -1;
            if (ended == 0)
            {
                if (juce::Time::getMillisecondCounter() >= deadline)
                    return -1;
                juce::Thread::sleep (5);
            }
        }
    }

    /** Whether the child was started and has not yet been seen to end. */
    bool isRunning() { return pid > 0 && status < 0 && waitForExit (0) < 0; }

    /** Sends the child a signal, while it has not yet been waited for. */
    void kill (int signal)
    {
        if (pid > 0 && status < 0)
            ::kill (pid, signal);
    }

private:
    void closeOutput()
    {
        if (output >= 0)
            close (output);
        output = -1;
    }

    pid_t pid = 0;
    int output = -1;
    int status = -1;

    JUCE_DECLARE_NON_COPYABLE (SpawnedProcess)
};
} // namespace korvane::test
