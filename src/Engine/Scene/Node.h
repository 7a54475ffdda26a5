#pragma once

#include "Engine/Base/Math.h"
#include "Engine/Scene/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ember {

/// A named place in the scene: a transform, children and components. It is owned by its parent, and goes only at the
/// end of a step, so a reference is good for the present step and a `Handle` for longer.
class Node : public Tracked {
public:
    ~Node();

    World& GetWorld() const { return _world; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from below the root down to this node, joined by "/".
    std::string Path() const;

    Node& AddChild(std::string name);
    /// Null for the root.
    Node* Parent() const { return _parent; }
    /// Makes this the last child. It keeps its local transform.
    void SetParent(Node& parent);
    void SetParentKeepingPose(Node& parent);
    /// True also for the node itself.
    bool IsWithin(const Node& ancestor) const;

    /// In sibling order. Copy the list if the walk may add or move children.
    const std::vector<Node*>& Children() const { return _children; }
    int SiblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// Follows a path of child names such as "Header/Title".
    Node* FindChild(std::string_view path) const;
    /// The first node of that name at any depth, active or not.
    Node* FindDescendant(std::string_view name) const;

    bool IsActive() const { return _isActive; }
    bool IsActiveInHierarchy() const { return _isActiveInHierarchy; }
    void SetActive(bool isActive);

    /// 0 to 31, tested against the masks of cameras and rays. A new child starts in its parent's layer.
    int Layer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }
    void SetLayerRecursively(int layer);

    /// Takes effect at the end of the step.
    void Destroy();
    void DestroyChildren();
    /// Whether it or an ancestor will be gone at the end of this step.
    bool IsDoomed() const { return _isDoomed || (_parent && _parent->IsDoomed()); }

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const { return _parent ? _parent->Rotation() * _rotation : _rotation; }
    Vec3 Forward() const { return Rotation() * WorldForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);

    Mat4 LocalMatrix() const;
    const Mat4& WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1.0f); }
    Vec3 InverseTransformPoint(Vec3 world) const;

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(*this, std::forward<Args>(args)...))));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component that is a `T`, which may be an interface; null when there is none.
    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }

    /// Throws, naming node and type, when there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return *found;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }

    /// Searches this node, then upwards.
    template <class T>
    T* FindInParents() const {
        T* found = Find<T>();
        return found || !_parent ? found : _parent->FindInParents<T>();
    }

    /// Searches this node, then depth first, inactive nodes too.
    template <class T>
    T* FindInChildren() const {
        T* found = Find<T>();
        for (auto child = _children.begin(); !found && child != _children.end(); ++child)
            found = (*child)->FindInChildren<T>();
        return found;
    }

    template <class T>
    std::vector<T*> FindAllInChildren() {
        std::vector<T*> all;
        Visit([&all](Node& node) {
            for (const auto& component : node._components) {
                if (auto* found = dynamic_cast<T*>(component.get()))
                    all.push_back(found);
            }
        });
        return all;
    }

    /// Calls the visitor for this node and all below it, parents first.
    void Visit(const std::function<void(Node&)>& visitor);

private:
    friend class World;

    Node(World& world, std::string name) : _world(world), _name(std::move(name)) {}

    Component& Attach(std::unique_ptr<Component> component);
    void RemoveNow(Component& component);
    void DestroyNow();
    void RefreshActive();
    void InvalidateMatrix();
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    World& _world;
    std::string _name;
    Node* _parent = nullptr;
    std::vector<Node*> _children; // owned
    std::vector<std::unique_ptr<Component>> _components;
    Vec3 _position{0.0f};
    Quat _rotation = glm::identity<Quat>();
    Vec3 _scale{1.0f};
    mutable Mat4 _worldMatrix{1.0f};
    mutable bool _isMatrixStale = true; // if set, it is set on every descendant too
    int _layer = 0;
    bool _isActive = true;
    bool _isActiveInHierarchy = true;
    bool _isDoomed = false;
};

} // namespace Ember
