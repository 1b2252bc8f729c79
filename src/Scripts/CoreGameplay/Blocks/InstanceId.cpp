#include "Scripts/CoreGameplay/Blocks/InstanceId.h"

#include <map>
#include <memory>

namespace {
// Keyed by the object's life token rather than its address, so an object made where a destroyed one stood gets a
// number of its own.
struct Ids {
    std::map<std::weak_ptr<void>, int, std::owner_less<std::weak_ptr<void>>> byLife;
    int next = 1;
};
}  // namespace

int InstanceId(const Tracked& object) {
    static Ids ids;
    const auto life = object.Token();
    if (const auto found = ids.byLife.find(life); found != ids.byLife.end()) return found->second;
    if (ids.byLife.size() >= 4096) std::erase_if(ids.byLife, [](const auto& entry) { return entry.first.expired(); });
    return ids.byLife[life] = ids.next++;
}
