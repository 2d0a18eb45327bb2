#include "kit/vehicles/Car.h"

#include "kit/character/CharacterController.h"

namespace kit {

bool Car::CanEnter(const CharacterController&) const {
    return false;
}
bool Car::Enter(CharacterController&) {
    return false;
}
bool Car::Leave() {
    return false;
}
void Car::Awake() {}
void Car::FixedUpdate() {}
void Car::LateUpdate() {}
void Car::OnDisable() {}

} // namespace kit
