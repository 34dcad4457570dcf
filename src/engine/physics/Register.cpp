/*
 * Registers the body, collider and joint classes of three-dimensional physics with the content
 * registry.
 */
#include "engine/physics/Register.h"

#include "engine/content/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"

namespace Kelvo {

void RegisterPhysics(Registry& registry)
{
    registry.Classes<Body, BoxCollider, SphereCollider, CapsuleCollider, GroundCollider, SwingJoint, HingeJoint>();
}

} // namespace Kelvo
