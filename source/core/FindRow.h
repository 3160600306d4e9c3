#pragma once

#include <iterator>

/** The row of a model code in a table of rows that each name their model (a constexpr array, a
    std::array or a vector), or null when no row does. The tables that say something per model
    (styles, factories, file rules, updaters) all ask this one way; `key` names the field that
    holds the code when it is not `modelCode`. */
template <typename Table>
constexpr auto findRow (const Table& table, int modelCode) noexcept -> decltype (&*std::begin (table))
{
    for (const auto& row : table)
        if (row.modelCode == modelCode)
            return &row;
    return nullptr;
}

template <typename Table, typename Row, typename Field>
constexpr auto findRow (const Table& table, int modelCode, Field Row::*key) noexcept -> decltype (&*std::begin (table))
{
    for (const auto& row : table)
        if (row.*key == modelCode)
            return &row;
    return nullptr;
}
