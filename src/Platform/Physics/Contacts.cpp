// Contact and trigger callbacks: the pairs of colliders that touch now, compared with those of the last step.

#include <algorithm>
#include <iterator>

#include "Platform/Core/Log.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/PhysicsWorld.h"

using physics_internal::GetWorld;
using physics_internal::StateOf;
using physics_internal::TouchingPair;

namespace {

bool Moving(const Rigidbody* body) { return body && (!body->isKinematic || body->IsDragged()); }

// Triggers report whatever they touch; solid colliders only when one of them moves by physics.
bool Reported(const Collider& a, const Collider& b) {
    if (&a.node() == &b.node()) return false;
    const Rigidbody* bodyA = a.AttachedBody();
    const Rigidbody* bodyB = b.AttachedBody();
    if (bodyA && bodyA == bodyB) return false;
    if (!Physics::LayersCollide(a.Layer(), b.Layer())) return false;
    return a.isTrigger || b.isTrigger || Moving(bodyA) || Moving(bodyB);
}

using PairKey = std::pair<uint64_t, uint64_t>;

struct Found {
    PairKey key;
    Collider* a;
    Collider* b;
    bool trigger;
    std::vector<ContactPoint> contacts;
    const std::vector<ContactPoint>* kept;  // in place of contacts, as the search kept them
    bool flipped;                           // kept's normals point the other way
};

// Fills a pair's list, reusing its storage, from what the search found.
void FillContacts(std::vector<ContactPoint>& into, Found& found) {
    if (!found.kept) {
        into = std::move(found.contacts);
        return;
    }
    into.assign(found.kept->begin(), found.kept->end());
    if (found.flipped)
        for (auto& contact : into) contact.normal = -contact.normal;
}

// The pairs touching now, sorted by their colliders' ids, the one made first as `a`.
std::vector<Found> TouchingNow() {
    auto touches = physics_internal::FindTouches(Reported);
    std::vector<Found> now;
    now.reserve(touches.size());
    for (auto& touch : touches) {
        Collider* a = touch.a;
        Collider* b = touch.b;
        const bool flipped = StateOf(*a).id > StateOf(*b).id;
        if (flipped) {
            std::swap(a, b);
            for (auto& contact : touch.contacts) contact.normal = -contact.normal;
        }
        now.push_back({{StateOf(*a).id, StateOf(*b).id},
                       a,
                       b,
                       a->isTrigger || b->isTrigger,
                       std::move(touch.contacts),
                       touch.kept,
                       flipped});
    }
    std::stable_sort(now.begin(), now.end(), [](const Found& x, const Found& y) { return x.key < y.key; });
    return now;
}

Vec3 VelocityOf(const Collider& collider) {
    const Rigidbody* body = collider.AttachedBody();
    return body ? body->velocity : Vec3(0);
}

}  // namespace

namespace physics_internal {
void ForgetPairs(uint64_t colliderId) {
    std::erase_if(GetWorld().pairs,
                  [&](auto& entry) { return entry.first.first == colliderId || entry.first.second == colliderId; });
}
}  // namespace physics_internal

void Physics::ReportContacts() {
    auto& world = GetWorld();
    auto now = TouchingNow();
    // Both lists are sorted by key, so one walk through them finds what came and what went. A pair that turned from
    // trigger to solid or back leaves as the one and comes in as the other. Exits are told before entries.
    std::vector<std::pair<bool, TouchingPair>> events, entries;
    std::vector<std::pair<PairKey, TouchingPair>> pairs;
    pairs.reserve(now.size());
    auto last = world.pairs.begin();
    const auto leave = [&events](const TouchingPair& pair) {
        events.push_back({false, {pair.a, pair.b, pair.trigger, {}}});
    };
    for (size_t i = 0; i < now.size(); ++i) {
        Found& found = now[i];
        if (i + 1 < now.size() && now[i + 1].key == found.key) continue;  // of a pair found twice, the last counts
        for (; last != world.pairs.end() && last->first < found.key; ++last) leave(last->second);
        TouchingPair pair{nullptr, nullptr, found.trigger, {}};
        bool entering = true;
        if (last != world.pairs.end() && last->first == found.key) {
            TouchingPair& before = last->second;
            if (before.trigger != found.trigger)
                leave(before);
            else
                entering = false;
            // Handles kept from the last step save making two weak references a pair every step.
            if (before.a == found.a && before.b == found.b) {
                pair.a = std::move(before.a);
                pair.b = std::move(before.b);
            }
            pair.contacts = std::move(before.contacts);
            ++last;
        }
        if (!pair.a || !pair.b) {
            pair.a = found.a;
            pair.b = found.b;
        }
        FillContacts(pair.contacts, found);
        if (entering) entries.push_back({true, pair});
        pairs.push_back({found.key, std::move(pair)});
    }
    for (; last != world.pairs.end(); ++last) leave(last->second);
    world.pairs = std::move(pairs);
    std::move(entries.begin(), entries.end(), std::back_inserter(events));
    // Callbacks may destroy, disable or move anything; every event checks that its colliders are still there.
    for (auto& [enter, pair] : events) Announce(enter, pair);
}

void Physics::Announce(bool enter, const TouchingPair& pair) {
    if (!pair.a || !pair.b) return;
    Collider& a = *pair.a;
    Collider& b = *pair.b;
    if (pair.trigger) {
        Tell(a, b, enter, nullptr);
        if (pair.a && pair.b) Tell(b, a, enter, nullptr);
        return;
    }
    const Vec3 relative = VelocityOf(a) - VelocityOf(b);
    Collision forA{&b, b.AttachedBody(), pair.contacts, relative};
    Tell(a, b, enter, &forA);
    if (!pair.a || !pair.b) return;
    Collision forB{&a, a.AttachedBody(), pair.contacts, -relative};
    for (auto& contact : forB.contacts) contact.normal = -contact.normal;
    Tell(b, a, enter, &forB);
}

void Physics::Tell(Collider& self, Collider& other, bool enter, const Collision* collision) {
    // Components hear it whether enabled or not, so that one can switch itself on in answer; those of a node that
    // is going hear nothing more.
    std::vector<Handle<Component>> listeners;
    const auto gather = [&listeners](const Node& node) {
        if (node.IsDestroying()) return;
        for (auto& component : node.Components())
            if (!component->IsDestroying() && component->_stage != Component::Stage::Built)
                listeners.emplace_back(component.get());
    };
    gather(self.node());
    if (const Rigidbody* body = self.AttachedBody(); body && &body->node() != &self.node()) gather(body->node());
    const Handle<Collider> otherHandle(other);
    const char* name =
        collision ? (enter ? "OnCollisionEnter" : "OnCollisionExit") : (enter ? "OnTriggerEnter" : "OnTriggerExit");
    for (auto& listener : listeners) {
        Component* component = listener.Get();
        if (!component || !otherHandle) continue;
        Log::Guard(name, [&] {
            if (collision)
                enter ? component->OnCollisionEnter(*collision) : component->OnCollisionExit(*collision);
            else
                enter ? component->OnTriggerEnter(other) : component->OnTriggerExit(other);
        });
    }
}
