// The library of korvane_dynamic_tls_exit: one thread_local of 48 bytes in the global-dynamic
// model. Loaded with dlopen after start, as a host loads the plug-in bundle, its block is
// allocated on each thread's first use, through __tls_get_addr.

namespace
{
struct Block
{
    void* held; // an object that only this thread's block points to
    char padding[40];
};

__attribute__ ((tls_model ("global-dynamic"))) thread_local Block block;
} // namespace

/** Keeps the object in the calling thread's block; returns where the block starts (its only
    variable is this one). */
extern "C" __attribute__ ((visibility ("default"))) void* korvaneHoldInThreadBlock (void* object)
{
    block.held = object;
    return &block;
}
