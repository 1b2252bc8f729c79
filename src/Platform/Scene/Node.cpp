/*
 * Implements layer names, the node tree, activation and transforms. A parent owns its children and
 * a scene its roots, so moving a node means passing its unique_ptr from one list to another. A
 * node's active state is its own switch combined with its parent's state; a change is pushed down
 * the tree and reaches components through SceneManager. For poses, a change marks the subtree
 * dirty, and a world matrix is rebuilt from the parents' when next read.
 */
#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>
#include <string>

#include "Platform/Core/Log.h"
#include "Platform/Scene/SceneInternal.h"

using scene_internal::GetWorld;

namespace Layers {
namespace {
std::array<std::string, kCount>& Names() {
    static std::array<std::string, kCount> names = [] {
        std::array<std::string, kCount> n;
        n[kDefault] = "Default";
        n[1] = "TransparentFX";
        n[kIgnoreRaycast] = "Ignore Raycast";
        n[4] = "Water";
        n[kUI] = "UI";
        n[kTile] = "Tile";
        return n;
    }();
    return names;
}
}  // namespace

int ByName(std::string_view name) {
    auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

// Asking again for a known name returns its number. New names take the first unnamed slot from 8
// up, leaving the unnamed ones below alone; when none is left it logs an error and gives kDefault.
int Define(std::string_view name) {
    if (int existing = ByName(name); existing >= 0) return existing;
    auto& names = Names();
    for (int i = 8; i < kCount; ++i)
        if (names[i].empty()) {
            names[i] = std::string(name);
            return i;
        }
    Log::Error("No free layer for \"{}\"", name);
    return kDefault;
}

std::string_view Name(int layer) { return layer >= 0 && layer < kCount ? std::string_view(Names()[layer]) : ""; }
}  // namespace Layers

Node::Node(Scene& scene, Node* parent, std::string name) : _name(std::move(name)), _scene(&scene), _parent(parent) {
    _activeInHierarchy = !parent || parent->_activeInHierarchy;
    ++GetWorld().nodeCount;
}

Node::~Node() {
    ExpireHandles();
    --GetWorld().nodeCount;
}

Node& Node::AddChild(std::string name) {
    _children.push_back(std::unique_ptr<Node>(new Node(*_scene, this, std::move(name))));
    return *_children.back();
}

void Node::MoveToScene(Scene& scene) {
    _scene = &scene;
    for (auto& child : _children) child->MoveToScene(scene);
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
    if (parent == _parent) return;
    for (Node* p = parent; p; p = p->_parent)
        if (p == this) {
            Log::Error("\"{}\" cannot become a child of its own descendant", _name);
            return;
        }
    // Read before the links change, as the world pose is computed through the old parent.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();

    std::unique_ptr<Node> self;
    if (_parent) {
        auto& siblings = _parent->_children;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
        self = std::move(*it);
        siblings.erase(it);
    } else {
        self = _scene->Release(*this);
    }
    _parent = parent;
    if (parent) {
        MoveToScene(*parent->_scene);
        parent->_children.push_back(std::move(self));
    } else {
        _scene->Adopt(std::move(self));
    }
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 parentScale = parent ? parent->LossyScale() : Vec3(1);
        // Dividing by the size and multiplying by the sign keeps mirroring: world scale 4 under a
        // parent at -2 gives local -2. A parent axis of 0 gives 0 rather than a division by zero.
        SetLocalScale(scale / glm::max(glm::abs(parentScale), Vec3(Math::kEpsilon)) * glm::sign(parentScale));
    }
    // Needed even without keepWorldPose: the local values are then the same, but the parent they
    // are relative to is not.
    InvalidatePose();
    UpdateActiveInHierarchy();
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent ? _parent->_children : _scene->_roots;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return int(i);
    return -1;
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = _parent ? _parent->_children : _scene->_roots;
    const int from = SiblingIndex();
    // `index` is the position after the move: in A B C D, moving A to 2 gives B C A D. Larger
    // values clamp to the end, which SetAsLastSibling relies on.
    index = std::clamp(index, 0, int(siblings.size()) - 1);
    if (from < 0 || from == index) return;
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(self));
}

