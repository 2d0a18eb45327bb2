/*
 * Carries queued cuts from request to finished pieces. Update empties the queue and hands each
 * request to Finish, which moves the plane into the target's space, has MeshSlicer split the mesh,
 * and has PieceBuilder make an object of each half with its share of the mass. MovePiecesApart is
 * a separate helper that Finish does not call.
 */
#include "engine/slicing/Cutter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/slicing/CutTarget.h"
#include "engine/slicing/MeshSlicer.h"
#include "engine/slicing/MeshVolume.h"
#include "engine/slicing/PieceBuilder.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Cutter::Request(CutRequest request) {
    _requests.push_back(std::move(request));
}

void Cutter::Update() {
    // Cuts requested by the callbacks wait for the next step.
    auto requests = std::move(_requests);
    _requests.clear();
    for (auto& request : requests)
        Finish(request);
}

void Cutter::Finish(CutRequest& request) {
    CutTarget* target = request.target.get();
    if (!target)
        return; // gone; one only marked for removal is still cut (a prop's other meshes, cut together)
    MeshRenderer* renderer = target->meshRenderer();
    if (!renderer || !renderer->mesh) {
        Log::Warning("Cut target {0} has no mesh to cut", target->gameObject().name());
        return;
    }
    const Transform& transform = target->transform();
    // The mesh is cut in its own space with the world scale applied; the plane is brought there.
    Quaternion toLocal = Quaternion::Inverse(transform.rotation());
    // Only position and rotation are undone, since Slice applies the scale to the vertices. With
    // the object at x = 2 and scale 3, a plane at x = 5 becomes 3, where the mesh's own x = 1 ends
    // up.
    Vector3 point = toLocal * (request.planePoint - transform.position());
    Vector3 normal = toLocal * request.planeNormal;
    auto sliced = MeshSlicer::Slice(*renderer->mesh, transform.lossyScale(), point, normal);
    if (!sliced)
        return;

    CutInfo info{target, request.planePoint, request.planeNormal.normalized(), std::move(request.userData)};
    if (request.onCut)
        request.onCut(info);
    // onCut may have done away with the target, which everything below still reads.
    if (!info.target)
        return;
    float aboveVolume = std::abs(MeshVolume::Of(*sliced->above));
    float belowVolume = std::abs(MeshVolume::Of(*sliced->below));
    // The floor keeps the division below defined when both halves are flat and have no volume.
    float total = std::max(aboveVolume + belowVolume, 1e-9f);
    auto* body = target->GetComponentInParent<Rigidbody>();
    float mass = body ? body->mass() : 1.0f;
    CreationData created;
    for (auto [mesh, volume] :
         {std::pair{sliced->above, aboveVolume}, std::pair{sliced->below, belowVolume}}) {
        // Mass is shared by volume: a body of 10 cut into volumes 3 and 1 gives 7.5 and 2.5. A
        // sliver still gets 0.01.
        auto& piece = PieceBuilder::Build(*target, mesh, std::max(mass * volume / total, 0.01f));
        created.createdObjects.push_back(&piece);
        created.createdTargets.push_back(piece.GetComponentInChildren<CutTarget>());
    }
    Log::Info("Cut {0} into 2 pieces", target->root ? target->root->name() : target->gameObject().name());
    if (request.onCreated)
        request.onCreated(info, created);
}

void Cutter::MovePiecesApart(const CutInfo& info, const CreationData& pieces, float distance) {
    for (auto* piece : pieces.createdObjects) {
        if (!piece)
            continue;
        Transform& t = piece->transform();
        // The side comes from the piece's position, not its place in the list; a position exactly
        // on the plane counts as above. A distance of 0.02 moves each piece by 0.01.
        float side = Vector3::Dot(t.position() - info.planePoint, info.planeNormal) >= 0 ? 1.0f : -1.0f;
        t.SetPosition(t.position() + info.planeNormal * (side * distance * 0.5f));
    }
}

} // namespace engine
