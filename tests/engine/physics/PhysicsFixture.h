/*
 * Starts a run before the body of each physics test and spawns ground and bodies in it; SpawnBody
 * needs JSON whose object has a Body, since it requires one.
 */
#pragma once

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "support/Matchers.h"
#include "support/TestRun.h"

namespace Testing {

class PhysicsFixture : public testing::Test
{
protected:
    PhysicsFixture() { run.Start(); }

    Kelvo::Object& SpawnGround()
    {
        return run.Spawn(R"({"layer": "Environment", "components": {"GroundCollider": {"size": 400}}})");
    }

    Kelvo::Body& SpawnBody(std::string_view json) { return run.Spawn(json).Require<Kelvo::Body>(); }

    TestRun run;
};

} // namespace Testing
