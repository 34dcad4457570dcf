#pragma once

#include "engine/physics/Body.h"
#include "engine/render/Line.h"

/// For trying out physics; no level has one. While a finger is down it draws the path that a body will take.
class TestMono : public Kelvo::Behaviour
{
public:
    /// An `ArgumentError` unless `maxSegmentCount` and `segmentStepModulo` let the path come to an end.
    void SimulatePath(const Kelvo::Object& object, const Kelvo::Vec3& velocity, float drag);
    void Draw();

    Kelvo::Ref<Kelvo::Body> rb;
    std::vector<Kelvo::Vec3> segments;
    int maxSegmentCount = 36;
    /// A point is kept for every so many physics steps.
    float segmentStepModulo = 10;
    int numSegments = 0;
    Kelvo::Ref<Kelvo::Line> lineRenderer;

private:
    void OnCreate() override;
    void OnFrame() override;
};
BOOST_DESCRIBE_STRUCT(TestMono, (), (rb, maxSegmentCount, segmentStepModulo))
