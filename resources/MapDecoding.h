#pragma once

#include <QByteArrayView>

#include "resources/JpegDecoder.h"

namespace kestrune {

// Decoding the embedded maps for display. At start-up the map shown first is decoded on other
// threads while the application, its font and its windows are being set up, so that the first
// frame does not wait for the whole decoding.

// Starts decoding the map in the background. Called once, first thing in the program.
void StartDecodingFirstMap(QByteArrayView jpeg);

// The map decoded: the background result when it is for these bytes (waiting for it if needed;
// handed out once), otherwise decoded now.
DecodedPicture DecodeMap(QByteArrayView jpeg);

}  // namespace kestrune
