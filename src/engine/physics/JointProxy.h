#pragma once

#include "engine/physics/Joint.h"

class btTypedConstraint;

namespace Kelvo {

class Simulation;

/// A running joint's presence in the simulation. It holds while both bodies are running and one of them is dynamic.
class JointProxy
{
public:
    explicit JointProxy(const Joint& running);
    JointProxy(const JointProxy&) = delete;
    JointProxy& operator=(const JointProxy&) = delete;
    ~JointProxy();

    /// Each does nothing if it cannot be done or has been done. The first needs its bodies assembled.
    void Connect();
    void Disconnect();

    void WakeBodies();

private:
    std::unique_ptr<btTypedConstraint> MakeConstraint() const;

    Simulation& simulation;
    const Joint& joint;
    BodyProxy* own = nullptr;
    BodyProxy* other = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
};

} // namespace Kelvo
