#pragma once

#include <cstddef>

/** The sound parameters an animation lane can move, one list per model, in the order the lane's
    chooser offers them. A number below 128 is the parameter's Control Change number on the
    instrument; from 128 on it is the program's internal number of a parameter the instrument
    addresses by NRPN. Every list starts with "-", no destination. */
namespace AnimationDestinations
{
struct Entry
{
    const char* name;
    int number;
};

/** The number of "-", which leaves a lane without a destination. */
constexpr int none = 254;

/** A model's list: empty for a model that has no animation lanes. */
struct List
{
    const Entry* entries = nullptr;
    std::size_t size = 0;

    const Entry* begin() const noexcept { return entries; }
    const Entry* end() const noexcept { return entries + size; }
};

List forModel (int modelCode) noexcept;
} // namespace AnimationDestinations
