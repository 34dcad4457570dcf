/*
 * Makes the scene list and its nodes known to the content registry.
 */
#include "scenes/Register.h"

#include "engine/content/Registry.h"
#include "scenes/SceneList.h"

namespace Zorva::SceneManager {

void Register(Kelvo::Registry& registry)
{
    registry.Classes<SceneList, SceneNode>();
}

} // namespace Zorva::SceneManager
