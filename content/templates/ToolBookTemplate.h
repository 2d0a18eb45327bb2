#pragma once
// The tool book template ("ToolBook"): a kit item of the player's inventory carrying the ToolBook, its
// use and stop-use bound to the book's Use and StopUse, its rays passing the layers the book ignores.
namespace content {

void RegisterToolBookTemplate();

} // namespace content
