#pragma once

#include <QByteArrayView>
#include <QWidget>

#include "geometry/MapFrame.h"
#include "resources/EmbeddedMaps.h"

namespace kestrune {

// A hidden control that carries one of the embedded maps, still compressed, for the whole run.
// The bytes are read in place from the program image.
class MapHolder : public QWidget {
 public:
  MapHolder(QWidget* parent, const EmbeddedMap& map);

  const MapFrame& MapSize() const { return mapSize_; }
  QByteArrayView Jpeg() const { return jpeg_; }

 private:
  MapFrame mapSize_;
  QByteArrayView jpeg_;
};

}  // namespace kestrune
