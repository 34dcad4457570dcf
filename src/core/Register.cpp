#include "core/Register.h"

#include "core/EasyCoroutine.h"
#include "core/HashHelper.h"
#include "core/IMGUIScaler.h"
#include "core/SelectionBaseMono.h"
#include "engine/content/Registry.h"

namespace Zorva::Core {

void Register(Kelvo::Registry& registry)
{
    registry.Classes<EasyCoroutine, IMGUIScaler, SelectionBaseMono>();
    registry.beforeFirstScene.Subscribe(HashHelper::Init);
}

} // namespace Zorva::Core
