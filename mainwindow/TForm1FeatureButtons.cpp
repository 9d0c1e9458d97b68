// The catalog buttons: each hands its whole list to its category's drawing routine, which draws
// every entry over what the overlay already holds.

#include "catalog/ApolloSites.h"
#include "catalog/CraterCatalog.h"
#include "catalog/RegionCatalogs.h"
#include "mainwindow/TForm1.h"
#include "mapview/OverlayControl.h"
#include "overlay/FeatureMarkers.h"

namespace kestrune {

namespace {

using FeatureRoutine = void (*)(OverlayBitmap&, const MapFrame&, std::int32_t, const QString&,
                                double, double);

// Draws each entry with the routine on the overlay, in the map frame of the moment of drawing.
FeatureDrawer OnOverlay(OverlayBitmap& overlay, const MapFrame& frame, FeatureRoutine routine) {
  return [&overlay, &frame, routine](std::int32_t sizeKm, const char* name, double latitudeDeg,
                                     double longitudeDeg) {
    routine(overlay, frame, sizeKm, QString::fromUtf8(name), latitudeDeg, longitudeDeg);
  };
}

}  // namespace

void TForm1::Button5Click() {
  ShowCratersOver400(OnOverlay(controls_.Image5->Overlay(), map_, DrawCraterLabel));
}

void TForm1::Button4Click() {
  ShowCraters300To400(OnOverlay(controls_.Image5->Overlay(), map_, DrawCraterLabel));
}

void TForm1::Button3Click() {
  ShowCraters200To300(OnOverlay(controls_.Image5->Overlay(), map_, DrawCraterLabel));
}

void TForm1::Button1Click() {
  ShowCraters100To200(OnOverlay(controls_.Image5->Overlay(), map_, DrawCraterLabel));
}

void TForm1::Button6Click() {
  ShowApolloSites([this](const char* mission, const char* date, std::uint8_t shiftPx,
                         double latitudeDeg, double longitudeDeg) {
    DrawApolloSite(controls_.Image5->Overlay(), map_, QString::fromUtf8(mission),
                   QString::fromUtf8(date), shiftPx, latitudeDeg, longitudeDeg);
  });
}

void TForm1::Button7Click() {
  ShowSeas(InterfaceIsEnglish(), OnOverlay(controls_.Image5->Overlay(), map_, DrawSeaLabel));
}

void TForm1::Button8Click() {
  ShowBaysAndMarshes(InterfaceIsEnglish(),
                     OnOverlay(controls_.Image5->Overlay(), map_, DrawBayLabel));
}

void TForm1::Button10Click() {
  ShowLakes(InterfaceIsEnglish(), OnOverlay(controls_.Image5->Overlay(), map_, DrawLakeLabel));
}

void TForm1::Button9Click() {
  ShowValleys(InterfaceIsEnglish(), OnOverlay(controls_.Image5->Overlay(), map_, DrawValleyLabel));
}

}  // namespace kestrune
