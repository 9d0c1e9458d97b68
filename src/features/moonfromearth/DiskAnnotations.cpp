/*
 * Draws the annotations over the Moon's disk: grid, names, marks, overlays and sky directions. A
 * place on the Moon goes through ToDisk, which yields nothing behind the limb, and PixelOf then
 * turns the disk point, measured in disk radii, into a pixel. Names are chosen by NamedFeatures,
 * laid out by NamesWritten and only then painted. PaintDiskDrawings and PaintDiskMarks can be
 * called apart, drawings first where the marks are to lie on top, and both give the painter back
 * in the state they got it.
 */
#include "moonfromearth/DiskAnnotations.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string_view>

#include "diskdrawing/MoonDiskPicture.h"
#include "resources/EmbeddedFeatureIndex.h"

namespace kestrune {

namespace {

constexpr double kGridStepDeg = 10.0;
// Curves are drawn as straight pieces between samples this far apart: 181 samples along a
// parallel, 91 along a meridian. A larger step would make them angular and end them further from
// the limb.
constexpr double kGridSampleDeg = 2.0;
// Names nearer the limb than this (the cosine of the angle from the disk's centre) are too
// foreshortened to read.
constexpr double kNamedMinCosFromCentre = 0.25;
constexpr int kPoleMarkPx = 8;
constexpr int kPoleDotPx = 3;
const QColor kGridColour(255, 255, 255, 90);
const QColor kNameColour(255, 230, 140);
const QColor kSkyLetterColour(170, 200, 255);
const QColor kPoleColour(255, 90, 90);
// The colours of the marks on the map: the picked point's yellow, the rings of A and B, the
// search's orange.
constexpr double kMarkRadiusPx = 6.0;
const QColor kPickedColour(255, 255, 0);
const QColor kPointAColour(255, 0, 0);
const QColor kPointBColour(0, 0, 255);
const QColor kFoundMarkColour(255, 140, 0);

// Features that count as seas are named at any size, while craters must span enough pixels.
bool IsSea(FeatureKind kind) {
  return kind == FeatureKind::Mare || kind == FeatureKind::Oceanus;
}

void PaintMarks(QPainter& painter, const DiskAnnotations& annotations) {
  const DiskPlacement& placement = annotations.placement;
  // Yields nothing both for a mark that is not set and for one behind the limb, so neither is
  // drawn.
  const auto visible = [&placement](const std::optional<SelenographicPlace>& place) {
    return place ? placement.disk->ToDisk(*place) : std::nullopt;
  };
  // The rings must stay hollow to leave the place inside them visible.
  painter.setBrush(Qt::NoBrush);
  if (const std::optional<DiskPoint> picked = visible(annotations.marks.picked)) {
    const QPointF at = placement.PixelOf(*picked);
    painter.setPen(QPen(kPickedColour, 2.0));
    painter.drawLine(at - QPointF(kMarkRadiusPx, 0), at + QPointF(kMarkRadiusPx, 0));
    painter.drawLine(at - QPointF(0, kMarkRadiusPx), at + QPointF(0, kMarkRadiusPx));
  }
  // Drawn in this order, so where marks share a place the found one's ring covers those of A and
  // B.
  const std::pair<const std::optional<SelenographicPlace>*, QColor> rings[] = {
      {&annotations.marks.pointA, kPointAColour},
      {&annotations.marks.pointB, kPointBColour},
      {&annotations.marks.found, kFoundMarkColour}};
  for (const auto& [place, colour] : rings) {
    if (const std::optional<DiskPoint> point = visible(*place)) {
      painter.setPen(QPen(colour, 2.0));
      painter.drawEllipse(placement.PixelOf(*point), kMarkRadiusPx, kMarkRadiusPx);
    }
  }
}

void PaintGrid(QPainter& painter, const DiskPlacement& placement) {
  painter.setPen(QPen(kGridColour, 1.0));
  // Each line as runs of visible samples, broken where it passes behind the limb.
  const auto drawLine = [&](auto placeAt, double from, double to) {
    QPainterPath path;
    bool open = false;
    // The small tolerance keeps the last sample if adding up steps should overshoot the end by a
    // rounding error.
    for (double t = from; t <= to + 1e-9; t += kGridSampleDeg) {
      const std::optional<DiskPoint> point = placement.disk->ToDisk(placeAt(t));
      if (!point) {
        // The next visible sample then starts a new run; without this a straight line would cross
        // the disk between the points where the curve vanishes and returns.
        open = false;
        continue;
      }
      if (open) {
        path.lineTo(placement.PixelOf(*point));
      } else {
        path.moveTo(placement.PixelOf(*point));
        open = true;
      }
    }
    painter.drawPath(path);
  };
  // The parallels stop at 80° because at 90° they shrink to a point.
  for (double latitude = -80.0; latitude <= 80.0; latitude += kGridStepDeg) {
    drawLine([latitude](double lon) { return SelenographicPlace{latitude, lon}; }, -180.0, 180.0);
  }
  // Longitude 180° is left out, being the same meridian as -180°.
  for (double longitude = -180.0; longitude < 180.0; longitude += kGridStepDeg) {
    drawLine([longitude](double lat) { return SelenographicPlace{lat, longitude}; }, -90.0, 90.0);
  }
}

void PaintNames(QPainter& painter, const DiskAnnotations& annotations) {
  painter.setPen(kNameColour);
  painter.setFont(annotations.font);
  const QFontMetricsF metrics(annotations.font);
  for (const DiskName& name : NamesWritten(annotations)) {
    // The text is drawn from its baseline, which lies one ascent below the top of the box.
    painter.drawText(QPointF(name.box.left(), name.box.top() + metrics.ascent()), name.text);
  }
}

void PaintSky(QPainter& painter, const DiskAnnotations& annotations) {
  const DiskPlacement& placement = annotations.placement;
  const QFontMetricsF metrics(annotations.font);
  painter.setPen(kSkyLetterColour);
  painter.setFont(annotations.font);
  for (const SkyLetter& letter : SkyLettersOf(annotations)) {
    const QString text(letter.letter);
    // Centres the letter by moving left half its width and down half a capital's height, since
    // drawText starts at the left end of the baseline.
    painter.drawText(QPointF(letter.centre.x() - metrics.horizontalAdvance(text) / 2.0,
                             letter.centre.y() + metrics.capHeight() / 2.0),
                     text);
  }
  // The pole's direction on the drawing, a tick outward from the limb.
  const double turnRad = annotations.scene.view.turn.northTurnDeg * std::numbers::pi / 180.0;
  // A unit vector, so it lies on the limb: a turn of 0° gives (0, -1) and one of 90° gives (-1,
  // 0).
  const DiskPoint poleDirection{-std::sin(turnRad), -std::cos(turnRad)};
  painter.setPen(QPen(kPoleColour, 2.0));
  // The tick's outer end in disk radii: with a radius of 200 px it is 208 / 200 = 1.04.
  const double outer = (placement.radiusPx + kPoleMarkPx) / placement.radiusPx;
  painter.drawLine(placement.PixelOf(poleDirection),
                   placement.PixelOf({poleDirection.x * outer, poleDirection.y * outer}));
  // The tick is drawn in any case, but the dot only while the north pole itself is on the visible
  // side.
  if (const std::optional<DiskPoint> pole = placement.disk->ToDisk({90.0, 0.0})) {
    painter.setBrush(kPoleColour);
    painter.drawEllipse(placement.PixelOf(*pole), kPoleDotPx, kPoleDotPx);
  }
}

}  // namespace

// Falls back to the IAU name when a feature has no Polish one. The result is a view and owns no
// text, so it must not outlive what the feature's name refers to.
std::string_view DiskFeatureName(const IndexedFeature& feature, Language language) {
  if (language == Language::Polish && !feature.polishName.empty()) {
    return feature.polishName;
  }
  return feature.iauName;
}

// Returns pointers into the embedded index, in its order and without regard to overlaps. At 0.2 px
// per km, for example, a crater of 100 km spans 20 px, which is compared with the least span; the
// larger the disk is drawn, the more craters are named.
std::vector<const IndexedFeature*> NamedFeatures(const DiskAnnotations& annotations) {
  std::vector<const IndexedFeature*> named;
  const double pixelsPerKm = annotations.placement.radiusPx / kMoonSphereRadiusKm;
  const MoonVector& towards = annotations.placement.disk->TowardsObserver();
  for (const IndexedFeature& feature : EmbeddedFeatureIndex()) {
    const bool sea = IsSea(feature.kind);
    const bool largeCrater = feature.kind == FeatureKind::Crater &&
                             feature.diameterKm * pixelsPerKm >= kNamedCraterMinSpanPx;
    if (!sea && !largeCrater) {
      continue;
    }
    const MoonVector place = MoonVectorOf({feature.latitudeDeg, feature.longitudeDeg});
    // The dot product of two unit vectors is the cosine of the angle between the feature and the
    // disk's centre. The limit of 0.25 keeps features within about 75.5° of the centre, and the
    // far side, with negative values, drops out too.
    const double cosFromCentre =
        place[0] * towards[0] + place[1] * towards[1] + place[2] * towards[2];
    if (cosFromCentre >= kNamedMinCosFromCentre) {
      named.push_back(&feature);
    }
  }
  return named;
}

// Places names greedily, larger features first, so a small crater's name gives way to a sea's and
// not the reverse. A name that would overlap is left out, not moved. The stable sort keeps the
// index order among equal diameters, so the same view gives the same names.
std::vector<DiskName> NamesWritten(const DiskAnnotations& annotations) {
  std::vector<const IndexedFeature*> features = NamedFeatures(annotations);
  std::stable_sort(features.begin(), features.end(),
                   [](const IndexedFeature* a, const IndexedFeature* b) {
                     return a->diameterKm > b->diameterKm;
                   });
  const QFontMetricsF metrics(annotations.font);
  std::vector<DiskName> names;
  for (const IndexedFeature* feature : features) {
    const std::optional<DiskPoint> point =
        annotations.placement.disk->ToDisk({feature->latitudeDeg, feature->longitudeDeg});
    if (!point) {
      continue;
    }
    const std::string_view name = DiskFeatureName(*feature, annotations.language);
    QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    const QPointF at = annotations.placement.PixelOf(*point);
    const double widthPx = metrics.horizontalAdvance(text);
    // The box is centred on the feature across, and its baseline falls half an ascent below it:
    // with y = 100 and an ascent of 12 the top is 94 and the baseline 106. PaintNames relies on
    // this layout.
    const QRectF box(at.x() - widthPx / 2.0, at.y() - metrics.ascent() / 2.0, widthPx,
                     metrics.ascent() + metrics.descent());
    const bool overlaps = std::any_of(names.begin(), names.end(), [&box](const DiskName& placed) {
      return placed.box.intersects(box);
    });
    if (!overlaps) {
      names.push_back({feature, std::move(text), box});
    }
  }
  return names;
}

std::array<SkyLetter, 4> SkyLettersOf(const DiskAnnotations& annotations) {
  const DiskPlacement& placement = annotations.placement;
  const double radiusPx = placement.radiusPx;
  // The letters stand on a circle outside the limb. PixelOf counts in disk radii, so directions
  // are scaled by the ratio: a letter radius of 215 px around a disk of 200 px gives 1.075.
  const double letterRadius = radiusPx + kSkyMarginPx / 2.0 + kDiskMarginPx;
  const auto at = [&placement, radiusPx, letterRadius](const DiskPoint& direction) {
    return placement.PixelOf(
        {direction.x * letterRadius / radiusPx, direction.y * letterRadius / radiusPx});
  };
  const SkyDirections& sky = annotations.scene.sky;
  return {{{QLatin1Char('N'), at(sky.north)},
           {QLatin1Char('E'), at(sky.east)},
           {QLatin1Char('S'), at(sky.south)},
           {QLatin1Char('W'), at(sky.west)}}};
}

void PaintDiskDrawings(QPainter& painter, const DiskAnnotations& annotations) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  if (annotations.drawings.grid) {
    PaintGrid(painter, annotations.placement);
  }
  if (annotations.drawings.names) {
    PaintNames(painter, annotations);
  }
  painter.restore();
}

void PaintDiskMarks(QPainter& painter, const DiskAnnotations& annotations) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  PaintMarks(painter, annotations);
  for (const DiskOverlay* overlay : annotations.overlays) {
    // Each overlay gets its own saved state, so a pen, brush or transform it sets does not carry
    // over to the next one or to the sky letters.
    painter.save();
    overlay->Paint(painter, annotations.placement);
    painter.restore();
  }
  PaintSky(painter, annotations);
  painter.restore();
}

void PaintDiskAnnotations(QPainter& painter, const DiskAnnotations& annotations) {
  PaintDiskDrawings(painter, annotations);
  PaintDiskMarks(painter, annotations);
}

}  // namespace kestrune
