#pragma once

#include <string>
#include <vector>

namespace Ember {

/// The texts as the null-ended list of pointers that exec and spawn take. The texts must outlive it.
inline std::vector<char*> ExecList(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace Ember
