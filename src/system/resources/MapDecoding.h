#pragma once

#include <QByteArrayView>
#include <QRect>
#include <QString>
#include <functional>

#include "resources/JpegDecoder.h"

namespace kestrune {

// Decoding the embedded maps for display. At start-up the map shown first is decoded on another
// thread while the application, its font and its windows are being set up, in two parts: the
// rectangle the start view shows, which the first frame waits for, and the rest of the map,
// decoded after the first frame (or as soon as something needs it), so that it does not compete
// with the first frame.

// Starts decoding the map in the background, first the pixels `firstArea` (widened to where the
// file can be cut; the whole map when it cannot be). Called once, first thing in the program.
void StartDecodingFirstMap(QByteArrayView jpeg, const QRect& firstArea);

// Starts decoding the rest of the first map in the background, if nothing has yet.
void StartDecodingRestOfFirstMap();

// A map decoded as far as it is: the picture at its full size (or why there is none), whose pixels
// outside `decodedArea` may be read only once `rest` has returned. `rest` (empty when the whole
// map is decoded) decodes or waits for the rest and gives why it could not be decoded, or
// nothing; it is called on the thread that took the map.
struct PartlyDecodedMap {
  DecodedPicture decoded;
  QRect decodedArea;
  std::function<QString()> rest;
};

// The map: for the first map, the background result as far as it is (waiting for its first
// area if needed; handed out once); otherwise decoded now, whole.
PartlyDecodedMap DecodeMapInPart(QByteArrayView jpeg);

// The whole map: its rest decoded, or why it could not be.
DecodedPicture DecodedWhole(PartlyDecodedMap map);

}  // namespace kestrune
