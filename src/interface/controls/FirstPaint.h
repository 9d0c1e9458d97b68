#pragma once

#include <functional>

class QWidget;

namespace kestrune {

// Runs `then` once, in the event-loop turn that follows the widget's first paint: the frame that
// paint belongs to has gone to the window system by then, so work that the first frame does not
// need (another window, the window icon) no longer delays it. Runs nothing if the widget is
// destroyed before it is painted.
void AfterFirstPaint(QWidget& widget, std::function<void()> then);

}  // namespace kestrune
