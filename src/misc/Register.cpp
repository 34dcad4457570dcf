/*
 * Registers the misc types. CoroutineComp has no authoring wrapper, because StartCoroutine adds it
 * in code.
 */
#include "misc/Register.h"

#include "bridge/RegisterTypes.h"
#include "misc/MiscComps.h"

namespace Zorva::Misc {

void Register(Kelvo::Registry& registry)
{
    EcsKelvo::RegisterTypes<CoroutineComp, DestroyLaterSerialized, DestroyOutOfScreenCompSerialized,
                            DestroyTogetherSerialized, DetachAndFollowParentSerialized, AnimatorSerialized>(registry);
}

} // namespace Zorva::Misc
