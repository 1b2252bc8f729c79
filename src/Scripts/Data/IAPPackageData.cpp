/*
 * Builds a package's price text, with the dollar sign last.
 */
#include "Scripts/Data/IAPPackageData.h"

#include <fmt/core.h>

#include "Kit/Utility/InvariantText.h"

std::string IAPPackageData::OfflinePriceText() const { return fmt::format("{}$", InvariantText::FromFloat(price)); }
