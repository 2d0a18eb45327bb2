#pragma once
// Keeps the number of cut pieces bounded: every piece a cutter makes is tracked here, and once more than
// `limit` of them are alive the oldest is destroyed, so a long session of cutting cannot pile them up
// without end. Pieces go with their scene as any object does.
#include "engine/core/GameObject.h"

#include <deque>

namespace engine {

class CutPieces {
public:
    static inline int limit = 200;

    static void Track(GameObject& piece);
    static int alive(); // tracked pieces not yet destroyed

private:
    static void Prune();
    static inline std::deque<Ref<GameObject>> _pieces;
};

} // namespace engine
