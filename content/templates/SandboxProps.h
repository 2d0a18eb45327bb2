#pragma once
// What the sandbox map puts around the player besides the catalogue's objects: burning firework props
// near the start, and further ahead a crate and a zombie that waits there until the player comes close.
namespace content {

void PlaceSandboxProps();

} // namespace content
