/*
 * Keeps one listener per owner and calls them from a snapshot, so listeners may add or remove
 * others during a raise.
 */
#include "Platform/Input/Finger.h"

#include <algorithm>

void FingerEvent::Add(const Tracked& owner, Listener listener) {
    // Replacing a listener also moves its owner to the end of the calling order.
    Remove(owner);
    _entries.push_back(std::make_shared<Entry>(Entry{&owner, owner.Token(), std::move(listener)}));
}

void FingerEvent::Remove(const Tracked& owner) {
    for (auto& entry : _entries)
        if (entry->owner == &owner) entry->removed = true;
    std::erase_if(_entries, [](const auto& entry) { return entry->removed || entry->life.expired(); });
}

void FingerEvent::Raise(const Finger& finger) {
    std::erase_if(_entries, [](const auto& entry) { return entry->life.expired(); });
    const auto snapshot = _entries;  // listeners added by a listener hear the next raise
    for (const auto& entry : snapshot)
        if (!entry->removed && !entry->life.expired()) entry->listener(finger);
}

int FingerEvent::Count() const {
    return int(std::count_if(_entries.begin(), _entries.end(),
                             [](const auto& entry) { return !entry->removed && !entry->life.expired(); }));
}
