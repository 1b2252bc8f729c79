#pragma once

class Node;
class ReviveView;

/// The revive popup: the cause's picture and line over the two ways to continue and a carousel of offers; and the
/// fail panel, with the warning of what giving up costs. Holding a finger on the dimmed board fades it all away.
ReviveView& BuildReviveLayout(Node& root);
/// Makes the popup loadable by its view's name.
void RegisterReviveView();
