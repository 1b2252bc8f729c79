#pragma once

class Node;
class CurrencyAnimator;

/// Builds the currency bar under `root`: a canvas over the views with the lives pill (the heart with the count or
/// the infinite badge, the countdown, the add-lives button), the coins pill and the shop button along the top, the
/// layer the rewards fly in, its input blocker, and the bar's component with every reference filled in.
CurrencyAnimator& BuildCurrencyBarLayout(Node& root);

/// Makes the bar in the active scene, as a template, so that it wakes once its references are filled in.
CurrencyAnimator& CreateCurrencyBar();
