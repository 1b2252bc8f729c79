#pragma once

/// A request to animate the cash counter: the amount, and an offset that the counter's animation applies.
struct AnimateCashModel {
    double Cash = 0;
    float Offset = 0;

    AnimateCashModel() = default;
    AnimateCashModel(double cash, float offset) : Cash(cash), Offset(offset) {}
};
