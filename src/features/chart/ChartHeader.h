#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "chart/ChartContent.h"

namespace kestrune {

// A line of the chart's header; the first, the title, stands out.
struct ChartHeaderLine {
  QString text;
  bool title = false;
};

// The header of the chart in its language, a line each:
// - the title with the instant to the minute in the local time of the system's time zone (TZ
//   when set) with its offset, and in UTC: "The Moon from the Earth · local time 2027-01-03 21:00
//   (UTC+01:00) · 2027-01-03 20:00 UTC";
// - the observer's place: "Observer: 52.230 N, 21.010 E, 110 m", or the Earth's centre;
// - the orientation in words, with what the letters and the red mark round the disk show:
//   "Orientation: up is the zenith, mirrored (star diagonal) · N, E, S, W at the edge: the sky's
//   directions · red mark: the Moon's north pole" (from the Earth's centre, which has no zenith, up
//   is the celestial north whatever was asked, and the line says so);
// - the libration, the axis, the lit fraction, the colongitude and, from a place on the Earth,
//   the Moon's altitude and azimuth, as the window's label words them
//   (moonfromearth/FromEarthCaption.h);
// - the instrument's line, when the chart has one.
std::vector<ChartHeaderLine> ChartHeaderLines(const ChartContent& content);

// The local time of the instant to the minute with the zone's offset then: "2027-01-03 21:00
// (UTC+01:00)", and "(UTC+01:19:32)" for an offset with seconds.
QString LocalInstantText(std::int64_t unixSecondsUtc);

}  // namespace kestrune
