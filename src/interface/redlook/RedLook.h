#pragma once

#include <QObject>
#include <QPalette>
#include <QPointer>
#include <optional>
#include <utility>
#include <vector>

class QPaintEvent;
class QWidget;

namespace kestrune {

// Every window of the program in dim red on black while shown, those made meanwhile too (dialogs,
// menus, tooltips), and each given back its own look, exactly, when hidden.
//
// Two things make it, both for the whole application:
// - the palette: the application's and that of every widget that sets its own (a window's
//   white on black, a coloured label) are the night palette's light text on black
//   (redlook/NightPalette.h) while shown; a widget that sets its own meanwhile gets the night
//   palette instead, and its own back when hidden. A widget with a style sheet keeps the
//   sheet's colours;
// - the pixels: whatever a widget paints (the palette's colours, the style's own, pictures,
//   drawings in colours of their own) is turned red where it is painted, in the window system's
//   buffer, as each paint event ends (redlook/RedPixels.h). So every picture is shown as its
//   brightness in red only, without a red copy of it, and no pixel of a window has green or blue
//   beyond its mark.
//
// Showing and hiding repaint every window once; while shown, nothing runs but the paints the
// windows would do anyway, each followed by the turning red of what it painted. One look serves
// the application.
//
// Why the pixels where they are painted: the palette alone leaves the style's own colours (Fusion
// lightens and outlines with white and grey of its own), pictures and drawings in fixed colours;
// red copies of the pictures would still miss those and every window made later; and a graphics
// effect is not applied to a top-level window and renders the whole widget again for each paint.
// The buffer's pixels are what every window shows, whoever painted them, and turning them costs
// in proportion to what is painted.
class RedLook : public QObject {
  Q_OBJECT

 public:
  explicit RedLook(QObject* parent = nullptr);
  // Gives every window its own look back.
  ~RedLook() override;

  // Shows every window red on black at the brightness (1 to 100 percent); shown already, changes
  // the brightness.
  void Show(int brightnessPercent);
  void Hide();
  bool Shown() const { return brightnessPercent_.has_value(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Keeps the widget's own palette, to give back, and gives it the night palette.
  void TakeOwnPalette(QWidget& widget);
  // Lets the widget paint, then turns what it painted red.
  void PaintRed(QWidget& widget, QEvent& paint);

  std::optional<int> brightnessPercent_;  // while shown
  QPalette nightPalette_;
  QPalette applicationPalette_;  // the application's own, while shown
  std::vector<std::pair<QPointer<QWidget>, QPalette>> ownPalettes_;
  std::vector<const QWidget*> painting_;  // the widgets whose paint event is being delivered
};

}  // namespace kestrune
