#include "SharedLocalLibraries.h"

#include "library/LocalLibraries.h"

SharedLocalLibraries::SharedLocalLibraries() = default;

SharedLocalLibraries::~SharedLocalLibraries() = default;
