#pragma once

/// Coins that one claim hands out, credited to the player as they arrive: in a number of whole pieces (one per coin
/// that flies), or all at once.
///
/// The pieces are whole coins and add up to the total exactly: 100 in 3 pieces is 34, 33 and 33. Nothing is ever
/// credited past the total, so a grant credits its coins once, however its pieces end: landing, cut short by a
/// second claim on the same coins, or settled when the flight is torn down.
class CoinGrant {
public:
    /// A grant of `total` coins in `pieces` pieces (at least one); a total of 0 or less grants nothing.
    CoinGrant(int total, int pieces);

    int Total() const { return _total; }
    int Credited() const { return _credited; }
    bool IsSettled() const { return _credited == _total; }

    /// Credits the next piece and answers how many coins it held; 0 once everything is credited.
    int CreditPiece();
    /// Credits everything not credited yet and answers how many coins that was.
    int Settle();

    /// The one place where claimed coins reach the player: raises the reward widget's coin event, which the
    /// scene's resources manager banks (with none, adds them to the saved resources and announces the new balance
    /// to the coin counters first).
    static void Credit(int coins);

private:
    int CreditUpTo(int amount);

    int _total;
    int _pieces;
    int _piecesCredited = 0;
    int _credited = 0;
};
