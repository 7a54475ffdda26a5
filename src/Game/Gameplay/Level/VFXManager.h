#pragma once

#include "Core/Model/UnitKinds.h"
#include "Engine/Base/Event.h"
#include "Engine/Base/Math.h"
#include "Game/Gameplay/Model/BattleTypes.h"

#include <vector>

namespace Ember {

/// A request for one effect.
struct VfxData {
    int Id = 0;
    VFXType Type = VFXType::None;
    Vec3 Position{0.0f};
    float HideDuration = 0.0f; // game time
    float Scale = 0.0f;        // 0 leaves the effect's own size
    UnitPtr Unit;              // whose view it follows, if any
    Vec3 Direction{0.0f};      // zero leaves its heading
};

/// Names an effect that is to end early.
struct VfxHideData {
    int Id = 0;
    VFXType Type = VFXType::None;
    Vec3 Position{0.0f};

    bool operator==(const VfxHideData&) const = default;
};

/// Carries effect requests from the rules to whoever shows them. The rules never wait for an effect.
class VFXManager {
public:
    /// Numbers the request and delivers it at once.
    void AddVFX(VfxData request) {
        request.Id = ++_count;
        VFX.Raise(request);
    }
    void HideRequest(const VfxHideData& key) { VFXToHide.push_back(key); }

    Event<const VfxData&> VFX;
    std::vector<VfxHideData> VFXToHide;

private:
    int _count = 0;
};

} // namespace Ember
