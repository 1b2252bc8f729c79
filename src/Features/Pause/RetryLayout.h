#pragma once

class Node;
class RetryView;

/// The retry popup: what a retry costs (a heart, or nothing with infinite lives), the streak warning, and the button.
RetryView& BuildRetryLayout(Node& root);
/// Makes the popup loadable by its view's name.
void RegisterRetryView();
