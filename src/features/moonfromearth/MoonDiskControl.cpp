/*
 * Shows the Moon's disk in a widget, keeps it up to date and turns the pointer's pixels into
 * places on the Moon. Setters and events only store state and raise stale flags; the next paint
 * does the drawing, in layers: the Moon's picture, then a copy of it with the grid and names, then
 * the marks straight on the widget. Drawing, annotations and pointer all work from the same side,
 * radius and projection, so a pixel answers for the place painted there.
 */
#include "moonfromearth/MoonDiskControl.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "catalog/FeatureText.h"
#include "diskdrawing/MoonDiskPicture.h"
#include "resources/EmbeddedFeatureIndex.h"
#include "resources/SideBySide.h"

namespace kestrune {

namespace {

// How far beyond the Moon's picture a name written near the limb may reach: the longest names are
// some 150 pixels wide, centred within the disk.
constexpr int kDrawingsReachPx = 96;

// Rounds down rather than toward zero: a position of -0.5 falls in pixel -1, where a plain cast
// would give pixel 0.
QPoint PixelUnder(QPointF position) {
  return QPoint(static_cast<int>(std::floor(position.x())),
                static_cast<int>(std::floor(position.y())));
}

}  // namespace

const IndexedFeature* SmallestFeatureAt(const SelenographicPlace& place) {
  return EmbeddedFeatureLocator().FeatureAt(place.latitudeDeg, place.longitudeDeg);
}

MoonDiskControl::MoonDiskControl(const QImage& map, QWidget* parent)
    : QWidget(parent), map_(map), disk_(DiskView{}) {
  setObjectName(QStringLiteral("MoonDisk"));
  setMouseTracking(true);
  // Qt no longer clears the background before a paint, so each path through paintEvent must fill
  // the exposed area itself.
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
  drawnStale_ = true;
  update();
}

void MoonDiskControl::SetMarks(const DiskMarks& marks) {
  marks_ = marks;
  update();
}

void MoonDiskControl::AddOverlay(const DiskOverlay& overlay) {
  // Only the address is kept, so the overlay must live until RemoveOverlay is called for it.
  overlays_.push_back(&overlay);
  update();
}

void MoonDiskControl::RemoveOverlay(const DiskOverlay& overlay) {
  std::erase(overlays_, &overlay);
  update();
}

DiskPlacement MoonDiskControl::Placement() const {
  // Points at the control's own projection, so the placement must not outlive the control.
  return {&disk_, PixelOf({0.0, 0.0}), radiusPx_};
}

void MoonDiskControl::SetLanguage(Language language) {
  language_ = language;
  drawnStale_ = true;
  update();
}

QPoint MoonDiskControl::PictureOrigin() const {
  return QPoint((width() - side_) / 2, (height() - side_) / 2);
}

DiskPoint MoonDiskControl::DiskPointOf(QPoint pixel) const {
  const QPoint origin = PictureOrigin();
  const double centre = side_ / 2.0;
  // The half aims at the pixel's centre: with a side of 100 and the origin at 0, pixel 49 lies at
  // -0.5 / radius, just left of the middle.
  return {(pixel.x() - origin.x() + 0.5 - centre) / radiusPx_,
          (pixel.y() - origin.y() + 0.5 - centre) / radiusPx_};
}

std::optional<SelenographicPlace> MoonDiskControl::PlaceAt(QPoint pixel) const {
  // The radius is 0 until a size has been fitted, and DiskPointOf divides by it.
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
  // A control of 1000 x 700 gets a side of 700 - 36 = 664; one smaller than its margins gets 0
  // rather than a negative side.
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
  // Raised even when the side is unchanged: widening the control moves the picture's origin and
  // the edges that clip the drawn area.
  drawnStale_ = true;
}

void MoonDiskControl::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    drawnStale_ = true;
  }
}

void MoonDiskControl::DrawDrawings() {
  drawnStale_ = false;
  if (!drawings_.grid && !drawings_.names) {
    drawn_ = QImage();
    return;
  }
  // The picture and the sky round it as far as a name near the limb may reach, within the control.
  const QRect area =
      QRect(PictureOrigin(), QSize(side_, side_))
          .adjusted(-kDrawingsReachPx, -kDrawingsReachPx, kDrawingsReachPx, kDrawingsReachPx)
          .intersected(rect());
  // The image is allocated again only when its size changes; otherwise it is refilled.
  if (drawn_.size() != area.size()) {
    drawn_ = QImage(area.size(), QImage::Format_RGB32);
  }
  drawnOrigin_ = area.topLeft();
  drawn_.fill(Qt::black);
  QPainter painter(&drawn_);
  // Lets the picture and the annotations be painted in the control's coordinates although the
  // image starts at drawnOrigin_.
  painter.translate(-drawnOrigin_);
  painter.drawImage(PictureOrigin(), picture_);
  PaintDiskDrawings(painter, Annotations());
}

void MoonDiskControl::paintEvent(QPaintEvent* event) {
  if (pictureStale_) {
    DrawMoon();
    // The copy with the drawings contains the Moon's picture, so it has to be remade after it.
    drawnStale_ = true;
  }
  QPainter painter(this);
  if (picture_.isNull()) {
    painter.fillRect(event->rect(), Qt::black);
    return;
  }
  if (drawnStale_) {
    DrawDrawings();
  }
  painter.fillRect(event->rect(), Qt::black);
  if (drawn_.isNull()) {
    painter.drawImage(PictureOrigin(), picture_);
  } else {
    painter.drawImage(drawnOrigin_, drawn_);
  }
  PaintDiskMarks(painter, Annotations());
}

DiskAnnotations MoonDiskControl::Annotations() const {
  return {Placement(), scene_, drawings_, marks_, language_, font(), overlays_};
}

std::vector<const IndexedFeature*> MoonDiskControl::NamedFeatures() const {
  // The qualified name is needed, as the member of the same name hides the free function.
  return kestrune::NamedFeatures(Annotations());
}

std::vector<DiskName> MoonDiskControl::Names() const {
  return NamesWritten(Annotations());
}

std::array<SkyLetter, 4> MoonDiskControl::SkyLetters() const {
  return SkyLettersOf(Annotations());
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
    // Handled here in both cases, so the base class does not show a tooltip of its own.
    return true;
  }
  return QWidget::event(event);
}

void MoonDiskControl::mouseMoveEvent(QMouseEvent* event) {
  const std::optional<SelenographicPlace> place = PlaceAt(PixelUnder(event->position()));
  emit PointerPlaceChanged(place);
  // A move tells the buttons held down through buttons(); button() names only the one that caused
  // a press or release.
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
  // No move event follows once the pointer has left, so the last place is withdrawn here.
  emit PointerPlaceChanged(std::nullopt);
}

}  // namespace kestrune
