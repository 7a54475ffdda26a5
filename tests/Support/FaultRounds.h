#pragma once

#include <cstdlib>
#include <string>

namespace Ember {

/// How many times over the fault tests run: EMBER_FAULT_ROUNDS, else once, which is what the quick check takes.
inline int FaultRounds() {
    const char* rounds = std::getenv("EMBER_FAULT_ROUNDS");
    return rounds ? std::max(1, std::atoi(rounds)) : 1;
}

} // namespace Ember
