#pragma once

namespace Kelvo {
class Registry;
}

namespace Zorva::UI {

/// Bars, counters, popups and scroll views, for `Register`. They have a file of their own because every type listed
/// costs the compiler its pools and its loading code.
void RegisterPanels(Kelvo::Registry& registry);

} // namespace Zorva::UI
