#pragma once

class Node;
class SettingsView;

/// The settings popup: the music, sound and vibration switches, the language button with its list, and the way to
/// rate the game.
SettingsView& BuildSettingsLayout(Node& root);
/// Makes the popup loadable by its view's name.
void RegisterSettingsView();
