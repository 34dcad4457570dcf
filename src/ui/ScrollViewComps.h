#pragma once

#include "bridge/SerializedComponent.h"
#include "ui/InfiniteScrollViewMono.h"
#include "ui/PagedScrollViewMono.h"

// For code that reaches the scroll views from entities. The toolkit's systems do not read these.

namespace Zorva::UI {

struct InfiniteScrollViewComp : Ecs::IComponent
{
    Kelvo::Ref<InfiniteScrollViewMono> scrollViewMono;
};
BOOST_DESCRIBE_STRUCT(InfiniteScrollViewComp, (), (scrollViewMono))
using InfiniteScrollViewSerialized = EcsKelvo::SerializedComponent<InfiniteScrollViewComp>;

struct PagedScrollViewComp : Ecs::IComponent
{
    Kelvo::Ref<PagedScrollViewMono> scrollViewMono;
};
BOOST_DESCRIBE_STRUCT(PagedScrollViewComp, (), (scrollViewMono))
using PagedScrollViewSerialized = EcsKelvo::SerializedComponent<PagedScrollViewComp>;

struct PageButtonComp : Ecs::IComponent
{
    int pageIdx = 0;
};
BOOST_DESCRIBE_STRUCT(PageButtonComp, (), (pageIdx))
using PageButtonSerialized = EcsKelvo::SerializedComponent<PageButtonComp>;

} // namespace Zorva::UI
