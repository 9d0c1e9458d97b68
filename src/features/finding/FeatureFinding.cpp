/*
 * Joins the feature search and the naming of features to the map view. Two actions open the
 * finder, and its choice goes to CentreAndMark, which centres the map, draws a label, records the
 * mark and then emits FeatureMarked. Apart from that, pointer moves over the panel restart a
 * timer, and once the pointer has rested, the feature under it is named in a tooltip. Moves, menus
 * and the pointer's leaving take the name away.
 */
#include "finding/FeatureFinding.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QTimer>
#include <QToolTip>
#include <cmath>

#include "catalog/FeatureSearch.h"
#include "catalog/FeatureText.h"
#include "controls/Captions.h"
#include "finding/FeatureFinder.h"
#include "mapview/MapView.h"
#include "mapview/OverlayControl.h"
#include "overlay/FeatureMarkers.h"
#include "resources/EmbeddedFeatureIndex.h"

namespace kestrune {

namespace {

constexpr int kRestBeforeNamingMs = 500;
// The name stands below the readout beside the pointer.
constexpr QPoint kNameBelowPointerPx{0, 18};

// Built on first use, once per run.
const FeatureSearchIndex& SearchIndex() {
  // The finder keeps a reference to the index, and a static lives long enough for it.
  static const FeatureSearchIndex index(EmbeddedFeatureIndex());
  return index;
}

}  // namespace

FeatureFinding::FeatureFinding(MapView& view)
    : QObject(&view), view_(view), actions_{}, restTimer_(new QTimer(this)) {
  actions_.find = new QAction(this);
  actions_.find->setShortcut(QKeySequence::Find);
  connect(actions_.find, &QAction::triggered, this, &FeatureFinding::OpenFinder);
  view.AddKeyAction(*actions_.find);
  actions_.findOverMap = new QAction(this);
  actions_.findOverMap->setShortcut(QKeySequence(Qt::Key_Slash));
  connect(actions_.findOverMap, &QAction::triggered, this, [this] {
    // The slash counts only while the pointer is over the map's panel; the other key has no such
    // condition.
    if (view_.Panel().rect().contains(view_.Panel().mapFromGlobal(QCursor::pos()))) {
      OpenFinder();
    }
  });
  view.AddKeyAction(*actions_.findOverMap);
  ApplyLanguage();

  restTimer_->setSingleShot(true);
  restTimer_->setInterval(kRestBeforeNamingMs);
  connect(restTimer_, &QTimer::timeout, this, &FeatureFinding::NameFeatureUnderPointer);
  connect(&view, &MapView::PointerMoved, this, &FeatureFinding::FollowRestingPointer);
  connect(&view, &MapView::MenuOpening, this, &FeatureFinding::StopNaming);
  connect(&view, &MapView::PointerLeft, this, &FeatureFinding::StopNaming);
  connect(&view, &MapView::LanguageChanged, this, &FeatureFinding::ApplyLanguage);
}

void FeatureFinding::ApplyLanguage() {
  const Language language = view_.InterfaceLanguage();
  actions_.find->setText(Caption(language, "&Find a feature…", "&Znajdź obiekt…"));
  actions_.findOverMap->setText(Caption(language, "Find a feature", "Znajdź obiekt"));
}

void FeatureFinding::OpenFinder() {
  if (!view_.Responds()) {
    return;
  }
  // The box is made at the first opening and used again, so Chosen is connected once and a choice
  // marks its feature once.
  if (finder_ == nullptr) {
    finder_ = new FeatureFinder(&view_.Panel(), SearchIndex());
    connect(finder_, &FeatureFinder::Chosen, this,
            qOverload<const IndexedFeature&, const QString&>(&FeatureFinding::CentreAndMark));
  }
  finder_->Open(view_.InterfaceLanguage());
}

void FeatureFinding::CentreAndMark(const IndexedFeature& feature, const QString& name) {
  const MapFrame& map = view_.Frame();
  view_.CentreOn(
      {map.LongitudeToMapX(feature.longitudeDeg), map.LatitudeToMapY(feature.latitudeDeg)});
  OverlayControl& overlay = view_.Overlay();
  // The label takes whole kilometres, rounded to the nearest: 92.6 becomes 93.
  const auto sizeKm = static_cast<std::int32_t>(std::lround(feature.diameterKm));
  // The lambda holds copies of the name, size and place, so it can run after this call has
  // returned, with whatever frame it is given.
  overlay.DrawKept(
      map, [sizeKm, name, latitudeDeg = feature.latitudeDeg, longitudeDeg = feature.longitudeDeg](
               OverlayBitmap& bitmap, const MapFrame& frame) {
        DrawFoundFeatureLabel(bitmap, frame, sizeKm, name, latitudeDeg, longitudeDeg);
      });
  // The extent is measured from the same size and name as the label was drawn from; if one
  // changes, the other must too.
  view_.MarkFound({{feature.latitudeDeg, feature.longitudeDeg},
                   FoundFeatureLabelExtent(overlay.Overlay(), sizeKm, name)});
  // The label is only pixels to a screen reader, so the overlay also describes the feature in
  // words.
  overlay.setAccessibleDescription(
      QString::fromStdString(FeatureDescription(feature, view_.InterfaceLanguage())));
  QAccessibleEvent described(&overlay, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&described);
  // Emitted last, so that receivers find the map already centred and the mark recorded.
  emit FeatureMarked(feature);
}

// For callers with no listed name: the feature goes by its display name in the interface language,
// whereas the finder passes the name the user saw in the list.
void FeatureFinding::CentreAndMark(const IndexedFeature& feature) {
  CentreAndMark(feature,
                QString::fromStdString(FeatureDisplayName(feature, view_.InterfaceLanguage())));
}

void FeatureFinding::FollowRestingPointer(QPoint panelPoint) {
  // A name on show belongs to the place the pointer has just left.
  if (QToolTip::isVisible()) {
    QToolTip::hideText();
  }
  if (view_.Responds() && view_.Panel().rect().contains(panelPoint)) {
    // Starting a running timer begins its interval again, so a name comes only after 500 ms
    // without a move.
    restTimer_->start();
  } else {
    restTimer_->stop();
  }
}

void FeatureFinding::StopNaming() {
  // Hiding the tooltip is not enough: a timer still running would bring a name up over the menu or
  // after the pointer has gone.
  restTimer_->stop();
  QToolTip::hideText();
}

void FeatureFinding::NameFeatureUnderPointer() {
  // A menu open over the map, or a dialog that keeps the window from responding, has the
  // pointer; the name would stand over it.
  if (QApplication::activePopupWidget() != nullptr ||
      QApplication::activeModalWidget() != nullptr) {
    return;
  }
  const MapFrame& map = view_.Frame();
  // The pixel is asked for now, not kept from the move that started the timer, so the name fits
  // the map as it stands.
  const QPoint pixel = view_.PointerMapPixel();
  const double latitudeDeg = map.MapYToLatitude(pixel.y());
  const double longitudeDeg = map.MapXToLongitude(pixel.x());
  const IndexedFeature* feature = EmbeddedFeatureLocator().FeatureAt(latitudeDeg, longitudeDeg);
  if (feature == nullptr) {
    QToolTip::hideText();
    return;
  }
  QString text = QString::fromStdString(FeatureDescription(*feature, view_.InterfaceLanguage()));
  // What other features tell of the place, under the name (they are asked only once the pointer
  // rests over a feature, so they may take some milliseconds).
  for (const QString& note : view_.PlaceNotesAt({latitudeDeg, longitudeDeg})) {
    text += QLatin1Char('\n') + note;
  }
  QWidget& panel = view_.Panel();
  // The pixel goes back to a panel point, is lowered and then turned into a screen position: panel
  // point (100, 50) becomes (100, 68) before the mapping.
  QToolTip::showText(panel.mapToGlobal(view_.PanelPointOf(pixel) + kNameBelowPointerPx), text,
                     &panel);
}

}  // namespace kestrune
