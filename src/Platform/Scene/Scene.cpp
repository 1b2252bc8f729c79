/*
 * Carries components through their life: created, enabled, started, updated, disabled, destroyed.
 * One World holds the loaded scenes, the queues and the list of updating components. Load, Unload
 * and Destroy only queue their work; ApplyPendingSceneChanges and FlushDestroyed carry it out.
 * EnableIfReady feeds the start queue and the update list, which StartAndUpdate and LateUpdate
 * then go through. Component callbacks go through Run, so one that throws does not stop the
 * others.
 */
#include "Platform/Scene/Scene.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/SceneInternal.h"

namespace scene_internal {
World& GetWorld() {
    static World world;
    return world;
}
}  // namespace scene_internal

using scene_internal::GetWorld;

namespace {
// Runs one step of a component; a failure is logged and counted, and the frame goes on.
template <class Step>
void Run(Component& c, const char* stage, Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        Log::CountFailure(fmt::format("{} of a component on \"{}\"", stage, c.node().Name()), e.what());
    } catch (...) {
        Log::CountFailure(fmt::format("{} of a component on \"{}\"", stage, c.node().Name()), "unknown exception");
    }
}

// Parents come before their children. The size is read anew at each turn, so a visit may add
// children, and those are visited too.
template <class Visit>
void ForEachNode(Node& node, const Visit& visit) {
    visit(node);
    for (size_t i = 0; i < node.Children().size(); ++i) ForEachNode(*node.Children()[i], visit);
}
}  // namespace

// Scene -------------------------------------------------------------------------------------------------------------

Scene::~Scene() { ExpireHandles(); }

Node& Scene::Create(std::string name) {
    _roots.push_back(std::unique_ptr<Node>(new Node(*this, nullptr, std::move(name))));
    return *_roots.back();
}

