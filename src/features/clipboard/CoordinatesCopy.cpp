/*
 * Keeps one copy action in step with the map view: the view's signals renew its text and its
 * enabled state, and triggering it puts the picked point's text on the clipboard.
 */
#include "clipboard/CoordinatesCopy.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

#include "controls/Captions.h"
#include "mapview/MapView.h"

namespace kestrune {

CoordinatesCopy::CoordinatesCopy(MapView& view)
    : QObject(&view), view_(view), copy_(new QAction(this)) {
  copy_->setShortcut(QKeySequence::Copy);
  connect(copy_, &QAction::triggered, this, &CoordinatesCopy::Copy);
  view.AddKeyAction(*copy_);
  connect(&view, &MapView::LanguageChanged, this, &CoordinatesCopy::ApplyLanguage);
  connect(&view, &MapView::MarksChanged, this, &CoordinatesCopy::FollowPickedPoint);
  // The signals tell only of later changes, so the first text and state are set here.
  ApplyLanguage();
  FollowPickedPoint();
}

void CoordinatesCopy::ApplyLanguage() {
  copy_->setText(Caption(view_.InterfaceLanguage(), "&Copy coordinates", "&Kopiuj współrzędne"));
}

void CoordinatesCopy::FollowPickedPoint() {
  copy_->setEnabled(view_.Picked().has_value());
}

void CoordinatesCopy::Copy() {
  // Copy can also be called directly, past the disabled action; without a picked point the
  // clipboard keeps what it holds.
  if (const std::optional<PickedPoint> picked = view_.Picked()) {
    QGuiApplication::clipboard()->setText(picked->coordinates);
  }
}

}  // namespace kestrune
