#pragma once

#include "Core/Model/StatName.h"
#include "Engine/Base/Handle.h"
#include "Engine/Base/OrderedMap.h"

#include <memory>

namespace Ember {

class Image;
struct Sprite;

/// A picture for each stat, as a template lists them.
using StatSpriteDictionary = OrderedMap<StatName, std::shared_ptr<const Sprite>>;
/// The images on a template that show the stats, such as those of an upgrade's frame.
using StatImageDictionary = OrderedMap<StatName, Handle<Image>>;

} // namespace Ember