// `root` must be a root of this scene, as the search result is used unchecked. The pointer is
// moved out before the erase, which would otherwise free the node.
std::unique_ptr<Node> Scene::Release(Node& root) {
    auto it = std::find_if(_roots.begin(), _roots.end(), [&](auto& r) { return r.get() == &root; });
    auto owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

void Scene::Adopt(std::unique_ptr<Node> root, int index) {
    root->MoveToScene(*this);
    // A negative index or one past the end appends: with three roots, 1 makes it the second and -1
    // the last.
    if (index < 0 || index > int(_roots.size()))
        _roots.push_back(std::move(root));
    else
        _roots.insert(_roots.begin() + index, std::move(root));
}

// AsyncOperation ----------------------------------------------------------------------------------------------------

void AsyncOperation::OnCompleted(std::function<void()> callback) const {
    if (_state->done)
        Log::Guard("a completion callback", callback);
    else
        _state->completed.push_back(std::move(callback));
}

void AsyncOperation::Complete() const {
    if (_state->done) return;
    // Set before the callbacks run: a callback that registers another one gets it run at once, and
    // a second Complete does nothing.
    _state->done = true;
    _state->progress = 1;
    auto callbacks = std::move(_state->completed);
    for (auto& callback : callbacks) Log::Guard("a completion callback", callback);
}

// Life cycle --------------------------------------------------------------------------------------------------------

void SceneManager::Wake(Component& c) {
    if (c._stage != Component::Stage::Built) return;
    // The stage moves on first, so OnCreate runs at most once even if it throws or leads back
    // here.
    c._stage = Component::Stage::Created;
    Run(c, "OnCreate", [&] { c.OnCreate(); });
}

void SceneManager::EnableIfReady(Component& c) {
    if (c._destroying || !c._node->ActiveInHierarchy()) return;
    if (GetWorld().buildDepth > 0 && !c._validated) return;  // wakes when its template is finished
    Wake(c);
    // Tested again because OnCreate may have disabled or destroyed the component, deactivated its
    // node or already brought about the enable. A disabled component on an active node thus gets
    // OnCreate but not OnEnable.
    if (!c._enabled || c._enabledCalled || c._destroying || !c._node->ActiveInHierarchy()) return;
    c._enabledCalled = true;
    auto& world = GetWorld();
    // Listed before OnEnable runs, so that a Disable from inside it finds the entry to clear.
    world.updating.push_back(&c);
    if (c._stage == Component::Stage::Created) world.toStart.emplace_back(c);
    Run(c, "OnEnable", [&] { c.OnEnable(); });
}

void SceneManager::Disable(Component& c) {
    if (!c._enabledCalled) return;
    c._enabledCalled = false;
    auto& updating = GetWorld().updating;
    // The slot is cleared, not erased, to keep the update loops' indices: if A disables B in [A,
    // B, C], C is still at index 2 and gets its update. FlushDestroyed closes the gaps.
    std::replace(updating.begin(), updating.end(), &c, static_cast<Component*>(nullptr));
    Run(c, "OnDisable", [&] { c.OnDisable(); });
}

void SceneManager::BeginBuild() { ++GetWorld().buildDepth; }

void SceneManager::EndBuild() {
    auto& world = GetWorld();
    // Only the outermost build goes on: a template instantiated inside another brings the depth
    // from 2 to 1 here and leaves its components to the outer call.
    if (--world.buildDepth > 0) return;
    // The whole batch is validated before the first of it wakes. The list is moved out because
    // these callbacks may run builds of their own.
    auto built = std::move(world.built);
    world.built.clear();
    for (auto& h : built)
        if (Component* c = h.Get(); c && !c->_validated) {
            c->_validated = true;
            Run(*c, "OnValidate", [&] { c->OnValidate(); });
        }
    for (auto& h : built)
        if (Component* c = h.Get()) EnableIfReady(*c);
}

// Scenes ------------------------------------------------------------------------------------------------------------

void SceneManager::Register(std::string name, std::function<void(Scene&)> builder) {
    GetWorld().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) { return GetWorld().builders.contains(name); }

AsyncOperation SceneManager::Load(std::string name, LoadMode mode) {
    AsyncOperation operation;
    GetWorld().pending.push_back({std::move(name), mode, operation});
    return operation;
}

AsyncOperation SceneManager::Unload(std::string_view name) {
    AsyncOperation operation;
    GetWorld().pending.push_back({std::string(name), LoadMode::Additive, operation, true});
    return operation;
}

void SceneManager::AddSceneLoadedListener(const Tracked& owner, std::function<void(Scene&, LoadMode)> listener) {
    GetWorld().sceneLoaded.push_back({&owner, owner.Token(), std::move(listener)});
}

void SceneManager::RemoveSceneLoadedListeners(const Tracked& owner) {
    std::erase_if(GetWorld().sceneLoaded, [&owner](const auto& l) { return l.owner == &owner; });
}

Scene* SceneManager::Active() { return GetWorld().active; }

bool SceneManager::SetActive(Scene& scene) {
    // UnloadNow clears `_loaded` first, so a scene on its way out cannot become active from an
    // OnDestroy.
    if (!scene._loaded || &scene == GetWorld().survivors.get()) return false;
    GetWorld().active = &scene;
    return true;
}

int SceneManager::Count() { return int(GetWorld().scenes.size()); }
Scene& SceneManager::At(int index) { return *GetWorld().scenes.at(index); }

Scene* SceneManager::ByName(std::string_view name) {
    for (auto& s : GetWorld().scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

Scene& SceneManager::Survivors() {
    auto& world = GetWorld();
    // Kept out of `scenes`, so it escapes counts, lookups by name and the unloading done by a
    // Single load.
    if (!world.survivors) world.survivors = std::make_unique<Scene>("DontDestroyOnLoad");
    return *world.survivors;
}

void SceneManager::Survive(Node& node) {
    Node& root = node.Root();
    if (&root.GetScene() == &Survivors()) return;
    Survivors().Adopt(root.GetScene().Release(root));
}

Node& SceneManager::CreateNode(std::string name) {
    Scene* scene = Active();
    return (scene ? *scene : Survivors()).Create(std::move(name));
}

Node& SceneManager::Instantiate(const Template& build, Node* parent, std::string name) {
    BeginBuild();
    Node& root = parent ? parent->AddChild(std::move(name)) : CreateNode(std::move(name));
    try {
        build(root);
    } catch (...) {
        // The depth must come back down on failure too, or later components would wait for a build
        // that never ends. What the template had made stays in the tree.
        EndBuild();
        throw;
    }
    EndBuild();
    return root;
}

void SceneManager::UnloadNow(Scene& scene) {
    auto& world = GetWorld();
    scene._loaded = false;
    // Every node is told first, then freed, so a component's OnDestroy may still read its neighbours.
    while (!scene._roots.empty()) {
        Node& root = *scene._roots.back();
        DestroyNow(root);
    }
    auto it = std::find_if(world.scenes.begin(), world.scenes.end(), [&](auto& s) { return s.get() == &scene; });
    // Keeps the scene alive until the return, past the choice of a new active scene, which falls
    // to the first one left in the list.
    std::unique_ptr<Scene> owned = std::move(*it);
    world.scenes.erase(it);
    if (world.active == &scene) world.active = world.scenes.empty() ? nullptr : world.scenes.front().get();
}

void SceneManager::ApplyPendingSceneChanges() {
    auto& world = GetWorld();
    // Changes go in the order they were queued, and those queued meanwhile by callbacks are
    // handled in this same call.
    while (!world.pending.empty()) {
        auto change = std::move(world.pending.front());
        world.pending.erase(world.pending.begin());
        if (change.unload) {
            if (Scene* scene = ByName(change.name))
                UnloadNow(*scene);
            else
                Log::Warning("Cannot unload \"{}\": it is not loaded", change.name);
            change.operation.Complete();
            continue;
        }
        auto builder = world.builders.find(change.name);
        if (builder == world.builders.end()) {
            Log::Error("No scene is called \"{}\"", change.name);
            change.operation.Complete();
            continue;
        }
        // Done only once the builder is known, so a wrong name leaves the current scenes loaded.
        if (change.mode == LoadMode::Single)
            while (!world.scenes.empty()) UnloadNow(*world.scenes.back());
        world.scenes.push_back(std::make_unique<Scene>(change.name));
        Scene& scene = *world.scenes.back();
        if (change.mode == LoadMode::Single || !world.active) world.active = &scene;
        // Nodes made while the builder runs belong to the new scene, whichever scene is active.
        Scene* previous = world.active;
        world.active = &scene;
        BeginBuild();
        Log::Guard(fmt::format("building scene \"{}\"", change.name), [&] { builder->second(scene); });
        // Restored before EndBuild wakes the components: in an additive load, a CreateNode from an
        // OnCreate goes to the scene that was active before, if there was one.
        world.active = previous;
        EndBuild();
        // Over a copy: a listener may unload scenes or remove itself while it runs.
        std::erase_if(world.sceneLoaded, [](const auto& l) { return l.token.expired(); });
        const auto listeners = world.sceneLoaded;
        for (const auto& listener : listeners)
            if (!listener.token.expired() && scene.IsLoaded())
                Log::Guard("a scene-loaded listener", [&] { listener.call(scene, change.mode); });
        // By now the scene's active components have had OnCreate, but their OnStart waits for the
        // next StartAndUpdate.
        change.operation.Complete();
    }
}

// Frame -------------------------------------------------------------------------------------------------------------

void SceneManager::StartAndUpdate() {
    auto& world = GetWorld();
    // Start runs before a component's first update, also for those enabled by another's Start.
    while (!world.toStart.empty()) {
        auto batch = std::move(world.toStart);
        world.toStart.clear();
        for (auto& h : batch) {
            Component* c = h.Get();
            // A component disabled and enabled again before its start is queued twice; the stage
            // lets only the first entry start it.
            if (!c || c->_stage != Component::Stage::Created) continue;
            if (!c->IsActiveAndEnabled()) {
                if (!c->_destroying) world.toStart.emplace_back(*c);  // starts when enabled again
                continue;
            }
            c->_stage = Component::Stage::Started;
            Run(*c, "OnStart", [&] { c->OnStart(); });
        }
        // Those left waiting for their enable go back in the queue; stop when nothing new started.
        bool anyReady = false;
        for (auto& h : world.toStart)
            if (h && h->IsActiveAndEnabled()) anyReady = true;
        // A component that stays disabled is requeued on each pass, so without this test the loop
        // would not end.
        if (!anyReady) break;
    }
    // Components enabled during the loop are appended past `count` and get their first update in a
    // later call. Indices are used because that growth may move the list.
    const size_t count = world.updating.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = world.updating[i];
        if (c && c->_stage == Component::Stage::Started) Run(*c, "OnUpdate", [&] { c->OnUpdate(); });
    }
}

void SceneManager::LateUpdate() {
    auto& world = GetWorld();
    const size_t count = world.updating.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = world.updating[i];
        if (c && c->_stage == Component::Stage::Started) Run(*c, "OnLateUpdate", [&] { c->OnLateUpdate(); });
    }
}

void Destroy(Node& node) {
    if (node._destroying) return;
    // Flagged down the whole subtree at once, so none of it can be enabled while it waits for
    // FlushDestroyed.
    ForEachNode(node, [](Node& n) { n._destroying = true; });
    GetWorld().destroyedNodes.emplace_back(node);
}

void Destroy(Component& component) {
    if (component._destroying) return;
    component._destroying = true;
    component._node->_lookups.clear();
    GetWorld().destroyedComponents.emplace_back(component);
}

// Takes two passes so that each OnDisable below the node runs before the first OnDestroy and
// before these handles expire. Freeing comes last, when `owned` goes out of scope with the node
// already unlinked.
void SceneManager::DestroyNow(Node& node) {
    // Disable and destroy every component below, deepest nodes last, then free the node.
    ForEachNode(node, [](Node& n) {
        for (size_t i = 0; i < n._components.size(); ++i) {
            Component& c = *n._components[i];
            Disable(c);
        }
    });
    ForEachNode(node, [](Node& n) {
        n._destroying = true;
        for (size_t i = 0; i < n._components.size(); ++i) {
            Component& c = *n._components[i];
            c._destroying = true;
            n._lookups.clear();  // an earlier one's OnDestroy may have asked for this one
            if (c._stage != Component::Stage::Built) Run(c, "OnDestroy", [&] { c.OnDestroy(); });
            c.ExpireHandles();
        }
    });
    std::unique_ptr<Node> owned;
    if (Node* parent = node._parent) {
        auto& siblings = parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& c) { return c.get() == &node; });
        owned = std::move(*it);
        siblings.erase(it);
    } else {
        owned = node._scene->Release(node);
    }
}

