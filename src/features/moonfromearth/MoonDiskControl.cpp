#include "moonfromearth/MoonDiskControl.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "catalog/FeatureText.h"
#include "diskdrawing/MoonDiskPicture.h"
#include "resources/EmbeddedFeatureIndex.h"
#include "resources/SideBySide.h"

namespace kestrune {

namespace {

constexpr double kGridStepDeg = 10.0;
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

QPoint PixelUnder(QPointF position) {
  return QPoint(static_cast<int>(std::floor(position.x())),
                static_cast<int>(std::floor(position.y())));
}

bool IsSea(FeatureKind kind) {
  return kind == FeatureKind::Mare || kind == FeatureKind::Oceanus;
}

}  // namespace

std::string_view DiskFeatureName(const IndexedFeature& feature, Language language) {
  if (language == Language::Polish && !feature.polishName.empty()) {
    return feature.polishName;
  }
  return feature.iauName;
}

const IndexedFeature* SmallestFeatureAt(const SelenographicPlace& place) {
  return EmbeddedFeatureLocator().FeatureAt(place.latitudeDeg, place.longitudeDeg);
}

MoonDiskControl::MoonDiskControl(const QImage& map, QWidget* parent)
    : QWidget(parent), map_(map), disk_(DiskView{}) {
  setObjectName(QStringLiteral("MoonDisk"));
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(2 * kSkyMarginPx + 64, 2 * kSkyMarginPx + 64);
}

void MoonDiskControl::Show(const DiskScene& scene) {
  scene_ = scene;
  disk_ = OrthographicDisk(scene.view);
  pictureStale_ = true;
  update();
}

void MoonDiskControl::SetDrawings(const DiskDrawings& drawings) {
  drawings_ = drawings;
  update();
}

void MoonDiskControl::SetMarks(const DiskMarks& marks) {
  marks_ = marks;
  update();
}

void MoonDiskControl::AddOverlay(const DiskOverlay& overlay) {
  overlays_.push_back(&overlay);
  update();
}

void MoonDiskControl::RemoveOverlay(const DiskOverlay& overlay) {
  std::erase(overlays_, &overlay);
  update();
}

DiskPlacement MoonDiskControl::Placement() const {
  return {&disk_, PixelOf({0.0, 0.0}), radiusPx_};
}

void MoonDiskControl::SetLanguage(Language language) {
  language_ = language;
  update();
}

QPoint MoonDiskControl::PictureOrigin() const {
  return QPoint((width() - side_) / 2, (height() - side_) / 2);
}

DiskPoint MoonDiskControl::DiskPointOf(QPoint pixel) const {
  const QPoint origin = PictureOrigin();
  const double centre = side_ / 2.0;
  return {(pixel.x() - origin.x() + 0.5 - centre) / radiusPx_,
          (pixel.y() - origin.y() + 0.5 - centre) / radiusPx_};
}

std::optional<SelenographicPlace> MoonDiskControl::PlaceAt(QPoint pixel) const {
  if (radiusPx_ <= 0.0) {
    return std::nullopt;
  }
  return disk_.ToPlace(DiskPointOf(pixel));
}

QPointF MoonDiskControl::PixelOf(const DiskPoint& point) const {
  const QPoint origin = PictureOrigin();
  const double centre = side_ / 2.0;
  return {origin.x() + centre + point.x * radiusPx_, origin.y() + centre + point.y * radiusPx_};
}

bool MoonDiskControl::FitToSize() {
  const int side = std::clamp(std::min(width(), height()) - 2 * kSkyMarginPx, 0, kMaxPictureSidePx);
  if (side == side_) {
    return false;
  }
  side_ = side;
  radiusPx_ = CanvasWithMargin(side_).radiusPx;
  return true;
}

void MoonDiskControl::DrawMoon() {
  pictureStale_ = false;
  if (side_ <= 0) {
    picture_ = QImage();
    return;
  }
  DrawMoonDisk(map_, disk_, scene_.sun, CanvasWithMargin(side_), ThreadsForThisMachine(), picture_);
  ++drawCount_;
}

void MoonDiskControl::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (FitToSize()) {
    pictureStale_ = true;
  }
}

