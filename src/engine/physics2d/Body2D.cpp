/*
 * Checks the mass on load and keeps the body in the 2D simulation while it is enabled.
 */
#include "engine/physics2d/Body2D.h"

#include "engine/physics2d/Simulation2D.h"

namespace Kelvo {

void Body2D::OnContentLoaded()
{
    CheckMass(mass);
}

void Body2D::OnEnable()
{
    Simulation2D::Current().Add(*this);
}

void Body2D::OnDisable()
{
    Simulation2D::Current().Remove(*this);
}

} // namespace Kelvo
