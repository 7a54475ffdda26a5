#pragma once

#include "Engine/Base/OrderedMap.h"

#include <boost/describe/class.hpp>

#include <string>

namespace Ember {

/// A configuration file of the form {"Configs": {key: row}}. Rows keep the order of the file.
template <class Row, class Key = std::string>
struct ConfigTable {
    OrderedMap<Key, Row> Configs;
    bool WasRead = false; // tells a missing file from an empty one

    void AfterRead() { WasRead = true; }

    BOOST_DESCRIBE_CLASS(ConfigTable, (), (Configs), (), ())
};

} // namespace Ember
