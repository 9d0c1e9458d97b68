/*
 * Builds the caption's text from an instant and a view of the Moon, joining the instant in UTC to
 * the figures of the view. The numbers go through QString::number, which writes a full stop
 * whatever the locale, and the part on the Moon's altitude and azimuth is added only when the view
 * has a local observer.
 */
#include "moonfromearth/FromEarthCaption.h"

#include <QDateTime>
#include <cmath>

#include "controls/Captions.h"

namespace kestrune {

namespace {

// With an explicit sign, a true minus sign for negative values, and no "-0.00".
QString Signed(double value, int decimals) {
  QString digits = QString::number(std::abs(value), 'f', decimals);
  // True when the rounded digits are nothing but zeros and the point: -0.004 at two decimals gives
  // "0.00", three zeros and one point in four characters, so it is written "+0.00".
  const bool zero =
      digits.count(QLatin1Char('0')) + digits.count(QLatin1Char('.')) == digits.size();
  return (value < 0.0 && !zero ? QStringLiteral("−") : QStringLiteral("+")) + digits;
}

QString Fixed(double value, int decimals) {
  return QString::number(value, 'f', decimals);
}

}  // namespace

QString MoonViewText(const MoonView& view, Language language) {
  QString text =
      Caption(language,
              "libration longitude %1°, latitude %2° · axis %3° · illuminated %4 % · "
              "colongitude %5°",
              "libracja: długość %1°, szerokość %2° · oś %3° · oświetlone %4 % · "
              "kolongituda %5°")
          .arg(Signed(view.libration.longitudeDeg, 2), Signed(view.libration.latitudeDeg, 2),
               Fixed(view.axisPositionAngleDeg, 2),
               QString::number(std::lround(view.illuminatedFraction * 100.0)),
               Fixed(view.sun.ColongitudeDeg(), 2));
  if (view.local) {
    const HorizonPlace& moon = view.local->moon;
    text += Caption(language, " · altitude %1°%2, azimuth %3°", " · wysokość %1°%2, azymut %3°")
                .arg(Signed(moon.altitudeDeg, 1),
                     moon.altitudeDeg < 0.0
                         ? Caption(language, " (below the horizon)", " (pod horyzontem)")
                         : QString(),
                     Fixed(moon.azimuthDeg, 1));
  }
  return text;
}

QString UtcInstantText(std::int64_t unixSecondsUtc) {
  // Seconds are cut off, not rounded: 20:00:59 reads "20:00".
  return QDateTime::fromSecsSinceEpoch(unixSecondsUtc, Qt::UTC)
             .toString(QStringLiteral("yyyy-MM-dd HH:mm")) +
         QStringLiteral(" UTC");
}

QString FromEarthCaption(std::int64_t unixSecondsUtc, const MoonView& view, Language language) {
  return UtcInstantText(unixSecondsUtc) + QStringLiteral(" · ") + MoonViewText(view, language);
}

}  // namespace kestrune
