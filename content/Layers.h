#pragma once
// Every layer and tag the game uses, in one place: which objects sit on which layer, what the tool book's
// rays pass through, and which layers never touch (the collision matrix).
namespace content {

namespace Layers {
constexpr int Default = 0;   // spawned objects and map props
constexpr int Character = 8; // the player, bots and zombies
constexpr int Preview = 9;   // the tool book's ghosts; they have no colliders, and the book's rays ignore it
// Where the tool book puts the object it drags, with its hinged partner, so its look ray passes through
// it and the object never pushes the player around.
constexpr int MovingObject = 18;

constexpr int Mask(int layer) {
    return 1 << layer;
}
// The layers the tool book's look ray ignores: the player, ghosts and the dragged object.
constexpr int ToolBookIgnoreMask = Mask(Character) | Mask(Preview) | Mask(MovingObject);

// The collision matrix: a dragged object passes through characters; ghosts touch nothing.
void SetupCollisionMatrix();
} // namespace Layers

namespace Tags {
constexpr const char* Player = "Player";
constexpr const char* MainCamera = "MainCamera";
// The turret's teams (its targets Red 0, Blue 1, Zombie 2, Player 3), carried by bots and zombies.
constexpr const char* Red = "Red";
constexpr const char* Blue = "Blue";
constexpr const char* Zombie = "Zombie";
} // namespace Tags

} // namespace content
