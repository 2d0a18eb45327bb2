#pragma once
// The drivable car template ("Car"): the kit's car on a rigid body with a procedural body and wheels.
namespace content {

void RegisterVehicleTemplates();

} // namespace content
