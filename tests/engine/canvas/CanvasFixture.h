#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "support/Matchers.h"
#include "support/TestRun.h"

namespace Kelvo {

/// A screen of 200 by 200 pixels.
struct CanvasFixture : testing::Test
{
    CanvasFixture() { run.options.windowSize = {200, 200}; }

    /// A canvas that takes the pointer. `children` is a JSON list without its brackets.
    Object& Show(const std::string& children, const std::string& canvas = "{}")
    {
        if (!Input::Exists())
            run.Start();
        root = run.Spawn(R"({"components": {"PointerReceiver": {}, "Canvas": )" + canvas + R"(}, "children": [)" +
                         children + "]}");
        return *root;
    }

    /// On the canvas that was shown last.
    template <class T = UiRect>
    T& At(std::string_view path)
    {
        return Zorva::Require(root->Find(path), path).Require<T>();
    }

    void RecordClicksOf(const std::string& path)
    {
        At<Button>(path).onClick.Subscribe([this, path] { clicks += path; });
    }

    /// One frame.
    void Do(PointerAction action, Vec2 point)
    {
        run.Point(action, point);
        run.Step();
    }

    std::string clicks;
    Testing::TestRun run;
    Ref<Object> root;
};

} // namespace Kelvo
