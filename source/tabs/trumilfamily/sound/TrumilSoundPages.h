#pragma once

#include "TrumilFamilyFilterPage.h"
#include "TrumilFamilyLfoPage.h"
#include "TrumilFamilyOscPage.h"

// The Trumil's oscillator, filter and LFO pages: the family's pages bound to the Trumil's rows.
using TrumilOscSection = TrumilFamily::PageOf<TrumilFamilyOscPage, TrumilFamily::trumilOscPage>;
using TrumilFilterSection = TrumilFamily::PageOf<TrumilFamilyFilterPage, TrumilFamily::trumilFilterPage>;
using TrumilLfo1Section = TrumilFamily::PageOf<TrumilFamilyLfoPage, TrumilFamily::trumilLfo1Page>;
using TrumilLfo2Section = TrumilFamily::PageOf<TrumilFamilyLfoPage, TrumilFamily::trumilLfo2Page>;