// Takes one name per turn: "Panel/Title" looks for Panel, then for Title below it. The first child
// with a matching name is followed, without going back to try a namesake, and an empty path gives
// this node.
Node* Node::Find(std::string_view path) const {
    const Node* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (auto& child : current->_children)
            if (child->_name == part) {
                next = child.get();
                break;
            }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(current);
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* p = this; p; p = p->_parent)
        if (p == &ancestor) return true;
    return false;
}

Node& Node::Root() {
    Node* n = this;
    while (n->_parent) n = n->_parent;
    return *n;
}

void Node::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    UpdateActiveInHierarchy();
}

void Node::SetLayerRecursively(int layer) {
    _layer = layer;
    for (auto& child : _children) child->SetLayerRecursively(layer);
}

void Node::UpdateActiveInHierarchy() {
    const bool now = _activeSelf && (!_parent || _parent->_activeInHierarchy);
    if (now == _activeInHierarchy) return;
    _activeInHierarchy = now;
    // Components of this node first, then the children, as the hierarchy reads.
    for (size_t i = 0; i < _components.size(); ++i) {
        // Reached by index rather than iterator, because a callback may add components and make
        // the vector reallocate; the component itself stays put behind its unique_ptr.
        Component& c = *_components[i];
        if (c._destroying) continue;
        if (now)
            SceneManager::EnableIfReady(c);
        else
            SceneManager::Disable(c);
        if (now != _activeInHierarchy) return;  // a callback changed the state again; it has done the rest
    }
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateActiveInHierarchy();
}

void Node::Attach(std::unique_ptr<Component> owned) {
    Component& c = *owned;
    c._node = this;
    _components.push_back(std::move(owned));
    // A remembered "not found" for this type would otherwise hide the new component from Get.
    _lookups.clear();
    auto& world = GetWorld();
    // While a template is being built the component is only noted down, so OnValidate does not run
    // here before the builder has filled its fields.
    if (world.buildDepth > 0) {
        world.built.emplace_back(c);
        return;
    }
    c.OnValidate();
    c._validated = true;
    if (_activeInHierarchy) SceneManager::EnableIfReady(c);
}

// Transform ---------------------------------------------------------------------------------------------------------

void Node::InvalidatePose() {
    // There is no early exit for a node that is already dirty: the version has to change on every
    // call, for those who compare it.
    _poseDirty = true;
    ++_poseVersion;
    for (auto& child : _children) child->InvalidatePose();
}

void Node::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    InvalidatePose();
}

void Node::SetLocalRotation(Quat rotation) {
    _localRotation = glm::normalize(rotation);
    InvalidatePose();
}

void Node::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    InvalidatePose();
}

const Mat4& Node::LocalToWorld() const {
    if (_poseDirty) {
        // Scale applies to a point first, then rotation, then translation, and last the parent's
        // matrix, itself rebuilt if dirty.
        Mat4 local = glm::translate(Mat4(1), _localPosition) * glm::mat4_cast(_localRotation);
        local = glm::scale(local, _localScale);
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _poseDirty = false;
    }
    return _localToWorld;
}

unsigned Node::PoseVersion() const { return _poseVersion; }

Vec3 Node::Position() const { return Vec3(LocalToWorld()[3]); }

Quat Node::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

Vec3 Node::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    // World rotation is parent * local, so the parent's is taken out: 120 degrees about y under a
    // parent at 90 leaves 30.
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Node::RotateAround(Vec3 worldAxis, float degrees) {
    // Multiplying on the left turns about the world axis; on the right it would turn about the
    // node's own.
    SetRotation(Math::AngleAxis(degrees, worldAxis) * Rotation());
}

void Node::LookAt(Vec3 worldPoint, Vec3 up) { SetRotation(Math::LookRotation(worldPoint - Position(), up)); }

// Component ---------------------------------------------------------------------------------------------------------

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // On an inactive node only the flag changes; UpdateActiveInHierarchy comes back to the
    // component when the node wakes.
    if (!_node->_activeInHierarchy || _destroying) return;
    if (enabled)
        SceneManager::EnableIfReady(*this);
    else
        SceneManager::Disable(*this);
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && !_destroying && _node->_activeInHierarchy && _stage != Stage::Built;
}
