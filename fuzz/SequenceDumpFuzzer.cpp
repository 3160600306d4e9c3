// Arbitrary sequence-dump packets through the twin synthesizers' parser and on to the sequencer
// page that shows a finished dump; or arbitrary blocks handed to the page as they are.
#include "SequenceDumpTarget.h"

extern "C" int LLVMFuzzerInitialize (int*, char***)
{
    juce::initialiseJuce_GUI();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    if (! fuzzTargets::sequenceDump (data, size))
        __builtin_trap();
    return 0;
}
