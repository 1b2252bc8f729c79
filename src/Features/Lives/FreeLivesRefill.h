#pragma once

/// The free-life refill that a lives countdown runs when it has run out: one life for every whole delay since the
/// countdown's start, up to the refill's cap, and a new countdown from now. The part of the time beyond the whole
/// delays is dropped, and a second step right after the first adds nothing.
class FreeLivesRefill {
public:
    /// How many lives `lives` gains now: floor(elapsed / delay), at most MaxLives - lives, never below 0.
    static int LivesDue(int lives);
    /// LivesDue, then restarts the countdown from now; the caller adds the lives and saves them.
    static int Step(int lives);
};
