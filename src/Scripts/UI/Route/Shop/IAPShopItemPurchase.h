#pragma once

#include "Platform/Core/Handle.h"

class IAPPackageData;

/// Opens the store's purchase of an older shop's package for a row; the store's confirmation grants the package.
/// False while another purchase is open.
bool BuyIAPPackage(const Tracked& row, const IAPPackageData& package);
