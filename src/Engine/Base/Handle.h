#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Ember {

/// Tells whether a `Tracked` object still exists.
class Lifetime {
public:
    Lifetime() = default;

    bool IsAlive() const { return _alive && *_alive; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    explicit Lifetime(std::shared_ptr<const bool> alive) : _alive(std::move(alive)) {}

    std::shared_ptr<const bool> _alive;
};

/// Base of whatever handles may point at and tweens may target. Such an object never moves.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Lifetime GetLifetime() const { return Lifetime(_alive); }

protected:
    Tracked() = default;
    ~Tracked() { Expire(); }

    /// Empties every handle ahead of the destructor.
    void Expire() { *_alive = false; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);

/// A reference that reads as empty once its object is gone. Going through an empty handle throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T& object) : _object(&object), _lifetime(object.GetLifetime()) {}
    Handle(T* object) : _object(object), _lifetime(object ? object->GetLifetime() : Lifetime()) {}

    /// For an interface or a member of a tracked object.
    Handle(T& object, Lifetime lifetime) : _object(&object), _lifetime(std::move(lifetime)) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
    Handle(const Handle<Derived>& other) : _object(other.Get()), _lifetime(other.GetLifetime()) {}

    T* Get() const { return _lifetime.IsAlive() ? _object : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (!object)
            ThrowEmptyHandle(typeid(T*));
        return *object;
    }

    /// Empty when the object is gone or is not an `Other`.
    template <class Other>
    Handle<Other> As() const {
        auto* other = dynamic_cast<Other*>(Get());
        return other ? Handle<Other>(*other, _lifetime) : Handle<Other>();
    }

    const Lifetime& GetLifetime() const { return _lifetime; }
    void Reset() { *this = Handle(); }

    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* object) const { return Get() == object; }

private:
    T* _object = nullptr;
    Lifetime _lifetime;
};

} // namespace Ember
