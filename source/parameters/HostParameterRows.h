#pragma once

#include "HostParameterTable.h"

/** One row as written in the block files: plain constants, so every block is initialised before
    any code runs and the table can be built from them in any order of static initialisation. */
struct HostParameterRow
{
    int code; // the parameter ID's number
    const char* name;
    int modelCode;
    int minimum, maximum, step;
    bool discrete, boolean;
    int defaultValue;
    int kind;
    int number;
    HostParameterInfo::ValueToText valueToText;
    HostParameterInfo::TextToValue textToValue;
    HostParameterInfo::HostToRaw hostToRaw;
    HostParameterInfo::RawToHost rawToHost;
};

struct HostParameterRowBlock
{
    const HostParameterRow* rows;
    int count;
};

// The blocks, in host order.
HostParameterRowBlock trumilHostParameterRows();
HostParameterRowBlock ws2HostParameterRows();
HostParameterRowBlock zarnel8SoundHostParameterRows();
HostParameterRowBlock zarnel8VoiceHostParameterRows();
HostParameterRowBlock ostral8SoundHostParameterRows();
HostParameterRowBlock ostral8VoiceHostParameterRows();
HostParameterRowBlock ostral5HostParameterRows();
