/*
 * Holds the scene tree together: ownership, transforms, active state and removal. Two values
 * derive from the ancestors: the world matrix is marked stale downwards and rebuilt on demand,
 * while the active state is pushed down at once and switches the components. `Destroy` only queues
 * a node; the world later calls `DestroyNow`, which runs the hooks, expires the subtree and
 * deletes it.
 */
#include "Engine/Scene/Node.h"

#include "Engine/Base/Log.h"
#include "Engine/Scene/World.h"

#include <algorithm>

namespace Ember {

Node::~Node() {
    // Children first: their components may use those of their ancestors to the last.
    while (!_children.empty())
        delete _children.back();
    while (!_components.empty()) {
        const std::unique_ptr<Component> last = std::move(_components.back());
        _components.pop_back();
    }
    if (_parent)
        std::erase(_parent->_children, this);
}

std::string Node::Path() const {
    // The root's name is left out: Root, Header, Title gives "Header/Title". The root alone gives
    // its own name.
    return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name;
}

Node& Node::AddChild(std::string name) {
    Node& child = *_children.emplace_back(new Node(_world, std::move(name)));
    child._parent = this;
    child._layer = _layer;
    // Set directly, as a new child has no components or children that would have to hear of it.
    child._isActiveInHierarchy = _isActiveInHierarchy;
    return child;
}

void Node::SetParent(Node& parent) {
    // A node inside itself would make a ring, and every walk up the parents would be endless. The
    // check also stops the root, since all nodes of its tree are within it, so `_parent` is set
    // below.
    if (parent.IsWithin(*this))
        throw std::logic_error("The node '" + Path() + "' cannot be put inside itself");
    std::erase(_parent->_children, this);
    _parent = &parent;
    parent._children.push_back(this);
    InvalidateMatrix();
    RefreshActive();
}

void Node::SetParentKeepingPose(Node& parent) {
    // Read before the move, because both depend on the old ancestors. The local scale is kept, so
    // the size in the world may change.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    SetParent(parent);
    SetPosition(position);
    SetRotation(rotation);
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    return _parent ? static_cast<int>(std::ranges::find(_parent->_children, this) - _parent->_children.begin()) : 0;
}

void Node::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    std::vector<Node*>& siblings = _parent->_children;
    std::erase(siblings, this);
    // The index counts without this node: in A, B, C, moving A to 1 gives B, A, C.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Node* Node::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(_children, path.substr(0, slash), &Node::_name);
    if (child == _children.end())
        return nullptr;
    return slash == std::string_view::npos ? *child : (*child)->FindChild(path.substr(slash + 1));
}

Node* Node::FindDescendant(std::string_view name) const {
    for (Node* child : _children) {
        // Depth first, so a match deep under an earlier child comes before a later direct child.
        if (Node* found = child->_name == name ? child : child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

void Node::SetActive(bool isActive) {
    _isActive = isActive;
    RefreshActive();
}

void Node::SetLayerRecursively(int layer) {
    Visit([layer](Node& node) { node._layer = layer; });
}

void Node::Destroy() {
    // The root cannot be destroyed this way, and the flag keeps a node from being queued twice.
    if (_parent && !std::exchange(_isDoomed, true))
        _world._doomedNodes.emplace_back(this);
}

void Node::DestroyChildren() {
    for (Node* child : _children)
        child->Destroy();
}

void Node::SetLocalPosition(Vec3 position) {
    _position = position;
    InvalidateMatrix();
}

void Node::SetLocalRotation(Quat rotation) {
    _rotation = rotation;
    InvalidateMatrix();
}

void Node::SetLocalScale(Vec3 scale) {
    _scale = scale;
    InvalidateMatrix();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Mat4 Node::LocalMatrix() const {
    Mat4 matrix = glm::mat4_cast(_rotation);
    // Scaling the columns of the rotation applies the scale first, then the rotation; the position
    // goes in last.
    for (int axis = 0; axis < 3; ++axis)
        matrix[axis] *= _scale[axis];
    matrix[3] = Vec4(_position, 1.0f);
    return matrix;
}

const Mat4& Node::WorldMatrix() const {
    // This makes the ancestors current as well, so a current node never stands below a stale one.
    if (std::exchange(_isMatrixStale, false))
        _worldMatrix = _parent ? _parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
    return _worldMatrix;
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    // A node scaled to nothing has every point at its origin.
    const glm::mat3 basis(WorldMatrix());
    return glm::determinant(basis) == 0.0f ? Vec3(0.0f) : glm::inverse(basis) * (world - Position());
}

void Node::Visit(const std::function<void(Node&)>& visitor) {
    visitor(*this);
    // The size is read anew each time, so children that the visitor appends are visited too.
    for (std::size_t index = 0; index < _children.size(); ++index)
        _children[index]->Visit(visitor);
}

Component& Node::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // The component is already in the list here, so its own hook can find it through the node. It
    // becomes live only afterwards.
    Log::Guard([&] { attached.OnCreated(); });
    attached.Refresh();
    return attached;
}

void Node::RemoveNow(Component& component) {
    component.TearDown();
    component.Expire();
    const auto slot = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    // Held until the end of the method, so the list no longer has the slot when the destructor
    // runs.
    const std::unique_ptr<Component> removed = std::move(*slot);
    _components.erase(slot);
}

void Node::DestroyNow() {
    // All hooks run while the whole subtree is still there. They may move children out of it, or add some.
    for (bool isComplete = false; !isComplete;) {
        // Collected anew on each pass, to catch components that a hook added; the loop ends when
        // none is left to tear down.
        std::vector<Component*> standing = FindAllInChildren<Component>();
        std::erase_if(standing, [](const Component* component) { return component->_isTornDown; });
        isComplete = standing.empty();
        for (Component* component : standing) {
            // An earlier hook of this pass may have moved the node out of the subtree; its
            // components then live on.
            if (component->_node.IsWithin(*this))
                component->TearDown();
        }
    }
    Visit([](Node& node) {
        node.Expire();
        for (const auto& component : node._components)
            component->Expire();
    });
    delete this;
}

void Node::RefreshActive() {
    const bool isActive = _isActive && (!_parent || _parent->_isActiveInHierarchy);
    // Descendants depend on this node only through this value, so if it is unchanged they need no
    // visit.
    if (std::exchange(_isActiveInHierarchy, isActive) == isActive)
        return;
    // The hooks may add components and move children.
    for (std::size_t index = 0; index < _components.size(); ++index)
        _components[index]->Refresh();
    // Each child reads its present parent, so one that a hook has moved elsewhere still gets the
    // state of its new place.
    for (Node* child : std::vector(_children))
        child->RefreshActive();
}

void Node::InvalidateMatrix() {
    // Many moves between two reads thus cost only one walk through the subtree.
    if (std::exchange(_isMatrixStale, true))
        return;
    for (Node* child : _children)
        child->InvalidateMatrix();
}

void Node::ThrowMissing(const std::type_info& type) const {
    throw std::out_of_range(fmt::format("The node '{}' has no {}", Path(), TypeName(type)));
}

} // namespace Ember
