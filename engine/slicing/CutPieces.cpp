/*
 * Holds the tracked pieces in one static queue, oldest at the front. Pieces gone or awaiting
 * destruction are pruned before counting, so they never push out a live one.
 */
#include "engine/slicing/CutPieces.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace engine {

void CutPieces::Prune() {
    std::erase_if(_pieces, [](const Ref<GameObject>& piece) { return !piece || piece->destroyPending(); });
}

void CutPieces::Track(GameObject& piece) {
    Prune();
    _pieces.emplace_back(&piece);
    // A negative limit counts as 0, which destroys even the piece just added.
    while (static_cast<int>(_pieces.size()) > std::max(limit, 0)) {
        Destroy(_pieces.front().get());
        _pieces.pop_front();
    }
}

int CutPieces::alive() {
    Prune();
    return static_cast<int>(_pieces.size());
}

} // namespace engine
