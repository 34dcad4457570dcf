/*
 * Hands this package's component classes to the registry and subscribes `HashHelper::Init` to
 * `beforeFirstScene`. The subscription only stores the function: `Register` itself does not run
 * it, so nothing here may rely on its results.
 */
#include "core/Register.h"

#include "core/ContactRelays.h"
#include "core/EasyCoroutine.h"
#include "core/HashHelper.h"
#include "core/IMGUIScaler.h"
#include "core/SelectionBaseMono.h"
#include "engine/content/Registry.h"

namespace Zorva::Core {

void Register(Kelvo::Registry& registry)
{
    registry.Classes<EasyCoroutine, IMGUIScaler, SelectionBaseMono>();
    registry.Classes<TriggerEnterMono, TriggerStayMono, TriggerExitMono>();
    registry.Classes<CollisionEnter, CollisionStay, CollisionExit>();
    registry.Classes<TriggerEnterMono2D, TriggerStayMono2D, TriggerExitMono2D>();
    registry.Classes<CollisionEnter2D, CollisionStay2D, CollisionExit2D>();
    registry.beforeFirstScene.Subscribe(HashHelper::Init);
}

} // namespace Zorva::Core
