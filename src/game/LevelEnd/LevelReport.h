#pragma once

#include "services/CommonKeys.h"

namespace Game::Scripts::LevelEndUI {

/// Sends one of `CommonEventNames` about the level that is being played. Without an analytics service it is dropped.
void ReportLevel(int eventName);

} // namespace Game::Scripts::LevelEndUI
