#pragma once

class AdBreakView;
class Node;

/// The ad break popup: a coin picture over the gift's amount and a line of text, no button.
AdBreakView& BuildAdBreakLayout(Node& root);
/// Makes the popup loadable by its view's name.
void RegisterAdBreakView();
