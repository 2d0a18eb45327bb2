/*
 * Makes a physical, drawable object from one half of a cut. Build moves the mesh so that its
 * centre of volume is the origin, derives the collider's points from the moved vertices, and
 * places the new root where that centre was in the world. The order matters: the hull is copied
 * after the shift and before the mesh is handed to the renderer.
 */
#include "engine/slicing/PieceBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/slicing/CutPieces.h"
#include "engine/slicing/CutTarget.h"
#include "engine/slicing/MeshVolume.h"

#include <algorithm>
#include <tuple>

namespace engine {

std::string PieceBuilder::PieceName(const CutTarget& source) {
    std::string name = source.root ? source.root->name() : source.gameObject().name();
    const std::string suffix = "Piece";
    // A piece cut again keeps its name: "Crate" gives "CratePiece", and "CratePiece" stays as it
    // is.
    if (name.size() < suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        name += suffix;
    return name;
}

GameObject& PieceBuilder::Build(const CutTarget& source, std::shared_ptr<Mesh> mesh, float mass) {
    Vector3 centre = MeshVolume::Centre(*mesh);
    for (auto& p : mesh->vertices)
        p -= centre;
    mesh->MarkChanged();
    // The hull needs each corner once; split vertices repeat them exactly.
    std::vector<Vector3> hull = mesh->vertices;
    auto before = [](Vector3 a, Vector3 b) {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    };
    std::sort(hull.begin(), hull.end(), before);
    // unique drops only neighbouring duplicates, which is why the points are sorted first.
    hull.erase(std::unique(hull.begin(), hull.end()), hull.end());

    const Transform& from = source.transform();
    auto& piece = GameObject::Create(PieceName(source));
    // The centre is rotated but not scaled, because the vertices already include the target's
    // world scale.
    piece.transform().SetPositionAndRotation(from.position() + from.rotation() * centre, from.rotation());
    auto& body = piece.AddComponent<Rigidbody>();
    body.SetMass(mass);
    // A kinematic or missing source body passes on no velocity.
    if (auto* sourceBody = source.GetComponentInParent<Rigidbody>();
        sourceBody && !sourceBody->isKinematic()) {
        body.SetVelocity(sourceBody->velocity());
        body.SetAngularVelocity(sourceBody->angularVelocity());
    }
    piece.AddComponent<MeshCollider>().SetPoints(std::move(hull));

    auto& visual = GameObject::Create("Mesh", &piece.transform());
    auto& renderer = visual.AddComponent<MeshRenderer>();
    renderer.mesh = std::move(mesh);
    if (auto* cut = source.meshRenderer()) {
        renderer.sharedMaterial = cut->sharedMaterial;
        renderer.castShadows = cut->castShadows;
    }
    visual.AddComponent<CutTarget>().root = &piece;
    CutPieces::Track(piece);
    return piece;
}

} // namespace engine
