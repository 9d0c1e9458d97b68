#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>

#include "resources/JpegDecoder.h"

namespace kestrune {

// Decoding the embedded maps for display. At start-up the map shown first is decoded on another
// thread while the application, its font and its windows are being set up, in two parts: the
// rows the start view shows, which the first frame waits for, and the other rows, decoded after
// the first frame (or as soon as something needs them), so that they do not compete with it.

// Picture rows [fromPx, toPx).
struct PictureRows {
  int fromPx = 0;
  int toPx = 0;
};

// Starts decoding the map in the background, first the rows `firstRows` (widened to where the
// file can be cut; the whole map when it cannot be). Called once, first thing in the program.
void StartDecodingFirstMap(QByteArrayView jpeg, PictureRows firstRows);

// Starts decoding the first map's other rows in the background, if nothing has yet.
void StartDecodingRestOfFirstMap();

// A map decoded as far as it is: the picture at its full size (or why there is none), whose rows
// outside `decodedRows` may be read only once `rest` has returned. `rest` (empty when every row
// is decoded) decodes or waits for the other rows and gives why they could not be decoded, or
// nothing; it is called on the thread that took the map.
struct PartlyDecodedMap {
  DecodedPicture decoded;
  PictureRows decodedRows;
  std::function<QString()> rest;
};

// The map: for the first map, the background result as far as it is (waiting for its first
// rows if needed; handed out once); otherwise decoded now, whole.
PartlyDecodedMap DecodeMapInPart(QByteArrayView jpeg);

// The whole map: its other rows decoded, or why they could not be.
DecodedPicture DecodedWhole(PartlyDecodedMap map);

}  // namespace kestrune
