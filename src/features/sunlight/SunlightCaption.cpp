#include "sunlight/SunlightCaption.h"

#include <QDateTime>
#include <cmath>

#include "controls/Captions.h"

namespace kestrune {

namespace {

constexpr double kFullCircleDeg = 360.0;

// Tenths of a degree; a value that rounds to zero reads as zero, never as a negative zero.
double RoundedToTenth(double valueDeg) {
  const double rounded = std::round(valueDeg * 10.0) / 10.0;
  return rounded == 0.0 ? 0.0 : rounded;
}

QString Tenths(double valueDeg) {
  return QString::number(valueDeg, 'f', 1);  // the C locale's full stop, always
}

}  // namespace

QString UtcMinuteText(std::int64_t unixSecondsUtc) {
  return QDateTime::fromSecsSinceEpoch(unixSecondsUtc, Qt::UTC)
      .toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

QString SunlightCaption(const SubsolarPoint& sun, std::int64_t unixSecondsUtc, Language language) {
  double colongitude = RoundedToTenth(sun.ColongitudeDeg());
  if (colongitude >= kFullCircleDeg) {
    colongitude = 0.0;  // 359.96 and above round up to the full circle
  }
  const double latitude = RoundedToTenth(sun.LatitudeDeg());
  const QString signedLatitude =
      (latitude < 0.0 ? QStringLiteral("-") : QStringLiteral("+")) + Tenths(std::fabs(latitude));
  return Caption(language, "Sun: colongitude %1°, latitude %2° · %3 UTC",
                 "Słońce: kolongituda %1°, szerokość %2° · %3 UTC")
      .arg(Tenths(colongitude), signedLatitude, UtcMinuteText(unixSecondsUtc));
}

}  // namespace kestrune
