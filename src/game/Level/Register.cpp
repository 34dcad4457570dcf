/*
 * Registers the level's behaviours; `LevelState` and `LevelEvents` are not among them, as
 * `LevelController` creates those itself.
 */
#include "game/RegisterFeatures.h"

#include "engine/content/Registry.h"
#include "game/Level/LevelController.h"
#include "game/Level/LevelState.h"
#include "game/Level/PrefabReferences.h"

namespace Game::Scripts::Level {

void Register(Kelvo::Registry& registry)
{
    registry.Classes<LevelController, PrefabReferences, LevelSettingsMono>();
}

} // namespace Game::Scripts::Level
