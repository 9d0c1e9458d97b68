#include "sunlight/ShadedMapControl.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

#include "controls/PictureControl.h"

namespace kestrune {

namespace {

constexpr int kBytesPerPixel = 4;
// Rows shaded and drawn at a time: 64 rows of a 1690-pixel panel are 423 kB.
constexpr int kStripRows = 64;

}  // namespace

ShadedMapControl::ShadedMapControl(QWidget* panel, PictureControl& map)
    : QWidget(panel), map_(map) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // Clicks and the pointer's motion belong to the overlay above, as over the plain map.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(map_.geometry());
  map.installEventFilter(this);
  hide();
}

void ShadedMapControl::Shade(const MapFrame& frame, const SubsolarPoint& sun) {
  const bool sameSun = sun_ && sun_->LatitudeDeg() == sun.LatitudeDeg() &&
                       sun_->LongitudeDeg() == sun.LongitudeDeg();
  if (shading_ && sameSun && shading_->Frame() == frame) {
    return;
  }
  shading_.emplace(frame, sun);
  columns_ = shading_->AllColumns();
  sun_ = sun;
  update();
}

bool ShadedMapControl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &map_ && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
    setGeometry(map_.geometry());
  }
  return false;
}

void ShadedMapControl::paintEvent(QPaintEvent* event) {
  const QImage& picture = map_.Picture();
  const QRect area = event->rect().intersected(picture.rect());
  if (area.isEmpty()) {
    return;
  }
  QPainter painter(this);
  const bool shadable =
      shading_ && picture.format() == QImage::Format_RGB32 &&
      picture.size() == QSize(shading_->Frame().MapWidth, shading_->Frame().MapHeight);
  if (!shadable) {
    painter.drawImage(area, picture, area);  // no Sun for this map yet: the map as it is
    return;
  }
  if (scratch_.width() < area.width()) {
    scratch_ = QImage(area.width(), kStripRows, QImage::Format_RGB32);
  }
  // Strip by strip, each copied, shaded and drawn while it is still in the cache: the scratch
  // picture holds one strip.
  const auto rowBytes = static_cast<std::size_t>(area.width()) * kBytesPerPixel;
  const auto wordsPerLine = static_cast<std::int32_t>(scratch_.bytesPerLine() / kBytesPerPixel);
  for (int stripTop = area.top(); stripTop <= area.bottom(); stripTop += kStripRows) {
    const int rows = std::min(kStripRows, area.bottom() + 1 - stripTop);
    for (int row = 0; row < rows; ++row) {
      std::memcpy(scratch_.scanLine(row),
                  picture.constScanLine(stripTop + row) + area.x() * kBytesPerPixel, rowBytes);
    }
    shading_->ShadePanel(
        columns_, PanelPixels(reinterpret_cast<std::uint32_t*>(scratch_.bits()), area.width(), rows,
                              wordsPerLine, area.x(), stripTop));
    painter.drawImage(QPoint(area.x(), stripTop), scratch_, QRect(0, 0, area.width(), rows));
  }
}

}  // namespace kestrune
