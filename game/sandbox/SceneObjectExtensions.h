#pragma once
// Puts a whole object hierarchy on one layer.
namespace engine {
class GameObject;
}

class SceneObjectExtensions {
public:
    // `layer` is a layer number (0..31), not a bit set. The object itself and every child that is active in
    // the hierarchy take it; inactive children and everything below them keep their layers.
    static void SetLayerToAll(engine::GameObject& sceneObject, int layer);
};
