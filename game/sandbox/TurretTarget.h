#pragma once
// Which team a turret shoots at; the turret's team setting steps through these values in order.
#include <cstdint>

namespace Items::SpawnObjects {

enum class TurretTarget : std::int32_t { Red = 0, Blue = 1, Zombie = 2, Player = 3 };

} // namespace Items::SpawnObjects
