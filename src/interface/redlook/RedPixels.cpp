#include "redlook/RedPixels.h"

#include <algorithm>

namespace kestrune {

namespace {

// The mark of a pixel turned red: no green, and a blue of 1.
constexpr QRgb kTurnedMask = 0x0000ffff;
constexpr QRgb kTurnedMark = 0x00000001;

// Fixed-point factors in 256ths.
constexpr int kOne = 256;
constexpr int kHalf = kOne / 2;
// The luma weights of ITU-R BT.601 (0.299, 0.587, 0.114), in 256ths; they add up to one.
constexpr int kRedWeight = 77;
constexpr int kGreenWeight = 150;
constexpr int kBlueWeight = 29;
static_assert(kRedWeight + kGreenWeight + kBlueWeight == kOne);

constexpr int kPercent = 100;

int BrightnessFactor(int brightnessPercent) {
  const int percent = std::clamp(brightnessPercent, 1, kPercent);
  return (percent * kOne + kPercent / 2) / kPercent;
}

QRgb RedPixel(QRgb pixel, int factor) {
  const int luma = (kRedWeight * qRed(pixel) + kGreenWeight * qGreen(pixel) +
                    kBlueWeight * qBlue(pixel) + kHalf) /
                   kOne;
  const auto red = static_cast<QRgb>((luma * factor + kHalf) / kOne);
  return (pixel & 0xff000000) | red << 16 | kTurnedMark;
}

QRgb GreyPixel(QRgb pixel, int factor) {
  // In a premultiplied pixel no channel exceeds the alpha; in the others the alpha is opaque or
  // ignored.
  const int grey = std::min((qRed(pixel) * kOne + factor / 2) / factor, qAlpha(pixel));
  return qRgba(grey, grey, grey, qAlpha(pixel));
}

// Applies `change` to every pixel of the area within the image that is not fully transparent.
template <typename Change>
void ChangePixels(QImage& image, const QRegion& area, Change change) {
  if (!CanTurnRed(image.format())) {
    return;
  }
  for (const QRect& rect : area.intersected(image.rect())) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (QRgb* pixel = line + rect.left(); pixel <= line + rect.right(); ++pixel) {
        if (qAlpha(*pixel) != 0) {
          *pixel = change(*pixel);
        }
      }
    }
  }
}

}  // namespace

bool CanTurnRed(QImage::Format format) {
  return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
         format == QImage::Format_ARGB32_Premultiplied;
}

bool IsTurnedRed(QRgb pixel) {
  return (pixel & kTurnedMask) == kTurnedMark;
}

void TurnRed(QImage& image, const QRegion& area, int brightnessPercent) {
  const int factor = BrightnessFactor(brightnessPercent);
  ChangePixels(image, area, [factor](QRgb pixel) { return RedPixel(pixel, factor); });
}

void TurnRedBackToGrey(QImage& image, const QRegion& area, int brightnessPercent) {
  const int factor = BrightnessFactor(brightnessPercent);
  ChangePixels(image, area, [factor](QRgb pixel) {
    return IsTurnedRed(pixel) ? GreyPixel(pixel, factor) : pixel;
  });
}

}  // namespace kestrune
