#include "engine/render/Cord.h"

#include "engine/render/DrawList.h"

namespace Kelvo {

void Cord::Draw(DrawList& list) const
{
    // A ribbon for each stretch, since one ribbon would be pinched where it bends sharply.
    for (std::size_t i = 1; i < through.size(); ++i)
    {
        if (!through[i - 1] || !through[i])
            continue;
        list.ExtendRibbon({through[i - 1]->Position(), width, color});
        list.ExtendRibbon({through[i]->Position(), width, color});
        list.FinishRibbon(GetMaterial());
    }
}

} // namespace Kelvo
