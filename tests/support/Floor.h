#pragma once
// The flat ground most physical tests stand on: a static box named "Floor" whose top is at y = 0.
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"

inline engine::GameObject& MakeFloor(float size = 200) {
    auto& floor = engine::GameObject::Create("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize({size, 1, size});
    return floor;
}
