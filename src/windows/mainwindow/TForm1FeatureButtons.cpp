// The catalog buttons: each hands its whole list to its category's drawing routine, which draws
// every entry over what the overlay already holds. The overlay keeps each list as drawn, to draw
// it again on another map.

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

// A catalog's whole list drawn with the routine; a list with two wordings, in the language it was
// first drawn in.
OverlayJournal::Drawing CatalogDrawing(void (*show)(const FeatureDrawer&), FeatureRoutine routine) {
  return [show, routine](OverlayBitmap& overlay, const MapFrame& frame) {
    show(OnOverlay(overlay, frame, routine));
  };
}

OverlayJournal::Drawing CatalogDrawing(void (*show)(bool, const FeatureDrawer&), bool english,
                                       FeatureRoutine routine) {
  return [show, english, routine](OverlayBitmap& overlay, const MapFrame& frame) {
    show(english, OnOverlay(overlay, frame, routine));
  };
}

void DrawApolloSites(OverlayBitmap& overlay, const MapFrame& frame) {
  ShowApolloSites([&overlay, &frame](const char* mission, const char* date, std::uint8_t shiftPx,
                                     double latitudeDeg, double longitudeDeg) {
    DrawApolloSite(overlay, frame, QString::fromUtf8(mission), QString::fromUtf8(date), shiftPx,
                   latitudeDeg, longitudeDeg);
  });
}

}  // namespace

void TForm1::Button5Click() {
  controls_.Image5->DrawKept(map_, CatalogDrawing(ShowCratersOver400, DrawCraterLabel));
}

void TForm1::Button4Click() {
  controls_.Image5->DrawKept(map_, CatalogDrawing(ShowCraters300To400, DrawCraterLabel));
}

void TForm1::Button3Click() {
  controls_.Image5->DrawKept(map_, CatalogDrawing(ShowCraters200To300, DrawCraterLabel));
}

void TForm1::Button1Click() {
  controls_.Image5->DrawKept(map_, CatalogDrawing(ShowCraters100To200, DrawCraterLabel));
}

void TForm1::Button6Click() {
  controls_.Image5->DrawKept(map_, DrawApolloSites);
}

void TForm1::Button7Click() {
  controls_.Image5->DrawKept(map_, CatalogDrawing(ShowSeas, InterfaceIsEnglish(), DrawSeaLabel));
}

void TForm1::Button8Click() {
  controls_.Image5->DrawKept(
      map_, CatalogDrawing(ShowBaysAndMarshes, InterfaceIsEnglish(), DrawBayLabel));
}

void TForm1::Button10Click() {
  controls_.Image5->DrawKept(map_, CatalogDrawing(ShowLakes, InterfaceIsEnglish(), DrawLakeLabel));
}

void TForm1::Button9Click() {
  controls_.Image5->DrawKept(map_,
                             CatalogDrawing(ShowValleys, InterfaceIsEnglish(), DrawValleyLabel));
}

}  // namespace kestrune
