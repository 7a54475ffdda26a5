#pragma once

#include <functional>
#include <random>
#include <string>

namespace Ember {

/// Ways in which a file is found damaged on the disk.
/// A wrong type or an odd number is put in place of one value, as an edit by hand or a writer with another idea would.
enum class Damage { Truncated, BitsFlipped, Junk, WrongType, OutOfRange, DeepNesting };

/// A good file after that damage. `packed` is MessagePack or another binary form, else the file is JSON.
std::string Damaged(const std::string& good, Damage damage, bool packed, std::mt19937_64& random);

/// Calls `check(damaged bytes, what was done)` for each kind of damage, as many times over as the fault rounds ask.
void ForEachDamage(const std::string& good, bool packed,
                   const std::function<void(const std::string&, const std::string&)>& check);

} // namespace Ember
