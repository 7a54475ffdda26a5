/*
 * Builds and throws the error for dereferencing an empty handle.
 */
#include "Engine/Base/Handle.h"

#include "Engine/Base/Names.h"

#include <stdexcept>

namespace Ember {

// Callers pass `typeid(T*)`, which works even where `T` is incomplete.
void ThrowEmptyHandle(const std::type_info& pointerType) {
    throw std::logic_error("Used an empty handle: " + TypeName(pointerType));
}

} // namespace Ember
