#pragma once

#include <juce_core/juce_core.h>

/** The decimal text of value, with "0" put after its sign until it has minLength characters:
    (7, 3) "007", (1234, 3) "1234", (-5, 3) "-05". Slot and preset numbers are shown this way
    everywhere, from the preset pages down to the librarian buttons. */
juce::String toZeroPaddedString (int value, int minLength);
