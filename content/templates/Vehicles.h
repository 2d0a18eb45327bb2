#pragma once
// The Vehicle construction objects on the kit's car: "Car" (parked on the sandbox maps too), "Truck" (big
// and slow) and "Cart" (small and open).
namespace content {

void RegisterVehicleTemplates();

} // namespace content
