#include "mainwindow/layout/WindowLimits.h"

namespace kestrune {

QSize LargestWindowSize(const MapFrame& map) {
  return {map.MapWidth + kWindowWidthBesidePanelPx, map.MapHeight + kWindowHeightBesidePanelPx};
}

QSize LimitWindowSize(QSize outerSize, const MapFrame& map) {
  const QSize largest = LargestWindowSize(map);
  QSize limited = outerSize;
  if (limited.height() < kSmallestWindowSize.height()) {
    limited.setHeight(kSmallestWindowSize.height());
  }
  if (limited.width() < kSmallestWindowSize.width()) {
    limited.setWidth(kSmallestWindowSize.width());
  }
  if (largest.height() < limited.height()) {
    limited.setHeight(largest.height());
  }
  if (largest.width() < limited.width()) {
    limited.setWidth(largest.width());
  }
  return limited;
}

WindowLayout LayoutForWindowSize(QSize outerSize, const MapFrame& map) {
  WindowLayout layout;
  layout.panelSize = QSize(outerSize.width() - kWindowWidthBesidePanelPx,
                           outerSize.height() - kWindowHeightBesidePanelPx);
  const int panelRight = kPanelOrigin.x() + layout.panelSize.width();
  const int panelBottom = kPanelOrigin.y() + layout.panelSize.height();
  layout.verticalScrollBar = QRect(panelRight + kScrollBarGapPx, kPanelOrigin.y(),
                                   kScrollBarThicknessPx, layout.panelSize.height());
  layout.horizontalScrollBar = QRect(kPanelOrigin.x(), panelBottom + kScrollBarGapPx,
                                     layout.panelSize.width(), kScrollBarThicknessPx);
  layout.horizontalMaximum = map.MapWidth - layout.panelSize.width();
  layout.verticalMaximum = map.MapHeight - layout.panelSize.height();
  return layout;
}

}  // namespace kestrune
