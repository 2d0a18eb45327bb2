#pragma once
// The Static construction objects: walls, a floor, stairs, a platform and a pillar. They stay where they are
// put (kinematic bodies) and can be deleted but never dragged.
namespace content {

void RegisterBuildingTemplates();

} // namespace content
