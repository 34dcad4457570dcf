#pragma once

namespace Kelvo {

class Canvas;
class Painter;

/// Leaves out the canvases inside it. It must have been laid out.
void DrawCanvas(const Canvas& canvas, Painter& painter);

} // namespace Kelvo
