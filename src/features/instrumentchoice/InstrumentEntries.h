#pragma once

#include <QObject>
#include <QPointer>

class QAction;
class QWidget;

namespace kestrune {

class Instruments;
class InstrumentsDialog;
class MapView;
class MoonFromEarthWindow;

// The entries of the observer's instruments (instruments/Instruments.h): "Instruments…" (key I)
// opens the dialog of the telescopes, eyepieces and cameras (instruments/InstrumentsDialog.h) over
// the window it was chosen in, and the set chosen there is put in use and remembered; "Next
// eyepiece" (]) and "Previous eyepiece" ([) step through the eyepieces. The keys work over the map
// once it responds and over the Moon-from-Earth window, whose menu lists the entries.
class InstrumentEntries : public QObject {
  Q_OBJECT

 public:
  // Brings its keys to the map; its entries are listed in the map's menu by whoever lists it.
  InstrumentEntries(MapView& view, Instruments& instruments);

  QAction& Dialog() const { return *dialog_; }
  QAction& NextEyepiece() const { return *nextEyepiece_; }
  QAction& PreviousEyepiece() const { return *previousEyepiece_; }
  // The dialog while it lives; null before it is first asked for.
  InstrumentsDialog* OpenDialog() const;

  // Lists the entries in the window's menu, their keys working there.
  void AddTo(MoonFromEarthWindow& window);

 private:
  void ApplyLanguage();
  void Ask(QWidget& window);

  MapView& view_;
  Instruments& instruments_;
  QAction* dialog_;
  QAction* nextEyepiece_;
  QAction* previousEyepiece_;
  QPointer<InstrumentsDialog> openDialog_;
};

}  // namespace kestrune