void MoonDiskControl::paintEvent(QPaintEvent* event) {
  if (pictureStale_) {
    DrawMoon();
  }
  QPainter painter(this);
  painter.fillRect(event->rect(), Qt::black);
  if (picture_.isNull()) {
    return;
  }
  painter.drawImage(PictureOrigin(), picture_);
  painter.setRenderHint(QPainter::Antialiasing);
  if (drawings_.grid) {
    PaintGrid(painter);
  }
  if (drawings_.names) {
    PaintNames(painter);
  }
  PaintMarks(painter);
  const DiskPlacement placement = Placement();
  for (const DiskOverlay* overlay : overlays_) {
    painter.save();
    overlay->Paint(painter, placement);
    painter.restore();
  }
  PaintSky(painter);
}

void MoonDiskControl::PaintMarks(QPainter& painter) const {
  const auto visible = [this](const std::optional<SelenographicPlace>& place) {
    return place ? disk_.ToDisk(*place) : std::nullopt;
  };
  painter.setBrush(Qt::NoBrush);
  if (const std::optional<DiskPoint> picked = visible(marks_.picked)) {
    const QPointF at = PixelOf(*picked);
    painter.setPen(QPen(kPickedColour, 2.0));
    painter.drawLine(at - QPointF(kMarkRadiusPx, 0), at + QPointF(kMarkRadiusPx, 0));
    painter.drawLine(at - QPointF(0, kMarkRadiusPx), at + QPointF(0, kMarkRadiusPx));
  }
  const std::pair<const std::optional<SelenographicPlace>*, QColor> rings[] = {
      {&marks_.pointA, kPointAColour},
      {&marks_.pointB, kPointBColour},
      {&marks_.found, kFoundMarkColour}};
  for (const auto& [place, colour] : rings) {
    if (const std::optional<DiskPoint> point = visible(*place)) {
      painter.setPen(QPen(colour, 2.0));
      painter.drawEllipse(PixelOf(*point), kMarkRadiusPx, kMarkRadiusPx);
    }
  }
}

void MoonDiskControl::PaintGrid(QPainter& painter) const {
  painter.setPen(QPen(kGridColour, 1.0));
  // Each line as runs of visible samples, broken where it passes behind the limb.
  const auto drawLine = [&](auto placeAt, double from, double to) {
    QPainterPath path;
    bool open = false;
    for (double t = from; t <= to + 1e-9; t += kGridSampleDeg) {
      const std::optional<DiskPoint> point = disk_.ToDisk(placeAt(t));
      if (!point) {
        open = false;
        continue;
      }
      if (open) {
        path.lineTo(PixelOf(*point));
      } else {
        path.moveTo(PixelOf(*point));
        open = true;
      }
    }
    painter.drawPath(path);
  };
  for (double latitude = -80.0; latitude <= 80.0; latitude += kGridStepDeg) {
    drawLine([latitude](double lon) { return SelenographicPlace{latitude, lon}; }, -180.0, 180.0);
  }
  for (double longitude = -180.0; longitude < 180.0; longitude += kGridStepDeg) {
    drawLine([longitude](double lat) { return SelenographicPlace{lat, longitude}; }, -90.0, 90.0);
  }
}

std::vector<const IndexedFeature*> MoonDiskControl::NamedFeatures() const {
  std::vector<const IndexedFeature*> named;
  const double pixelsPerKm = radiusPx_ / kMoonSphereRadiusKm;
  for (const IndexedFeature& feature : EmbeddedFeatureIndex()) {
    const bool sea = IsSea(feature.kind);
    const bool largeCrater = feature.kind == FeatureKind::Crater &&
                             feature.diameterKm * pixelsPerKm >= kNamedCraterMinSpanPx;
    if (!sea && !largeCrater) {
      continue;
    }
    const MoonVector place = MoonVectorOf({feature.latitudeDeg, feature.longitudeDeg});
    const MoonVector& towards = disk_.TowardsObserver();
    const double cosFromCentre =
        place[0] * towards[0] + place[1] * towards[1] + place[2] * towards[2];
    if (cosFromCentre >= kNamedMinCosFromCentre) {
      named.push_back(&feature);
    }
  }
  return named;
}

