/*
 * Checks a joint when its content is loaded and records how the two bodies are placed to each
 * other at that moment. The proxy, which exists while the joint is enabled, builds its constraint
 * from that record.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/JointProxy.h"
#include "engine/physics/Limits.h"
#include "engine/scene/Object.h"

namespace Kelvo {

Joint::Joint() = default;
Joint::~Joint() = default;

void Joint::OnContentLoaded()
{
    if (!Owner().Get<Body>())
        throw Zorva::ContentError("a joint needs a Body on its object");
    if (!connected || &connected->Owner() == &Owner())
        throw Zorva::ContentError("\"connected\" must name another body");
    if (IsZero(axis))
        throw Zorva::ContentError("\"axis\" must have a direction");
    CheckOffset("anchor", anchor);
    CheckLimits();

    const Transform& other = connected->GetTransform();
    connectedAnchor = other.ToLocal(GetTransform().ToWorld(anchor));
    // If this object is turned by 50 degrees and the other by 30 about the same axis, the result
    // is a turn of 20.
    restRotation = glm::conjugate(other.Rotation()) * GetTransform().Rotation();
}

void Joint::OnEnable()
{
    proxy = std::make_unique<JointProxy>(*this);
}

void Joint::OnDisable()
{
    proxy.reset();
}

void SwingJoint::CheckLimits() const
{
    CheckRange("swing", swing, 0, 170);
    CheckRange("twist", twist, 0, 170);
}

void HingeJoint::CheckLimits() const
{
    CheckRange("minAngle", minAngle, -180, 180);
    // The minimum, checked just before, is the lower end here: with 20, the maximum may be from 20
    // to 180.
    CheckRange("maxAngle", maxAngle, minAngle, 180);
}

} // namespace Kelvo
