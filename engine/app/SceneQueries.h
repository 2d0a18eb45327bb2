#pragma once
// What automation scripts ask of the scene: the active objects of the active scene with a name, and the
// centre of each (the middle of its colliders' bounds, its position when it has none).
#include "engine/core/Vector3.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

struct SceneQueries {
    static std::vector<Vector3> CentresNamed(std::string_view name);
    // The centre nearest `point`, or none when no such object is there.
    static std::optional<Vector3> NearestCentre(std::string_view name, Vector3 point);
};

} // namespace engine
