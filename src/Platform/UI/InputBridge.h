#pragma once

/// Hands each frame's touches to the interface first, and marks those that landed on it, so the game's own finger
/// handling can ask whether a finger is over the interface. Call once after Input::Install and UI::Install.
void ConnectInputToInterface();
