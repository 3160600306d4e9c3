#include "HostParameterTable.h"

const std::array<HostParameterInfo, hostParameterCount>& hostParameterTable()
{
    static const std::array<HostParameterInfo, hostParameterCount> table {};
    return table;
}
