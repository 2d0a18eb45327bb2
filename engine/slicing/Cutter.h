#pragma once
// The base of behaviours that cut meshes. Request queues a cut; the cutter's own per-frame step (its
// Update, which a derived Update runs first) finishes every cut queued before it, on the main loop: the
// target's mesh is split, onCut runs, the pieces are built (PieceBuilder) and onCreated runs. A target
// that is gone by then, has no mesh, or that the plane misses is skipped without a callback; the target
// itself is left as it is, for the caller to remove.
#include "engine/core/Behaviour.h"
#include "engine/slicing/CreationData.h"
#include "engine/slicing/CutInfo.h"
#include "engine/slicing/CutRequest.h"

#include <vector>

namespace engine {

class Cutter : public Behaviour {
public:
    float separation = 0.02f; // metres between the pieces of a cut, for MovePiecesApart

    void Request(CutRequest request);
    int pendingCuts() const { return static_cast<int>(_requests.size()); }

    // Pushes each piece away from the cut plane by half the distance, so the two sides end up that far
    // apart (the pieces are created touching).
    static void MovePiecesApart(const CutInfo& info, const CreationData& pieces, float distance);

    void Update() override;

private:
    void Finish(CutRequest& request);
    std::vector<CutRequest> _requests;
};

} // namespace engine
