#pragma once

// A window's pixels as the screen shows them, and the rule of night vision's pixels: green and
// blue each at most a tenth of the red plus 8 (of 255).

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <algorithm>
#include <optional>

namespace kestrune_test {

// The window's pixels as the window system shows them, once what was asked for is painted.
inline QImage WindowOnScreen(QWidget& window) {
  QApplication::processEvents();
  return window.screen()
      ->grabWindow(window.winId())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

inline bool RedOnly(QRgb pixel) {
  const int allowed = qRed(pixel) / 10 + 8;
  return qGreen(pixel) <= allowed && qBlue(pixel) <= allowed;
}

// The first pixel that breaks the rule, or nothing.
inline std::optional<QPoint> NotRedOnly(const QImage& shown) {
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (!RedOnly(shown.pixel(x, y))) {
        return QPoint(x, y);
      }
    }
  }
  return std::nullopt;
}

// What a failed check of the rule tells: the first pixel that breaks it, or that none does.
inline QString RedOnlyComplaint(const QImage& shown) {
  const std::optional<QPoint> wrong = NotRedOnly(shown);
  if (!wrong) {
    return QStringLiteral("every pixel is red only");
  }
  return QStringLiteral("pixel (%1, %2) of %3 x %4 is #%5")
      .arg(wrong->x())
      .arg(wrong->y())
      .arg(shown.width())
      .arg(shown.height())
      .arg(shown.pixel(*wrong) & 0xffffff, 6, 16, QLatin1Char('0'));
}

inline int BrightestRed(const QImage& shown) {
  int brightest = 0;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      brightest = std::max(brightest, qRed(shown.pixel(x, y)));
    }
  }
  return brightest;
}

}  // namespace kestrune_test
