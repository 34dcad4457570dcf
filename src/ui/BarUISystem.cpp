/*
 * Moves every bar towards its target and then brings its milestones and image in line. The order
 * matters: both later passes read the fill that the glide has just set, so points and picture
 * agree within an update.
 */
#include "ui/BarUISystem.h"

#include "engine/scene/Time.h"
#include "ui/BarComps.h"
#include "ui/UIStateComps.h"
#include "ui/VisualComps.h"

namespace Zorva::UI {
namespace {

// Relies on rising amounts, as it stops at the first one above the fill. For 0.25, 0.5 and 1 a
// fill of 0.5 gives 2, since an equal amount counts as reached.
int CountReached(const std::vector<float>& amounts, float fill)
{
    const auto ahead = std::ranges::find_if_not(amounts, [&](float amount) { return amount <= fill; });
    return static_cast<int>(ahead - amounts.begin());
}

} // namespace

void BarUISystem::Update()
{
    Glide();
    UpdatePoints();
    ShowFill();
}

void BarUISystem::Glide()
{
    Q().For<BarComp>([](BarComp& bar) {
        bar.currentFillAmount =
            Kelvo::MoveTowards(bar.currentFillAmount, bar.targetFillAmount, bar.fillSpeed * Kelvo::Time::Delta());
    });
}

void BarUISystem::UpdatePoints()
{
    Q().For<BarComp, BarPointsComp>([](const BarComp& bar, BarPointsComp& milestones) {
        const int reached = CountReached(milestones.pointsFillAmounts, bar.currentFillAmount);
        // Stores the new count and leaves the states alone if it is the old one. A falling fill
        // lowers the count, which turns points off again.
        if (std::exchange(milestones.nActivePoints, reached) == reached)
            return;
        for (int i = 0; i < std::ssize(milestones.points); ++i)
            ChangeState(milestones.points[i], StateFor(i < reached));
    });
}

void BarUISystem::ShowFill()
{
    Q().For<BarComp, ImageComp>(
        [](const BarComp& bar, const ImageComp& shown) { shown.image->fillAmount = bar.currentFillAmount; });
}

} // namespace Zorva::UI
