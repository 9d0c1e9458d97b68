/*
 * Keeps one field shown in three ways: over the window's disk, in the line under it and as an
 * outline on the map. Changes of the instrument, the map, the language, the marks and the window's
 * view lead to Update, which works the field out anew from the current state and the remembered
 * centre. ShowIn connects a window; without one Update returns at once, but a centre set meanwhile
 * is kept for the next window.
 */
#include "fieldofview/FieldOfViewDisplay.h"

#include <QLabel>

#include "catalog/FeatureText.h"
#include "controls/Captions.h"
#include "fieldofview/FieldAbout.h"
#include "fieldofview/FieldOutlineLayer.h"
#include "geometry/AngleText.h"
#include "instruments/Instruments.h"
#include "mapview/MapView.h"
#include "moonfromearth/MoonFromEarthWindow.h"
#include "opticstext/InstrumentText.h"

namespace kestrune {

namespace {

// Points round the field's outline on the map: a degree apart on a circle.
constexpr int kOutlineSamples = 360;

}  // namespace

FieldOfViewDisplay::FieldOfViewDisplay(MapView& view, Instruments& instruments)
    : QObject(&view),
      view_(view),
      instruments_(instruments),
      outline_(new FieldOutlineLayer(&view.Panel(), view.MapPicture())) {
  view.PutUnderOverlay(*outline_);
  connect(&instruments_, &Instruments::Changed, this, &FieldOfViewDisplay::Update);
  // The outline is drawn through the map's frame, so a changed map needs it passed on again.
  connect(&view, &MapView::MapChanged, this, &FieldOfViewDisplay::Update);
  connect(&view, &MapView::LanguageChanged, this, &FieldOfViewDisplay::Update);
  connect(&view, &MapView::MarksChanged, this, &FieldOfViewDisplay::ForgetClearedMark);
}

FieldOfViewDisplay::~FieldOfViewDisplay() {
  // The window can outlive this object, while the overlay its disk was given is a member that ends
  // here.
  if (window_ != nullptr) {
    window_->Disk().RemoveOverlay(overlay_);
  }
}

const FieldOutlineLayer& FieldOfViewDisplay::Outline() const {
  return *outline_;
}

void FieldOfViewDisplay::ShowIn(MoonFromEarthWindow& window) {
  window_ = &window;
  // The label is the window's child and is deleted with it; the guarded pointer then reads null.
  line_ = new QLabel(&window);
  line_->setObjectName(QStringLiteral("FieldLine"));
  line_->setContentsMargins(6, 2, 6, 2);
  window.AddLineUnderDisk(*line_);
  window.Disk().AddOverlay(overlay_);
  connect(&window, &MoonFromEarthWindow::ViewChanged, this, &FieldOfViewDisplay::Update);
  connect(&window.Disk(), &MoonDiskControl::DraggedOver, this, &FieldOfViewDisplay::FollowPointer);
  // The window is half gone when it tells of its end, and at the program's end the map's view
  // with it: nothing of either is read any more.
  connect(&window, &QObject::destroyed, this, [this] {
    // With the window forgotten first, a later signal from the instruments or the map finds
    // nothing to update.
    window_ = nullptr;
    overlay_.Show(std::nullopt);
    if (outline_ != nullptr) {
      outline_->Clear();
    }
  });
  Update();
}

void FieldOfViewDisplay::CentreOn(const IndexedFeature& feature) {
  // Marked is true here, which lets ForgetClearedMark take the field off the feature again.
  centre_.emplace(Centre{{feature.latitudeDeg, feature.longitudeDeg}, feature, true});
  Update();
}

void FieldOfViewDisplay::FollowPointer(const SelenographicPlace& place) {
  const IndexedFeature* feature = SmallestFeatureAt(place);
  // Marked is false for a dragged field, so clearing the map's marks leaves it where it was let
  // go.
  centre_.emplace(
      Centre{place, feature == nullptr ? std::nullopt : std::optional(*feature), false});
  Update();
}

void FieldOfViewDisplay::ForgetClearedMark() {
  // The signal tells of the picked point too, so the centre is dropped only if it came from a mark
  // and no found feature is left.
  if (centre_ && centre_->marked && view_.Marks().found.empty()) {
    centre_.reset();
    Update();
  }
}

QString FieldOfViewDisplay::NameOf(const std::optional<Centre>& centre) const {
  const Language language = view_.InterfaceLanguage();
  if (!centre) {
    return Caption(language, "the disk's centre", "środku tarczy");
  }
  if (centre->feature) {
    // A string view need not end in a zero, so its length goes along with its data.
    const std::string_view name = DiskFeatureName(*centre->feature, language);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
  }
  return QString::fromStdString(
      FormatDecimalAngle(centre->place.latitudeDeg, AngleKind::Latitude) + " " +
      FormatDecimalAngle(centre->place.longitudeDeg, AngleKind::Longitude));
}

void FieldOfViewDisplay::Update() {
  if (window_ == nullptr) {
    return;
  }
  const InstrumentInUse instrument = instruments_.InUse();
  const MoonView& moon = window_->View();
  const EyepieceOrientation orientation = window_->Orientation();
  // A centre on the far side is passed over but not forgotten: centre_ stays, and the field
  // returns to it once a changed view brings it into sight.
  const PlacedField placed = FieldOnPlaceOrCentre(
      instrument, moon, orientation,
      centre_ ? std::optional(centre_->place) : std::optional<SelenographicPlace>());
  // Nothing marked, or a centre on the far side: the field stands at the disk's centre.
  const std::optional<Centre> centre = placed.onPlace ? centre_ : std::nullopt;
  const FieldAtPlace& at = placed.at;
  overlay_.Show(at.field);
  window_->Disk().update();
  line_->setText(QString::fromStdString(FieldLine(
      instrument, at.placeDistanceKm, NameOf(centre).toStdString(), view_.InterfaceLanguage())));
  // The outline is taken back to the surface through the window's own disk, so it covers the patch
  // drawn there. Without any runs the layer hides itself.
  outline_->Show(OutlineOnMoon(at.field, window_->Disk().Disk(), kOutlineSamples), view_.Frame());
}

}  // namespace kestrune
