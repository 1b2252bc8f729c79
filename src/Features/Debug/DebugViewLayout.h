#pragma once

class DebugView;
class Node;

/// The developer panel: the level to jump to, the level buttons, adverts, boosters and coins, and the remote
/// values' panel.
DebugView& BuildDebugViewLayout(Node& root);
/// Makes "Debug" a view template.
void RegisterDebugView();
