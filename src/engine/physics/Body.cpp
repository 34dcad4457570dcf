#include "engine/physics/Body.h"

#include "engine/physics/Limits.h"

namespace Kelvo {

void Body::OnContentLoaded()
{
    CheckMass(mass);
    CheckRange("drag", drag, 0, 1000);
    CheckRange("angularDrag", angularDrag, 0, 1000);
}

} // namespace Kelvo
