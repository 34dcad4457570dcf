#pragma once

#include "bridge/SerializedComponent.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

namespace Zorva::UI {

struct TextComp : Ecs::IComponent
{
    void OnContentLoaded(const Kelvo::Object& owner);

    /// To read or to write.
    std::string& text() const { return tmProUGUI->text; }

    Kelvo::Ref<Kelvo::Label> tmProUGUI;
};
BOOST_DESCRIBE_STRUCT(TextComp, (), (tmProUGUI))
using TextSerialized = EcsKelvo::SerializedComponent<TextComp>;

struct ImageComp : Ecs::IComponent
{
    void OnContentLoaded(const Kelvo::Object& owner);

    Kelvo::Ref<Kelvo::Image> image;
};
BOOST_DESCRIBE_STRUCT(ImageComp, (), (image))
using ImageSerialized = EcsKelvo::SerializedComponent<ImageComp>;

/// Both lists are indexed by the UI state: ACTIVE,INACTIVE, <Custom States if any>.
struct ImageSpriteSwapperComp : Ecs::IComponent
{
    std::vector<Kelvo::Asset<Kelvo::Sprite>> sprites;
    /// Optional: while this is empty the image keeps its colour.
    std::vector<Kelvo::Color> colors;
};
BOOST_DESCRIBE_STRUCT(ImageSpriteSwapperComp, (), (sprites, colors))
using ImageSpriteSwapperSerialized = EcsKelvo::SerializedComponent<ImageSpriteSwapperComp>;

} // namespace Zorva::UI
