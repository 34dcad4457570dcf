#pragma once

#include <string>

namespace Kelvo {

/// Tells the player in a box of its own, with no window needed, and returns once they have closed it. The text is
/// wrapped to fit the screen. Where it cannot be shown, for want of a display or of fonts, it says so in the log and
/// returns at once. The box goes when this process ends, however it ends.
void ShowMessageBox(const std::string& title, const std::string& text);

} // namespace Kelvo
