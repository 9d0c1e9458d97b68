/*
 * Keeps at most one window of the Moon seen from Earth, built when the action with the E key first
 * asks for it. The map view feeds it: a change of the marks or the language is passed on while the
 * window exists, and the feature marked last is kept even while it does not. What the user does in
 * the window comes back as signals, sent on to whoever listens here or turned into a move of the
 * map. The decoded map is a member, since the window draws from it.
 */
#include "moonfromearth/MoonFromEarthView.h"

#include <QAction>

#include "controls/Captions.h"
#include "controls/PictureControl.h"
#include "mapview/MapView.h"
#include "moonfromearth/MoonDiskControl.h"
#include "moonfromearth/MoonFromEarthWindow.h"
#include "resources/EmbeddedMaps.h"

namespace kestrune {

MoonFromEarthView::MoonFromEarthView(MapView& view, ProgramInstant& instant,
                                     ObserverSettings& observer, ObserverPlaceChoice& placeChoice)
    : QObject(&view),
      view_(view),
      instant_(instant),
      observer_(observer),
      placeChoice_(placeChoice),
      entry_(new QAction(this)) {
  entry_->setShortcut(QKeySequence(Qt::Key_E));
  connect(entry_, &QAction::triggered, this, &MoonFromEarthView::Open);
  view.AddKeyAction(*entry_);
  ApplyLanguage();
  connect(&view, &MapView::LanguageChanged, this, &MoonFromEarthView::ApplyLanguage);
  connect(&view, &MapView::MarksChanged, this, &MoonFromEarthView::ShowMarks);
}

// The window has no parent widget, so nothing else deletes it with this object. The pointer is
// null once the window has closed, and deleting null does nothing. Deleting in the destructor's
// body matters too: the handler of destroyed still writes to map_, which is alive until the body
// ends.
MoonFromEarthView::~MoonFromEarthView() {
  delete window_.data();
}

// The map must already carry the found mark when this is called, as ShowMarks drops the feature
// again when it finds none.
void MoonFromEarthView::ShowFoundFeature(const IndexedFeature& feature) {
  foundFeature_.emplace(feature);
  ShowMarks();
}

void MoonFromEarthView::ShowMarks() {
  const MapMarks marks = view_.Marks();
  // The search's mark is the last feature marked; a clear of the overlay takes it away.
  if (marks.found.empty()) {
    // Done before the test for a window, so that a clear of the overlay counts while the window is
    // closed as well.
    foundFeature_.reset();
  }
  if (window_ == nullptr) {
    return;
  }
  const std::optional<SelenographicPlace> found =
      marks.found.empty() ? std::nullopt : std::optional(marks.found.back().place);
  window_->Disk().SetMarks({marks.picked, marks.pointA, marks.pointB, found});
  window_->Actions().featureNights->setEnabled(foundFeature_.has_value());
}

void MoonFromEarthView::ApplyLanguage() {
  const Language language = view_.InterfaceLanguage();
  entry_->setText(Caption(language, "Moon from &Earth…", "Księżyc z Zi&emi…"));
  if (window_ != nullptr) {
    window_->SetLanguage(language);
  }
}

void MoonFromEarthView::Open() {
  if (window_ == nullptr) {
    if (map_.isNull()) {
      // The main window's map, when it is the 4000 x 2000 one, is shared rather than decoded
      // again: 32 MB less while the window is open.
      const QImage& shown = view_.MapPicture().Picture();
      // A QImage copy shares its pixels until one side writes. Any other size or pixel format
      // means decoding the embedded map.
      map_ = shown.size() == QSize(kMap4000x2000.MapWidth, kMap4000x2000.MapHeight) &&
                     shown.format() == QImage::Format_RGB32
                 ? shown
                 : DecodeEmbeddedMap(EmbeddedMapFile(kEmbeddedMap4000x2000), kMap4000x2000).image;
    }
    window_ =
        new MoonFromEarthWindow(map_, instant_, observer_, placeChoice_, view_.InterfaceLanguage());
    connect(window_, &MoonFromEarthWindow::PlaceClicked, this,
            [this](const SelenographicPlace& place) {
              CentreMapOn(place.latitudeDeg, place.longitudeDeg);
            });
    connect(window_, &MoonFromEarthWindow::InstantChoiceRequested, this,
            &MoonFromEarthView::InstantChoiceRequested);
    connect(window_, &MoonFromEarthWindow::FeatureNightsRequested, this, [this] {
      if (foundFeature_) {
        emit FeatureNightsWanted(*foundFeature_);
      }
    });
    // The map's memory goes with the window.
    connect(window_, &QObject::destroyed, this, [this] { map_ = QImage(); });
    // Only now is window_ set, so this call gives the new window the marks made before it opened
    // and enables its entry if a feature is marked.
    ShowMarks();
    emit WindowOpened(*window_);
  }
  window_->show();
  window_->raise();
  window_->activateWindow();
}

void MoonFromEarthView::CentreMapOn(double latitudeDeg, double longitudeDeg) {
  // A feature at the place is only signalled and the map is not moved here; a bare place is turned
  // into map pixels and centred directly.
  if (const IndexedFeature* feature = SmallestFeatureAt({latitudeDeg, longitudeDeg})) {
    emit FeatureClicked(*feature);
    return;
  }
  const MapFrame& frame = view_.Frame();
  view_.CentreOn(QPoint(frame.LongitudeToMapX(longitudeDeg), frame.LatitudeToMapY(latitudeDeg)));
}

}  // namespace kestrune
