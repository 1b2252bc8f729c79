#pragma once

#include <vector>

#include "Platform/Core/Fields.h"
#include "Scripts/Data/IAPPackageData.h"

/// The catalogue of the older shop's packages.
class IAPDataContainer {
public:
    std::vector<IAPPackageData> productsData;

    const std::vector<IAPPackageData>& ProductsData() const { return productsData; }

    NAMED_FIELDS(IAPDataContainer, productsData)
};
