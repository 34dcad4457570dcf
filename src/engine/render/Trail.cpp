#include "engine/render/Trail.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Time.h"

namespace Kelvo {

void Trail::Draw(DrawList& list) const
{
    Vec3 position = GetTransform().Position();
    float age = 0;
    list.ExtendRibbon({position, startWidth, startColor});
    for (std::size_t i = 0; i < count && age < 1; ++i)
    {
        // The last stretch is cut where it expires, so that the tail glides instead of jumping from mark to mark.
        const float markAge = static_cast<float>(Time::Now() - marks[i].time) / lifeTime;
        position = markAge > 1 ? Lerp(position, marks[i].position, (1 - age) / (markAge - age)) : marks[i].position;
        age = markAge;
        list.ExtendRibbon({position, Lerp(startWidth, endWidth, age), Lerp(startColor, endColor, age)});
    }
    list.FinishRibbon(GetMaterial());
}

void Trail::OnContentLoaded()
{
    if (lifeTime <= 0)
        throw Zorva::ContentError("\"lifeTime\" must be above 0");
}

void Trail::OnAfterFrame()
{
    // Spaced like this, the marks span a whole life at any frame rate.
    if (count > 0 && Time::Now() - marks[0].time < lifeTime / (MostMarks - 1))
        return;

    count = std::min(count + 1, MostMarks);
    std::shift_right(marks.begin(), marks.begin() + static_cast<std::ptrdiff_t>(count), 1);
    marks[0] = {GetTransform().Position(), Time::Now()};
}

} // namespace Kelvo