void SceneManager::FlushDestroyed() {
    auto& world = GetWorld();
    // Repeats because an OnDestroy may queue more. Each batch is moved out, so new entries land in
    // a fresh list.
    while (!world.destroyedNodes.empty() || !world.destroyedComponents.empty()) {
        auto components = std::move(world.destroyedComponents);
        world.destroyedComponents.clear();
        for (auto& h : components) {
            Component* c = h.Get();
            // Already destroyed along with its node, for instance by a scene unload.
            if (!c) continue;
            Disable(*c);
            if (c->_stage != Component::Stage::Built) Run(*c, "OnDestroy", [&] { c->OnDestroy(); });
            c->ExpireHandles();
            // The erase frees the component, so its node is taken first.
            Node& node = *c->_node;
            node._lookups.clear();
            auto& list = node._components;
            list.erase(std::find_if(list.begin(), list.end(), [&](auto& owned) { return owned.get() == c; }));
        }
        auto nodes = std::move(world.destroyedNodes);
        world.destroyedNodes.clear();
        for (auto& h : nodes)
            if (Node* n = h.Get()) DestroyNow(*n);
    }
    // Shifts the entries, so this must not run inside the update loops, which go by index up to a
    // fixed count.
    std::erase(world.updating, nullptr);
}

namespace {
// Handles are gathered first, so a callback may create or destroy components: destroyed ones are
// skipped and new ones are not called this time.
template <class Call>
void ForEveryComponent(const Call& call) {
    auto& world = GetWorld();
    std::vector<Handle<Component>> all;
    auto collect = [&](Scene& scene) {
        for (auto& root : scene.Roots())
            ForEachNode(*root, [&](Node& n) {
                for (auto& c : n.Components()) all.emplace_back(c.get());
            });
    };
    for (auto& scene : world.scenes) collect(*scene);
    if (world.survivors) collect(*world.survivors);
    for (auto& h : all)
        if (Component* c = h.Get(); c && c->IsActiveAndEnabled()) call(*c);
}
}  // namespace

