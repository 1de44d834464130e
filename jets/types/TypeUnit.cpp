#include "TypeUnit.h"

#include <vector>

namespace stavell::jets {
namespace {

// Filled while the units' rows are made, before main; read only afterwards.
std::vector<JetType>& rows()
{
    static std::vector<JetType> r;
    return r;
}

} // namespace

JetTypeRow::JetTypeRow(const JetType& type)
{
    rows().push_back(type);
}

std::span<const JetType> jetTypeRows()
{
    return rows();
}

} // namespace stavell::jets
