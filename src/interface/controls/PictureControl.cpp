/*
 * Paints a picture that may be only partly decoded, putting off the rest until a paint or a caller
 * of Picture needs it. A new picture replaces the old one's pending work without running it.
 */
#include "controls/PictureControl.h"

#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "controls/ClickEvents.h"

namespace kestrune {

PictureControl::PictureControl(QWidget* parent) : QWidget(parent) {
  connect(new ClickEvents(this), &ClickEvents::Click, this, &PictureControl::Click);
}

void PictureControl::SetPicture(const QImage& picture) {
  SetPartlyDecodedPicture(picture, picture.rect(), {});
}

void PictureControl::SetPartlyDecodedPicture(const QImage& picture, const QRect& decodedArea,
                                             std::function<void()> finish) {
  picture_ = picture;
  decodedArea_ = decodedArea;
  finish_ = std::move(finish);
  setAttribute(Qt::WA_OpaquePaintEvent, !picture_.isNull() && !picture_.hasAlphaChannel());
  update();
}

const QImage& PictureControl::Picture() const {
  Finish();
  return picture_;
}

void PictureControl::Finish() const {
  if (finish_) {
    // Emptied before it is called, so the work runs once even if it leads back here.
    std::exchange(finish_, {})();
  }
}

void PictureControl::paintEvent(QPaintEvent* event) {
  if (picture_.isNull()) {
    return;
  }
  const QRect area = event->rect().intersected(picture_.rect());
  // A paint within the decoded area leaves the remaining work pending.
  if (!area.isEmpty() && !decodedArea_.contains(area)) {
    Finish();
  }
  QPainter painter(this);
  painter.drawImage(area, picture_, area);
}

}  // namespace kestrune
