#pragma once

#include <QImage>
#include <QRegion>

namespace kestrune {

// Painted pixels in red only. A pixel turned red keeps its brightness (its luma, with the weights
// of ITU-R BT.601) scaled by a brightness in percent, in the red channel alone: its green is 0
// and its blue 1. That blue marks it as turned already, so that what is painted over it later
// (text, a translucent layer) can be blended with the brightness it stands for rather than with
// its red, and the result turned red once more without growing darker each time.
//
// Both work on the 32-bit formats of the window system's buffers (RGB32, ARGB32 and
// ARGB32_Premultiplied) within the image's rectangle, leave fully transparent pixels as they are,
// and leave images of other formats untouched.

// Whether TurnRed and TurnRedBackToGrey work on images of the format.
bool CanTurnRed(QImage::Format format);

// Whether the pixel has the form TurnRed gives it.
bool IsTurnedRed(QRgb pixel);

// Turns every pixel of the area red, at the brightness (1 to 100).
void TurnRed(QImage& image, const QRegion& area, int brightnessPercent);

// Gives every pixel of the area that TurnRed turned red at the brightness the grey of its
// brightness before, within the rounding of its red, and leaves the others as they are: turned
// red again, the grey gives the same pixel.
void TurnRedBackToGrey(QImage& image, const QRegion& area, int brightnessPercent);

}  // namespace kestrune