std::vector<DiskName> MoonDiskControl::Names() const {
  std::vector<const IndexedFeature*> features = NamedFeatures();
  std::stable_sort(features.begin(), features.end(),
                   [](const IndexedFeature* a, const IndexedFeature* b) {
                     return a->diameterKm > b->diameterKm;
                   });
  const QFontMetricsF metrics(font());
  std::vector<DiskName> names;
  for (const IndexedFeature* feature : features) {
    const std::optional<DiskPoint> point =
        disk_.ToDisk({feature->latitudeDeg, feature->longitudeDeg});
    if (!point) {
      continue;
    }
    const std::string_view name = DiskFeatureName(*feature, language_);
    QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    const QPointF at = PixelOf(*point);
    const double widthPx = metrics.horizontalAdvance(text);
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

void MoonDiskControl::PaintNames(QPainter& painter) const {
  painter.setPen(kNameColour);
  const QFontMetricsF metrics(font());
  for (const DiskName& name : Names()) {
    painter.drawText(QPointF(name.box.left(), name.box.top() + metrics.ascent()), name.text);
  }
}

std::array<SkyLetter, 4> MoonDiskControl::SkyLetters() const {
  const double letterRadius = radiusPx_ + kSkyMarginPx / 2.0 + kDiskMarginPx;
  const auto at = [this, letterRadius](const DiskPoint& direction) {
    return PixelOf(
        {direction.x * letterRadius / radiusPx_, direction.y * letterRadius / radiusPx_});
  };
  return {{{QLatin1Char('N'), at(scene_.sky.north)},
           {QLatin1Char('E'), at(scene_.sky.east)},
           {QLatin1Char('S'), at(scene_.sky.south)},
           {QLatin1Char('W'), at(scene_.sky.west)}}};
}

void MoonDiskControl::PaintSky(QPainter& painter) const {
  const QFontMetricsF metrics(font());
  painter.setPen(kSkyLetterColour);
  for (const SkyLetter& letter : SkyLetters()) {
    const QString text(letter.letter);
    painter.drawText(QPointF(letter.centre.x() - metrics.horizontalAdvance(text) / 2.0,
                             letter.centre.y() + metrics.capHeight() / 2.0),
                     text);
  }
  // The pole's direction on the drawing, a tick outward from the limb.
  const double turnRad = scene_.view.turn.northTurnDeg * std::numbers::pi / 180.0;
  const DiskPoint poleDirection{-std::sin(turnRad), -std::cos(turnRad)};
  painter.setPen(QPen(kPoleColour, 2.0));
  const double outer = (radiusPx_ + kPoleMarkPx) / radiusPx_;
  painter.drawLine(PixelOf(poleDirection),
                   PixelOf({poleDirection.x * outer, poleDirection.y * outer}));
  if (const std::optional<DiskPoint> pole = disk_.ToDisk({90.0, 0.0})) {
    painter.setBrush(kPoleColour);
    painter.drawEllipse(PixelOf(*pole), kPoleDotPx, kPoleDotPx);
  }
}

bool MoonDiskControl::event(QEvent* event) {
  if (event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<SelenographicPlace> place = PlaceAt(help->pos());
    const IndexedFeature* feature = place ? SmallestFeatureAt(*place) : nullptr;
    if (feature == nullptr) {
      QToolTip::hideText();
      event->ignore();
    } else {
      QToolTip::showText(help->globalPos(),
                         QString::fromStdString(FeatureDescription(*feature, language_)), this);
    }
    return true;
  }
  return QWidget::event(event);
}

void MoonDiskControl::mouseMoveEvent(QMouseEvent* event) {
  const std::optional<SelenographicPlace> place = PlaceAt(PixelUnder(event->position()));
  emit PointerPlaceChanged(place);
  if (place && (event->buttons() & Qt::LeftButton)) {
    emit DraggedOver(*place);
  }
}

void MoonDiskControl::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    return;
  }
  if (const std::optional<SelenographicPlace> place = PlaceAt(PixelUnder(event->position()))) {
    emit PlaceClicked(*place);
  }
}

void MoonDiskControl::leaveEvent(QEvent* event) {
  QWidget::leaveEvent(event);
  emit PointerPlaceChanged(std::nullopt);
}

}  // namespace kestrune
