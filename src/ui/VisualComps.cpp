#include "ui/VisualComps.h"

#include "core/Authoring.h"

namespace Zorva::UI {

void TextComp::OnContentLoaded(const Kelvo::Object& owner)
{
    Core::FillFromChildren(tmProUGUI, owner);
    Core::RequireAuthored(tmProUGUI, "tmProUGUI");
}

void ImageComp::OnContentLoaded(const Kelvo::Object& owner)
{
    Core::FillFromChildren(image, owner);
    Core::RequireAuthored(image, "image");
}

} // namespace Zorva::UI