void SceneManager::BroadcastPause(bool paused) {
    ForEveryComponent([&](Component& c) { Run(c, "OnPause", [&] { c.OnPause(paused); }); });
}
void SceneManager::BroadcastQuit() {
    ForEveryComponent([&](Component& c) { Run(c, "OnQuit", [&] { c.OnQuit(); }); });
}
void SceneManager::BroadcastLowMemory() {
    ForEveryComponent([&](Component& c) { Run(c, "OnLowMemory", [&] { c.OnLowMemory(); }); });
}

void SceneManager::Clear() {
    auto& world = GetWorld();
    // Registered builders stay, so scenes can be loaded again afterwards.
    world.pending.clear();
    world.sceneLoaded.clear();
    while (!world.scenes.empty()) UnloadNow(*world.scenes.back());
    if (world.survivors) {
        while (!world.survivors->_roots.empty()) DestroyNow(*world.survivors->_roots.back());
    }
    FlushDestroyed();
    world.toStart.clear();
    world.updating.clear();
    world.active = nullptr;
}

int SceneManager::NodeCount() { return GetWorld().nodeCount; }

void Destroy(Node& node, float seconds) {
    Handle<Node> target(node);
    // Tied to the node itself, so an earlier destruction drops the countdown. It runs in scaled
    // time and goes on while the node is inactive, since the node is no component.
    Routines::After(node, seconds, [target] {
        if (Node* n = target.Get()) Destroy(*n);
    });
}
