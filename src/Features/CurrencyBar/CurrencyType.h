#pragma once

#include "Kit/Currency/Currency.h"
#include "Platform/Core/Handle.h"
#include "Platform/Scene/Node.h"

/// One entry of the currency bar: the currency it shows, its node, and whether it was shown before the bar hid it.
struct CurrencyType {
    Currency currency = Currency::Coins;
    Handle<Node> uiObj;
    bool lastState = true;
};
