/*
 * Enters the landscape's classes in the given registry in one call, including `Clearing`, which is
 * declared beside `Scatter`.
 */
#include "engine/landscape/Register.h"

#include "engine/content/Registry.h"
#include "engine/landscape/Pennants.h"
#include "engine/landscape/Road.h"
#include "engine/landscape/Scatter.h"
#include "engine/landscape/Terrain.h"

namespace Kelvo {

void RegisterLandscape(Registry& registry)
{
    registry.Classes<Terrain, Road, Scatter, Clearing, Pennants>();
}

} // namespace Kelvo
