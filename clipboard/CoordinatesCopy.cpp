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
  connect(&view, &MapView::PickedPointChanged, this, &CoordinatesCopy::FollowPickedPoint);
  ApplyLanguage();
  FollowPickedPoint();
}

void CoordinatesCopy::ApplyLanguage() {
  copy_->setText(Caption(view_.InterfaceLanguage(), "&Copy coordinates", "&Kopiuj współrzędne"));
}

void CoordinatesCopy::FollowPickedPoint() {
  copy_->setEnabled(view_.PickedCoordinates().has_value());
}

void CoordinatesCopy::Copy() {
  if (const std::optional<QString> coordinates = view_.PickedCoordinates()) {
    QGuiApplication::clipboard()->setText(*coordinates);
  }
}

}  // namespace kestrune
