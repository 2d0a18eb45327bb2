#pragma once
// Makes an object cuttable by the katana: its meshes get cut targets naming it as their root.
namespace engine {
class GameObject;
}

namespace content {

// Every mesh below `root`; with `solidPartsOnly`, only the parts that collide (not the drawn-only decals).
void MakeCuttable(engine::GameObject& root, bool solidPartsOnly = false);

} // namespace content
