#pragma once

class Node;
class SpinWheelView;

/// The spin wheel popup: the wheel with its coloured pieces, each with its reward's picture, name and amount, a
/// pointer at the top, and the free and the advert spin under it.
SpinWheelView& BuildSpinWheelLayout(Node& root);

/// Makes the popup loadable by its view's name.
void RegisterSpinWheelView();
