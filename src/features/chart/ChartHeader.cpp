/*
 * Builds the header's texts from the chart's content alone, one helper to a line, with no drawing
 * or measuring. ChartHeaderLines gathers them in a fixed order, title first; both the page's
 * layout and the PDF's own title read that list. The instant is given as seconds in UTC and
 * becomes local time only here, through the system's time zone.
 */
#include "chart/ChartHeader.h"

#include <QDateTime>
#include <QStringList>
#include <cstdlib>

#include "controls/Captions.h"
#include "geometry/AngleText.h"
#include "moonfromearth/FromEarthCaption.h"

namespace kestrune {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

QString TwoDigits(int number) {
  return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// "+01:00", "-03:30", "+01:19:32".
QString OffsetText(int offsetSeconds) {
  // The sign is taken apart first, so the divisions work on a positive number: -12600 gives 12600,
  // then 3 hours and 1800 / 60 = 30 minutes, "-03:30".
  const int magnitude = std::abs(offsetSeconds);
  QString text = (offsetSeconds < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
                 TwoDigits(magnitude / kSecondsPerHour) + QLatin1Char(':') +
                 TwoDigits(magnitude % kSecondsPerHour / kSecondsPerMinute);
  // Seconds show only when the offset has some: 4772 is 1 hour, 19 minutes and 32 seconds, while
  // 3600 stops at "+01:00".
  if (magnitude % kSecondsPerMinute != 0) {
    text += QLatin1Char(':') + TwoDigits(magnitude % kSecondsPerMinute);
  }
  return text;
}

QString TitleLine(const ChartContent& content) {
  return Caption(content.language, "The Moon from the Earth · local time %1 · %2",
                 "Księżyc z Ziemi · czas lokalny %1 · %2")
      .arg(LocalInstantText(content.unixSecondsUtc), UtcInstantText(content.unixSecondsUtc));
}

QString ObserverLine(const ChartContent& content) {
  const Language language = content.language;
  // An empty surface place stands for the Earth's centre, so the coordinates are read only past
  // this check.
  const std::optional<GeodeticPlace>& surface = content.observer.Surface();
  if (!surface) {
    return Caption(language, "Observer: the Earth's centre (the geocentric view)",
                   "Obserwator: środek Ziemi (widok geocentryczny)");
  }
  return Caption(language, "Observer: %1, %2, %3 m", "Obserwator: %1, %2, %3 m")
      .arg(
          QString::fromStdString(FormatDecimalAngle(surface->LatitudeDeg(), AngleKind::Latitude)),
          QString::fromStdString(FormatDecimalAngle(surface->LongitudeDeg(), AngleKind::Longitude)),
          QString::number(surface->HeightM(), 'f', 0));
}

QString OrientationLine(const ChartContent& content) {
  const Language language = content.language;
  const EyepieceOrientation& orientation = content.orientation;
  QStringList parts;
  // The order of the cases matters: the note on the missing zenith appears only when the zenith
  // was asked for from the Earth's centre, not when celestial north was chosen anyway.
  if (orientation.up == DrawingUp::kCelestialNorth) {
    parts.append(Caption(language, "up is the celestial north", "u góry północ nieba"));
  } else if (content.observer.IsEarthCentre()) {
    parts.append(Caption(language, "up is the celestial north (the Earth's centre has no zenith)",
                         "u góry północ nieba (środek Ziemi nie ma zenitu)"));
  } else {
    parts.append(Caption(language, "up is the zenith", "u góry zenit"));
  }
  if (orientation.turnedHalfCircle) {
    parts.append(Caption(language, "turned 180° (a telescope without a diagonal)",
                         "obrócony o 180° (teleskop bez kątówki)"));
  }
  if (orientation.mirrored) {
    parts.append(Caption(language, "mirrored (star diagonal)", "lustrzany (kątówka)"));
  }
  return Caption(language, "Orientation: ", "Orientacja: ") + parts.join(QStringLiteral(", ")) +
         Caption(language,
                 " · N, E, S, W at the edge: the sky's directions · red mark: the Moon's north "
                 "pole",
                 " · N, E, S, W na brzegu: strony nieba · czerwony znak: północny biegun "
                 "Księżyca");
}

QString MoonLine(const ChartContent& content) {
  QString text = MoonViewText(content.view, content.language);
  // An empty text has no first character to raise.
  if (!text.isEmpty()) {
    text[0] = text[0].toUpper();
  }
  return text;
}

}  // namespace

QString LocalInstantText(std::int64_t unixSecondsUtc) {
  // The offset is the zone's at this instant, not today's, so a summer date keeps its summer
  // offset. The format drops the seconds without rounding: 20:59:59 reads 20:59.
  const QDateTime local = QDateTime::fromSecsSinceEpoch(unixSecondsUtc, Qt::LocalTime);
  return local.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QStringLiteral(" (UTC") +
         OffsetText(local.offsetFromUtc()) + QLatin1Char(')');
}

// The title must stay first, as the PDF's title is taken from the front of the list. An empty
// instrument line is left out, so no blank row is laid out for it.
std::vector<ChartHeaderLine> ChartHeaderLines(const ChartContent& content) {
  std::vector<ChartHeaderLine> lines = {{TitleLine(content), true},
                                        {ObserverLine(content)},
                                        {OrientationLine(content)},
                                        {MoonLine(content)}};
  if (!content.instrumentLine.isEmpty()) {
    lines.push_back({content.instrumentLine});
  }
  return lines;
}

}  // namespace kestrune
