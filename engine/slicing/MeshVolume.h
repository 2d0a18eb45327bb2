#pragma once
// Enclosed volume and centre of volume of a closed triangle mesh (front faces wound as the engine draws
// them). Open meshes give a number that depends on the origin.
#include "engine/core/Vector3.h"

namespace engine {

class Mesh;

class MeshVolume {
public:
    static float Of(const Mesh& mesh); // cubic units of the mesh's space
    // The centre of the enclosed volume; the mean of the vertices when the volume is (nearly) zero.
    static Vector3 Centre(const Mesh& mesh);
};

} // namespace engine
