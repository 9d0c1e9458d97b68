/*
 * Keeps the map's frame and EmbeddedMapFile's result, and starts hidden.
 */
#include "mapview/MapHolder.h"

namespace kestrune {

MapHolder::MapHolder(QWidget* parent, const EmbeddedMap& map)
    : QWidget(parent), mapSize_(map.frame), jpeg_(EmbeddedMapFile(map)) {
  hide();
}

}  // namespace kestrune
