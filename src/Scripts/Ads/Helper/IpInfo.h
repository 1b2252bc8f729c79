#pragma once

#include <string>

#include "Platform/Core/Fields.h"

/// What an address look-up answers about the player's connection: the country only.
struct IpInfo {
    std::string country;
    NAMED_FIELDS(IpInfo, country)
};
