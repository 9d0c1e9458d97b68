#pragma once

#include <QRect>
#include <QRgb>
#include <QString>
#include <cstdint>

#include "geometry/MapFrame.h"
#include "overlay/OverlayBitmap.h"

namespace kestrune {

// Colours of the feature categories.
inline constexpr QRgb kCraterColour = qRgb(255, 255, 255);
inline constexpr QRgb kSeaColour = qRgb(150, 150, 255);
inline constexpr QRgb kBayColour = qRgb(200, 200, 255);
inline constexpr QRgb kLakeColour = qRgb(0, 0, 255);
inline constexpr QRgb kValleyColour = qRgb(200, 255, 200);
inline constexpr QRgb kApolloColour = qRgb(128, 128, 128);
// The colour of a feature the user looked up by name.
inline constexpr QRgb kFoundColour = qRgb(255, 140, 0);

// A plus sign three pixels wide and high centred on (x, y).
void DrawCross(OverlayBitmap& overlay, int x, int y, QRgb colour);
// What the cross covers around its centre.
inline constexpr QRect kCrossAroundCentre(-1, -1, 3, 3);

// One named feature at the map pixel of its latitude and longitude (degrees) in the frame: a
// cross in the category's colour and the label "name (size km)" without a box, with its top-left
// corner 4 pixels right of and 12 above the feature. A lake 100 map pixels or less from the
// map's right edge has its label at 80 pixels left of and 14 above it instead.
void DrawCraterLabel(OverlayBitmap& overlay, const MapFrame& frame, std::int32_t sizeKm,
                     const QString& name, double latitudeDeg, double longitudeDeg);
void DrawSeaLabel(OverlayBitmap& overlay, const MapFrame& frame, std::int32_t sizeKm,
                  const QString& name, double latitudeDeg, double longitudeDeg);
void DrawBayLabel(OverlayBitmap& overlay, const MapFrame& frame, std::int32_t sizeKm,
                  const QString& name, double latitudeDeg, double longitudeDeg);
void DrawLakeLabel(OverlayBitmap& overlay, const MapFrame& frame, std::int32_t sizeKm,
                   const QString& name, double latitudeDeg, double longitudeDeg);
void DrawValleyLabel(OverlayBitmap& overlay, const MapFrame& frame, std::int32_t sizeKm,
                     const QString& name, double latitudeDeg, double longitudeDeg);

// A feature looked up by name: the labelled cross of the catalogs in its own colour, the label
// without the size where the feature has none (sizeKm 0).
void DrawFoundFeatureLabel(OverlayBitmap& overlay, const MapFrame& frame, std::int32_t sizeKm,
                           const QString& name, double latitudeDeg, double longitudeDeg);
// What DrawFoundFeatureLabel covers around the feature's map pixel: the cross and the label.
QRect FoundFeatureLabelExtent(const OverlayBitmap& overlay, std::int32_t sizeKm,
                              const QString& name);

// A landing site: a disc 7 pixels across at the site, filled with the brush colour and rimmed
// with a gray pen of whatever width and style the canvas holds, and below it two gray lines,
// " mission " and " date ", on boxes of the brush colour, starting 8 - shift pixels right of it.
void DrawApolloSite(OverlayBitmap& overlay, const MapFrame& frame, const QString& mission,
                    const QString& date, std::uint8_t shiftPx, double latitudeDeg,
                    double longitudeDeg);

}  // namespace kestrune
