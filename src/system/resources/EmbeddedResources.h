#pragma once

#include <QByteArrayView>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

namespace kestrune {

// The bytes of an uncompressed embedded resource, read in place from the program image (no copy).
// Empty when the resource is missing or stored compressed.
QByteArrayView EmbeddedBytes(const QString& resourcePath);

// The small embedded pictures: the maker's logo (179 x 39), the flags of Poland and of the United
// Kingdom (30 x 15) and the legend of a picked point (3 x 3).
inline constexpr const char* kLogoResource = ":/pictures/logo-brelvane.png";
inline constexpr const char* kPolishFlagResource = ":/pictures/flag-poland.png";
inline constexpr const char* kBritishFlagResource = ":/pictures/flag-united-kingdom.png";
inline constexpr const char* kPickedPointLegendResource = ":/pictures/legend-picked-point.png";

// The program's icon at the sizes embedded.
inline constexpr const char* kIconResources[] = {
    ":/icons/kestrune-16.png", ":/icons/kestrune-32.png", ":/icons/kestrune-48.png",
    ":/icons/kestrune-256.png"};

// A PNG picture from the program's or the toolkit's resources, or a null picture. Read with its
// format named: left to find the format itself, the toolkit asks every image-format plug-in
// first, which loads them all (3 to 6 ms the first time, on the machine of bench/README.md).
QImage ResourcePng(const QString& resourcePath);

// An embedded picture of the expected size, or a null picture when it is missing, damaged or of
// another size.
QImage EmbeddedPicture(const char* resourcePath, QSize expectedSize);

// The program's one typeface, DejaVu Sans Condensed, embedded so that the interface and the map
// labels look the same on every machine: 11 pixels, a 13-pixel line. Registers the face on first
// use; needs a running QGuiApplication. Empty family when the embedded face cannot be loaded.
QString EmbeddedFontFamily();
// For widgets: the embedded face at 11 pixels, rendered as the platform renders text.
QFont InterfaceFont();
// For the overlay: the same face and size, aliased and fully hinted, so that every pixel of a
// label has exactly the label's colour.
QFont LabelFont();

}  // namespace kestrune
