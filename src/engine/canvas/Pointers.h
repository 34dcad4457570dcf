#pragma once

/// What the canvases made of this frame's pointers.
namespace Kelvo::Pointers {

bool IsMouseOverUi();
bool IsTouchOverUi(int touchId);

} // namespace Kelvo::Pointers
