#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Scene/Node.h"

/// Fills a freshly made node with children and components: what an editor's saved object would be.
using Template = std::function<void(Node& root)>;

/// A loaded scene: a name and its root nodes.
class Scene : public Tracked {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    ~Scene() override;

    const std::string& Name() const { return _name; }
    /// A new root node. Inside a scene's or template's builder its components wake when the builder is done.
    Node& Create(std::string name);
    std::span<const std::unique_ptr<Node>> Roots() const { return _roots; }
    bool IsLoaded() const { return _loaded; }

private:
    friend class Node;
    friend class SceneManager;

    std::unique_ptr<Node> Release(Node& root);
    void Adopt(std::unique_ptr<Node> root, int index = -1);

    std::string _name;
    std::vector<std::unique_ptr<Node>> _roots;
    bool _loaded = true;
};

/// The progress of a load or unload; completion callbacks run on the main loop.
class AsyncOperation {
public:
    AsyncOperation() : _state(std::make_shared<State>()) {}
    bool IsDone() const { return _state->done; }
    float Progress() const { return _state->done ? 1.f : _state->progress; }
    /// Runs `callback` when the operation is done (at once when it already is).
    void OnCompleted(std::function<void()> callback) const;

    // Engine side.
    void SetProgress(float progress) const { _state->progress = progress; }
    void Complete() const;

private:
    struct State {
        bool done = false;
        float progress = 0;
        std::vector<std::function<void()>> completed;
    };
    std::shared_ptr<State> _state;
};

enum class LoadMode { Single, Additive };

/// Scenes by name, the active scene, the nodes that survive loads, and every component's steps each frame.
class SceneManager {
public:
    /// Makes a scene loadable by name.
    static void Register(std::string name, std::function<void(Scene&)> builder);
    static bool IsRegistered(std::string_view name);

    /// Loads at the start of the next frame. A single load unloads every other scene and becomes active; an
    /// additive one leaves the active scene as it is. Unknown names log an error and complete with nothing loaded.
    static AsyncOperation Load(std::string name, LoadMode mode = LoadMode::Single);
    /// Unloads at the start of the next frame, destroying every node of the scene.
    static AsyncOperation Unload(std::string_view name);
    /// Tells `owner` of every scene that has just been built and woken, and how it was loaded, before the load's
    /// completion callbacks run; until the owner is destroyed or its listeners are removed.
    static void AddSceneLoadedListener(const Tracked& owner, std::function<void(Scene&, LoadMode)> listener);
    static void RemoveSceneLoadedListeners(const Tracked& owner);

    static Scene* Active();
    static bool SetActive(Scene& scene);
    /// The loaded scenes in load order; the one that holds surviving nodes is not among them.
    static int Count();
    static Scene& At(int index);
    static Scene* ByName(std::string_view name);
    /// Keeps a root node (and all below it) alive across scene loads.
    static void Survive(Node& root);

    /// A new node in the active scene (or in the surviving set when no scene is loaded yet).
    static Node& CreateNode(std::string name);
    /// Builds a template as a new node under `parent`, or at the root of the active scene; its components wake when
    /// the template is finished (only those of active nodes: the rest wake when they are first activated).
    static Node& Instantiate(const Template& build, Node* parent = nullptr, std::string name = "Object");

    // Frame steps, in the order the engine calls them.
    static void ApplyPendingSceneChanges();
    static void StartAndUpdate();
    static void LateUpdate();
    static void FlushDestroyed();
    static void BroadcastPause(bool paused);
    static void BroadcastQuit();
    static void BroadcastLowMemory();
    /// Unloads everything, surviving nodes too; for shutdown and between tests.
    static void Clear();

    /// How many nodes are alive in all scenes.
    static int NodeCount();

private:
    friend class Node;
    friend class Component;
    friend void Destroy(Node&);
    friend void Destroy(Component&);

    static Scene& Survivors();
    static void Wake(Component& c);
    static void EnableIfReady(Component& c);
    static void Disable(Component& c);
    static void DestroyNow(Node& node);
    static void BeginBuild();
    static void EndBuild();
    static void UnloadNow(Scene& scene);
};
