#pragma once
// The category of a construction object; the blocks menu uses the value as the index of its tab.
#include <cstdint>

namespace ConstructionSystem {

enum class ConstructionType : std::int32_t {
    Dynamic = 0,
    Static = 1,
    AI = 2,
    Vehicle = 3,
};

} // namespace ConstructionSystem
