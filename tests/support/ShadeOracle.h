#pragma once

// What the panel should show of the map under sunlight, worked out pixel by pixel from the Sun's
// elevation, independently of how the shaded map draws it; and what it does show.

#include <QImage>
#include <QLabel>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <cmath>
#include <cstdlib>

#include "astronomy/SubsolarPoint.h"
#include "astronomy/SunlightGeometry.h"
#include "geometry/MapFrame.h"
#include "overlay/OverlayBitmap.h"

namespace kestrune_test {

// The screen may round a shaded level either way, and blend once more.
inline constexpr int kShadeLevelTolerance = 2;

// Each of red, green and blue times the factor.
inline QRgb Scaled(QRgb pixel, double factor) {
  const auto channel = [factor](int value) {
    return static_cast<int>(std::lround(value * factor));
  };
  return qRgb(channel(qRed(pixel)), channel(qGreen(pixel)), channel(qBlue(pixel)));
}

inline bool Near(QRgb shown, QRgb expected) {
  return std::abs(qRed(shown) - qRed(expected)) <= kShadeLevelTolerance &&
         std::abs(qGreen(shown) - qGreen(expected)) <= kShadeLevelTolerance &&
         std::abs(qBlue(shown) - qBlue(expected)) <= kShadeLevelTolerance;
}

// The factor of the map's brightness at a map pixel, from the Sun's elevation there.
inline double FactorAt(const kestrune::MapFrame& map, QPoint mapPixel,
                       const kestrune::SubsolarPoint& sun) {
  return kestrune::ShadeFactor(kestrune::SunElevationDeg(map.MapYToLatitude(mapPixel.y()),
                                                         map.MapXToLongitude(mapPixel.x()), sun));
}

// The panel's pixels as the screen would show them.
inline QImage PanelShot(QWidget& panel) {
  return panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether a label over the map (the Sun's, the readout, the picked point's light) covers a panel
// point: the map is not seen there.
inline bool UnderALabel(const QWidget& panel, QPoint panelPoint) {
  for (const QLabel* label : panel.findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (label->isVisible() && label->geometry().contains(panelPoint)) {
      return true;
    }
  }
  return false;
}

// What the panel shows where the map is at night: the pixels the overlay draws on, each in the
// overlay's own colour, and every other one the map's at the night's factor.
struct NightSide {
  int drawn = 0;
  int shaded = 0;
  // The pixels shown otherwise, and the first of them.
  int wrong = 0;
  QString firstWrong;
};

// Reads the night side off a shot of the panel whose top-left corner shows the map pixel `origin`.
inline NightSide ReadNightSide(QWidget& panel, QPoint origin, const kestrune::MapFrame& map,
                               const QImage& picture, const kestrune::OverlayBitmap& overlay,
                               const kestrune::SubsolarPoint& sun) {
  const QImage shot = PanelShot(panel);
  NightSide night;
  for (int py = 0; py < shot.height(); ++py) {
    for (int px = 0; px < shot.width(); ++px) {
      const QPoint mapPixel = origin + QPoint(px, py);
      if (UnderALabel(panel, QPoint(px, py)) ||
          FactorAt(map, mapPixel, sun) > kestrune::kNightShadeFactor) {
        continue;
      }
      const QRgb drawn = overlay.ColourAt(mapPixel.x(), mapPixel.y());
      const QRgb shown = shot.pixel(px, py);
      const bool isDrawn = drawn != kestrune::kBlack;
      const QRgb expected =
          isDrawn ? drawn : Scaled(picture.pixel(mapPixel), kestrune::kNightShadeFactor);
      if (isDrawn ? shown != expected : !Near(shown, expected)) {
        if (night.wrong++ == 0) {
          night.firstWrong = QStringLiteral("map pixel (%1, %2) shows %3, not %4")
                                 .arg(mapPixel.x())
                                 .arg(mapPixel.y())
                                 .arg(shown, 0, 16)
                                 .arg(expected, 0, 16);
        }
        continue;
      }
      ++(isDrawn ? night.drawn : night.shaded);
    }
  }
  return night;
}

}  // namespace kestrune_test
