#pragma once
// The plain Dynamic construction objects: cubes, planks, balls, the crate ("Crate", item 15), the ramp, a
// log and a cone.
namespace content {

void RegisterBlockTemplates();

} // namespace content
