// What the main window tells assistive technology (screen readers, through AT-SPI on Linux):
// names for the controls that show no text of their own, and what each value label's text is.
// Controls with a caption, and the value labels' current texts, reach it by themselves.

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

#include "controls/PictureControl.h"
#include "controls/RingShape.h"
#include "mainwindow/TForm1.h"
#include "mapview/MapPanel.h"
#include "mapview/OverlayControl.h"

namespace kestrune {

void TForm1::DescribeForAssistiveTechnology() {
  controls_.Panel1->setAccessibleName(QStringLiteral("Moon map"));
  controls_.Image1->setAccessibleName(QStringLiteral("Map picture"));
  controls_.Image5->setAccessibleName(
      QStringLiteral("Map: click to pick a point, double-click to measure"));
  controls_.Shape1->setAccessibleName(QStringLiteral("Ring of point A"));
  controls_.Shape2->setAccessibleName(QStringLiteral("Ring of point B"));
  controls_.Shape3->setAccessibleName(QStringLiteral("Point A"));
  controls_.Shape4->setAccessibleName(QStringLiteral("Point B"));
  controls_.Shape5->setAccessibleName(QStringLiteral("From point A"));
  controls_.Shape6->setAccessibleName(QStringLiteral("to point B"));
  controls_.Image7->setAccessibleName(QStringLiteral("Picked point"));
  controls_.Image8->setAccessibleName(QStringLiteral("Brelvane: the maker's home page"));
  controls_.GroupBox1->setAccessibleName(QStringLiteral("Controls"));
  controls_.ScrollBar1->setAccessibleName(QStringLiteral("Map column at the left edge"));
  controls_.ScrollBar2->setAccessibleName(QStringLiteral("Map row at the top edge"));
  controls_.Label11->setAccessibleDescription(
      QStringLiteral("Latitude and longitude under the pointer"));
  controls_.Label2->setAccessibleDescription(QStringLiteral("Latitude of the picked point"));
  controls_.Label1->setAccessibleDescription(QStringLiteral("Longitude of the picked point"));
  controls_.Label6->setAccessibleDescription(QStringLiteral("Latitude of point A"));
  controls_.Label7->setAccessibleDescription(QStringLiteral("Longitude of point A"));
  controls_.Label8->setAccessibleDescription(QStringLiteral("Latitude of point B"));
  controls_.Label9->setAccessibleDescription(QStringLiteral("Longitude of point B"));
  controls_.Label10->setAccessibleDescription(QStringLiteral("Distance between points A and B"));
}

}  // namespace kestrune
