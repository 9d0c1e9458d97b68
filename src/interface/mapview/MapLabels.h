#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <vector>

class QWidget;

namespace kestrune {

class MapView;

// Keeps the labels over the map at corners of the panel where they hide none of the marks over
// the map (the picked point's cross with its written coordinates, the rings of A and B, the marks
// of the features found) and none of each other (mapview/LabelPlacement.h). They are placed
// again as they show, hide or change size, as the marks change, as the view pans and as the
// panel or the map changes; a label added earlier keeps its place before one added later.
class MapLabels : public QObject {
  Q_OBJECT

 public:
  explicit MapLabels(MapView& view);

  // Keeps a label of the panel's at a corner it prefers, inset from the corner's edges.
  void Add(QWidget& label, Qt::Corner corner, int insetPx);
  // Places every label that is not hidden, in the order they were added.
  void Place();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Where the marks stand in the panel at the current view.
  std::vector<QRect> MarkExtents() const;

  struct KeptLabel {
    QPointer<QWidget> label;
    Qt::Corner corner;
    int insetPx;
  };

  MapView& view_;
  std::vector<KeptLabel> labels_;
};

}  // namespace kestrune
