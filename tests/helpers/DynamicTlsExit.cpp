// A sanitized process that ends with a dynamic TLS block where clang 14's runtime misreads its
// bounds, so that the test command shows that its processes survive the leak check at exit:
//
//     korvane_dynamic_tls_exit <library> [--leak]
//
// The runtime's __tls_get_addr interceptor takes a block that starts 16 bytes into a page for an
// older glibc's, and reads its bounds from the two words in front of it (the allocator's own
// header). The leak check at exit then scans that range and crashes ("Tracer caught signal 11").
// A thread steers its next block there: it allocates blocks of the TLS block's size until the
// next one lands 16 bytes into a page, then uses the library's thread_local, and waits, still
// alive at exit. The block holds the only pointer to an object, which must not be reported as a
// leak; with --leak, an object that nothing points to must be.
//
// Exits 0 when the leak check passed, 3 when no block could be put there; the sanitizer's own
// status otherwise.
#include <dlfcn.h>
#include <pthread.h>
#include <semaphore.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
using HoldInThreadBlock = void* (*) (void*);

constexpr std::size_t blockSize = 48; // the library's TLS segment
constexpr std::uintptr_t misreadOffset = 16;
constexpr int maxProbes = 512;
constexpr int maxThreads = 64;

HoldInThreadBlock holdInThreadBlock = nullptr;
sem_t placed;
std::uintptr_t lastBlock = 0;

std::uintptr_t placeBlock()
{
    void* probes[maxProbes];
    int count = 0;
    probes[count++] = std::malloc (blockSize);
    while (count < maxProbes)
    {
        probes[count] = std::malloc (blockSize);
        const auto stride = (std::intptr_t) probes[count] - (std::intptr_t) probes[count - 1];
        const auto next = (std::uintptr_t) probes[count] + (std::uintptr_t) stride;
        ++count;
        if ((stride == 64 || stride == -64) && next % 4096 == misreadOffset)
            break;
    }

    auto* held = std::malloc (100);
    std::memset (held, 0x5a, 100);
    const auto block = (std::uintptr_t) holdInThreadBlock (held);

    for (int i = 0; i < count; ++i)
        std::free (probes[i]);
    return block;
}

void* waitingThread (void*)
{
    lastBlock = placeBlock();
    sem_post (&placed);
    for (;;)
        pause();
}

__attribute__ ((noinline)) void leakOneObject()
{
    int* volatile lost = new int[10];
    lost[0] = 1;
    lost = nullptr;
}
} // namespace

int main (int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const bool leak = argc > 2 && std::strcmp (argv[2], "--leak") == 0;

    auto* library = dlopen (argv[1], RTLD_NOW);
    if (library == nullptr)
    {
        std::fprintf (stderr, "korvane_dynamic_tls_exit: %s\n", dlerror());
        return 2;
    }
    holdInThreadBlock = (HoldInThreadBlock) dlsym (library, "korvaneHoldInThreadBlock");
    if (holdInThreadBlock == nullptr)
        return 2;

    sem_init (&placed, 0, 0);
    bool misread = false;
    for (int t = 0; t < maxThreads && ! misread; ++t)
    {
        pthread_t thread;
        pthread_create (&thread, nullptr, waitingThread, nullptr);
        pthread_detach (thread);
        sem_wait (&placed);
        misread = lastBlock % 4096 == misreadOffset;
    }

    if (! misread)
    {
        std::fprintf (stderr, "korvane_dynamic_tls_exit: no dynamic TLS block could be placed 16 bytes into a page\n");
        return 3;
    }

    std::fprintf (stderr, "korvane_dynamic_tls_exit: a dynamic TLS block starts at %#lx; without intercept_tls_get_addr=0 "
                          "(scripts/sanitizer-options.sh) the leak check at exit crashes\n",
                  (unsigned long) lastBlock);
    if (leak)
        leakOneObject();
    return 0;
}
