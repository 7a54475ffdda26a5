#pragma once

#include <boost/describe/enum.hpp>

namespace Ember {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Ease, Linear,
    InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce)
// clang-format on

/// The eased progress for a progress of 0..1; exactly 0 and 1 at the ends.
float Evaluate(Ease ease, float progress);

} // namespace Ember
