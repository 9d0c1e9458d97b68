#pragma once

#include <QRect>

class QScreen;
class QWidget;

namespace kestrune {

// Puts a window's outer frame at the centre of the screen's available area (without the desktop's
// panels). Before the window manager has framed the window, the frame is taken to be the client
// area.
void CentreOnScreen(QWidget& window, const QScreen& screen);

// The rectangle nearest to `wanted` that lies within `area` (a valid one): a width or a height
// beyond the area's is cut to it, a negative one taken as 0, then the rectangle is moved in as
// little as needed.
QRect WithinArea(const QRect& wanted, const QRect& area);

// A window's size and place as remembered between runs: the top-left corner of its frame and the
// size of its client area, in its normal state (neither maximized nor full screen), with the
// frame brought within the available area of the screen under it (as WithinArea), so that it is
// never remembered out of bounds.
QRect PlaceToRemember(const QWidget& window);
// Gives a window a remembered size and place; false, and nothing changed, for one with no area.
bool PutAt(QWidget& window, const QRect& place);

// Keeps a window within the available area of its screen, for a window whose size and place come
// back from the settings, which may hold any: its maximum size is that area's less the window's
// frame, on whichever screen the window goes to; and, unless it is maximized or full screen, its
// frame is brought within that area (as WithinArea; the screen under the frame's centre, else the
// window's own) now and again when the window manager has framed it (before, the frame is taken
// to be the client area). The user may still move it partly off the screen. Once for a window.
void BoundToScreen(QWidget& window);

}  // namespace kestrune
