#pragma once

#include "Kit/CashCounter/AnimateCashModel.h"
#include "Kit/Currency/Currency.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tween/TweenHandle.h"
#include "Platform/UI/Text.h"

/// A second kit coin counter that only shows: it counts along with an animate-cash request but never credits the
/// store. Its answer to the request says whether the credit is taken over, which is so only while a crediting
/// cash counter (CashView) is open; otherwise the raiser credits the store itself, and nothing is lost.
class CashUpdateView : public Component {
public:
    /// The coin text.
    Handle<Text> Cash;

    /// Counts the text up by the model's cash, with the cash counter's delay and pace; credits nothing.
    bool HandleAnimateCash(AnimateCashModel model);
    /// Shows the kit coins again when they changed.
    void HandleUpdateCurrency(Currency currency);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowAmount();

    TweenHandle _animation;
};
