#pragma once

#include "engine/scene/Behaviour.h"

namespace Zorva::Services {

/// Marks a fake ad. In the editor the ad service's watchdog holds still while one is on screen.
class FakeAdPopup : public Kelvo::Behaviour
{};

} // namespace Zorva::Services
