#pragma once

namespace Kelvo {
class Registry;
}

namespace Zorva::UI {

void Register(Kelvo::Registry& registry);

} // namespace Zorva::UI
