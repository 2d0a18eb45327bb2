#pragma once
// The pieces one cut created: new root objects, the side the plane's normal points to first, and the
// cut target on each (so a piece can be cut again). The pointers are valid during the callback; keep
// Refs to hold on to them.
#include <vector>

namespace engine {

class GameObject;
class CutTarget;

struct CreationData {
    std::vector<GameObject*> createdObjects;
    std::vector<CutTarget*> createdTargets;
};

} // namespace engine
