#pragma once
// Procedural visuals: a child object drawing one primitive mesh in one colour.
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"

#include <string>

namespace content {

engine::GameObject& AddShape(engine::GameObject& parent, const std::string& name, engine::PrimitiveType shape,
                             engine::Color color, engine::Vector3 localPosition, engine::Vector3 scale);

// A static box with a collider and a visual of the same size, placed in world space.
engine::GameObject& StaticBox(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                              engine::Color color);

} // namespace content
