#pragma once

namespace Kelvo {
class Registry;
}

// Parts of `Register`, each in a file of its own: every type listed costs the compiler its pools and its loading code,
// and one list of them all took twenty seconds to compile.

namespace Zorva::UI {

void RegisterBarsAndCounters(Kelvo::Registry& registry);
void RegisterPopupsAndScrollViews(Kelvo::Registry& registry);

} // namespace Zorva::UI
