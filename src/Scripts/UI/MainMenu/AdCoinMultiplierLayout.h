#pragma once

class AdCoinMultiplierView;
class Node;

/// Builds the advert coin multiplier popup over `root`: the coins, the row of multipliers with its arrow and the
/// two claim buttons while the reward can be had; a clock, the time left and a back button while it waits.
AdCoinMultiplierView& BuildAdCoinMultiplierLayout(Node& root);

/// Registers its template as "AdCoinMultiplier"; no view id opens it.
void RegisterAdCoinMultiplierView();
