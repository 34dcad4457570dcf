#pragma once

namespace Kelvo {
class Registry;
}

namespace App {

/// Makes every package's behaviours, components and start-up hooks known to a new engine.
void RegisterPackages(Kelvo::Registry& registry);

} // namespace App
