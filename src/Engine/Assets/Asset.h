#pragma once

#include <memory>
#include <string>
#include <typeindex>

namespace Ember {

/// The bytes of a file: JSON, or a packed table.
struct TextAsset {
    std::string Text;
};

/// A loaded object of any type, with its address. It stays in memory while anyone holds it.
class Asset {
public:
    Asset() = default;
    template <class T>
    Asset(std::string name, std::shared_ptr<T> object)
        : _name(std::move(name)), _type(typeid(T)), _object(std::move(object)) {}
    Asset(std::string name, std::type_index type, std::shared_ptr<const void> object)
        : _name(std::move(name)), _type(type), _object(std::move(object)) {}

    const std::string& Name() const { return _name; }
    std::type_index Type() const { return _type; }
    explicit operator bool() const { return _object != nullptr; }

    /// Null when the asset is of another type.
    template <class T>
    std::shared_ptr<const T> As() const {
        return _type == typeid(T) ? std::static_pointer_cast<const T>(_object) : nullptr;
    }

private:
    std::string _name;
    std::type_index _type = typeid(void);
    std::shared_ptr<const void> _object;
};

} // namespace Ember
