#pragma once
// Turns one side of a cut into a scene object: a new root at the cut object's world pose, centred on the
// piece's centre of volume, with a Rigidbody (the given mass, the cut object's velocity) and a convex
// MeshCollider; its child "Mesh" draws the piece with the cut renderer's material and carries a CutTarget
// whose root is the piece, so it can be cut again.
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

class CutTarget;
class GameObject;

class PieceBuilder {
public:
    // `mesh` is in the target's local space with its world scale applied; it is moved to the new centre.
    static GameObject& Build(const CutTarget& source, std::shared_ptr<Mesh> mesh, float mass);
    // The name pieces of this target get: its root's name (else its own) with "Piece" appended once.
    static std::string PieceName(const CutTarget& source);
};

} // namespace engine
