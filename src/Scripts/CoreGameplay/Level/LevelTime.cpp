#include "Scripts/CoreGameplay/Level/LevelTime.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

#include "Kit/Events/LevelEvents.h"
#include "Kit/RemoteConfig/RemoteConfig.h"

void LevelTime::OnEnable() { EventManager::OnGetLevelTime += {this, &LevelTime::ReturnTime}; }

void LevelTime::OnDisable() { EventManager::OnGetLevelTime -= {this, &LevelTime::ReturnTime}; }

int LevelTime::ReturnTime() {
    const int remote = RemoteConfig::GetLevelTime(GetLevelNumber(node().Name()));
    return remote > 0 ? remote : totalSeconds;
}

int LevelTime::GetLevelNumber(std::string_view levelString) {
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::find_if(levelString.begin(), levelString.end(), isDigit);
    const auto last = std::find_if_not(first, levelString.end(), isDigit);
    if (first == last) return 0;
    // A run too long for an int cannot name a level; it reads as none rather than as a wrapped number.
    int number = 0;
    const auto [end, error] = std::from_chars(&*first, &*first + (last - first), number);
    return error == std::errc() ? number : 0;
}
