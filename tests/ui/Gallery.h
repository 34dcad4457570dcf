#pragma once

#include "engine/canvas/UiRect.h"
#include "support/Matchers.h"
#include "support/TestLevel.h"
#include "ui/InfiniteScrollViewMono.h"

namespace Testing {

/// The scene with every widget, run the way that an application would run it. The "Earn" key pays 25 and fills a
/// quarter of the bar.
class Gallery : public testing::Test
{
protected:
    Gallery();

    Kelvo::Object& At(std::string_view path) const { return ObjectAt(level->Owner(), path); }
    Zorva::Ecs::Entity EntityOf(std::string_view path) const { return EntityAt(level->Owner(), path); }
    Kelvo::Vec2 CenterOf(std::string_view path) const { return At(path).Require<Kelvo::UiRect>().ScreenCenter(); }

    template <class Component>
    Component& Get(std::string_view path) const
    {
        return EntityOf(path).GetComponent<Component>();
    }

    void Click(std::string_view path) { run.Click(CenterOf(path)); }
    /// Presses on the widget and moves the pointer in a few frames, but does not release it.
    void Drag(std::string_view path, Kelvo::Vec2 way);
    void Release();

    /// Fills the list with rows that show their index.
    Zorva::UI::InfiniteScrollViewMono& SetUpList(int first, int live, int total, bool upwards = false);

    TestRun run;
    Kelvo::Ref<TestLevel> level;

private:
    void Update();
    void ShowAmount();

    Kelvo::Vec2 pointer;
};

} // namespace Testing
