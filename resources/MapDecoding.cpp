#include "resources/MapDecoding.h"

#include <algorithm>
#include <future>

#include "resources/SideBySide.h"

namespace kestrune {

namespace {

struct Prefetch {
  const char* bytes = nullptr;
  std::future<DecodedPicture> result;
};

Prefetch& FirstMap() {
  static Prefetch prefetch;
  return prefetch;
}

}  // namespace

void StartDecodingFirstMap(QByteArrayView jpeg) {
  Prefetch& prefetch = FirstMap();
  prefetch.bytes = jpeg.data();
  // One core is left to the main thread, which sets up the application meanwhile.
  const int decoders = std::max(1, ThreadsForThisMachine() - 1);
  prefetch.result =
      std::async(std::launch::async, [jpeg, decoders] { return DecodeJpeg(jpeg, decoders); });
}

DecodedPicture DecodeMap(QByteArrayView jpeg) {
  Prefetch& prefetch = FirstMap();
  if (prefetch.result.valid() && prefetch.bytes == jpeg.data()) {
    return prefetch.result.get();
  }
  return DecodeJpeg(jpeg, ThreadsForThisMachine());
}

}  // namespace kestrune
