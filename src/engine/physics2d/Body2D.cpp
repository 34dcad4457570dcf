#include "engine/physics2d/Body2D.h"

#include "engine/physics2d/Simulation2D.h"

namespace Kelvo {

Vec2 Body2D::Velocity() const
{
    return rigid ? FromBox2D(rigid->GetLinearVelocity()) : Vec2();
}

void Body2D::SetVelocity(Vec2 newVelocity)
{
    if (rigid)
        rigid->SetLinearVelocity(ToBox2D(Workable(Vec3(newVelocity, 0))));
}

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
