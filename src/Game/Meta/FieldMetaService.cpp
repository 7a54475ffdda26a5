/*
 * Puts the scene's units into their idle animation, each from a random time so that they do not
 * move in step, and remembers their animators until the visit ends; empty handles are skipped.
 */
#include "Game/Meta/FieldMetaService.h"

#include "Engine/Base/Names.h"
#include "Game/Gameplay/Model/BattleTypes.h"
#include "Game/View/UnitView.h"

namespace Ember {

void FieldMetaService::Init(const MetaIdleScene& idleScene) {
    _unitAnimators.clear();
    for (const Handle<UnitView>& unit : idleScene.Units()) {
        if (!unit)
            continue;
        ViewAnimator& animator = unit->GetAnimator();
        animator.SetAnimation(EnumName(UnitAnimationType::Idle));
        animator.SetRandomTime();
        _unitAnimators.emplace_back(animator);
    }
}

void FieldMetaService::Dispose() {
    BaseService::Dispose();
    _unitAnimators.clear();
}

} // namespace Ember
