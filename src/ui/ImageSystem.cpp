/*
 * When a UI state changes, gives the image the sprite and colour listed for that state; an empty
 * colour list leaves the image's colour as it is.
 */
#include "ui/ImageSystem.h"

#include "ui/UIStateComps.h"
#include "ui/VisualComps.h"

namespace Zorva::UI {

void ImageSystem::HandleUIStateChanges()
{
    Q().Include<UIStateChangedComp>().For<UIStateComp, ImageSpriteSwapperComp, ImageComp>(
        [](const UIStateComp& ui, const ImageSpriteSwapperComp& looks, const ImageComp& shown) {
            shown.image->sprite = At(looks.sprites, ui.state);
            if (!looks.colors.empty())
                shown.image->color = At(looks.colors, ui.state);
        });
}

} // namespace Zorva::UI
