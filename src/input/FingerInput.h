#pragma once

#include "input/FingerManagerMono.h"

/// This frame's touches on a mobile platform. Elsewhere every id and index means the mouse.
namespace Zorva::Input::FingerInput {

FingerManagerMono& data();

/// The first touch.
Finger Default();
/// A pointer at rest if there is no such touch.
Finger GetById(int fingerId);
Finger GetByIdx(int idx);
/// Includes those that were lifted in this frame.
int Count();

} // namespace Zorva::Input::FingerInput
