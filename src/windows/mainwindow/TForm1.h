#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

#include "catalog/Language.h"
#include "geometry/AngleText.h"
#include "geometry/MapFrame.h"
#include "mainwindow/PickedPointDrawing.h"
#include "mainwindow/TForm1State.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace kestrune {

class MapHolder;
class MapPanel;
class MapView;
class OverlayControl;
class PictureControl;
class PointerTracking;
class RingShape;
class WindowSizeKeeper;

// The main window's controls, named as in its design.
struct TForm1Controls {
  // The map viewport and what it holds, bottom to top.
  MapPanel* Panel1 = nullptr;
  PictureControl* Image1 = nullptr;  // the map shown
  OverlayControl* Image5 = nullptr;  // the see-through overlay
  RingShape* Shape1 = nullptr;       // ring of point A
  RingShape* Shape2 = nullptr;       // ring of point B
  QLabel* Label11 = nullptr;         // live readout beside the pointer

  QScrollBar* ScrollBar1 = nullptr;  // horizontal: map column at the panel's left edge
  QScrollBar* ScrollBar2 = nullptr;  // vertical: map row at the panel's top edge
  QTimer* Timer1 = nullptr;          // ticks every 10 ms while the pointer moves

  // The control column.
  QGroupBox* GroupBox1 = nullptr;
  PictureControl* Image8 = nullptr;  // the maker's logo
  QCheckBox* CheckBox2 = nullptr;    // grid
  QCheckBox* CheckBox1 = nullptr;    // write picked coordinates on the map
  QGroupBox* GroupBox6 = nullptr;    // angle form
  QRadioButton* RadioButton5 = nullptr;
  QRadioButton* RadioButton4 = nullptr;
  QGroupBox* GroupBox3 = nullptr;  // coordinates
  QLabel* Label3 = nullptr;
  QLabel* Label5 = nullptr;
  PictureControl* Image7 = nullptr;  // legend of the picked point
  QLabel* Label2 = nullptr;          // picked latitude
  QLabel* Label1 = nullptr;          // picked longitude
  RingShape* Shape3 = nullptr;
  QLabel* Label6 = nullptr;  // latitude of A
  QLabel* Label7 = nullptr;  // longitude of A
  RingShape* Shape4 = nullptr;
  QLabel* Label8 = nullptr;        // latitude of B
  QLabel* Label9 = nullptr;        // longitude of B
  QGroupBox* GroupBox4 = nullptr;  // distance
  RingShape* Shape5 = nullptr;
  QLabel* Label10 = nullptr;  // the distance
  RingShape* Shape6 = nullptr;
  QGroupBox* GroupBox2 = nullptr;  // resolution
  QRadioButton* RadioButton1 = nullptr;
  QRadioButton* RadioButton2 = nullptr;
  QRadioButton* RadioButton3 = nullptr;
  QPushButton* Button2 = nullptr;  // Clear
  QGroupBox* GroupBox5 = nullptr;  // craters by diameter
  QPushButton* Button1 = nullptr;
  QPushButton* Button3 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button5 = nullptr;
  QPushButton* Button6 = nullptr;   // Apollo missions
  QPushButton* Button7 = nullptr;   // oceans and seas
  QPushButton* Button8 = nullptr;   // bays and marshes
  QPushButton* Button10 = nullptr;  // lakes
  QPushButton* Button9 = nullptr;   // valleys
  MapHolder* Image2 = nullptr;      // carries the 1000 x 500 map
  MapHolder* Image3 = nullptr;      // carries the 2000 x 1000 map
  MapHolder* Image4 = nullptr;      // carries the 4000 x 2000 map
  QLabel* Label4 = nullptr;         // the interface language, never shown
};

// The main window: the map panel with its scroll bars and the control column. The controls are
// named as in the window design and laid out in fixed pixels; the handlers keep the window within
// its size limits, pan the map, switch resolutions, follow the pointer, pick points, measure the
// distance between two of them, draw the grid and the catalogs, and clear the overlay. Features
// over the map see the window only through View().
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The size of the map shown; written only by the resolution handlers, both values together.
  const MapFrame& Map() const { return map_; }

  // Makes the map panel and the control column respond, once the start-up dialog is dismissed.
  void EnableControls();

  // Empties the overlay and what it keeps to draw again, hides both rings, and redraws the grid
  // when it is switched on.
  void ClearOverlay();
  // Re-lays the window, the map pictures and the scroll ranges for the current map size.
  void ApplyMapSize();
  // Puts the ring of point A (B) over its map pixel for the current scroll position.
  void PlaceMarkerA();
  void PlaceMarkerB();

  // The pointer tick, every 10 ms while the pointer moves and once at every change of view, window
  // or map: stores the map pixel under the pointer and shows its latitude and longitude in the
  // readout beside the pointer.
  void Timer1Timer();
  // A click on the map: marks the pixel of the last tick and shows (and writes) its coordinates.
  void Image5Click();
  // A double click on the map: sets point A or B in turn and shows the distance between them.
  void Image5DblClick();
  // A change of angle form empties the picked point's coordinate labels.
  void RadioButton4Click();
  void RadioButton5Click();
  // The catalog buttons: each draws its whole list over what the overlay holds.
  void Button5Click();   // craters over 400 km
  void Button4Click();   // craters 300 to 400 km
  void Button3Click();   // craters 200 to 300 km
  void Button1Click();   // craters 100 to 200 km
  void Button6Click();   // Apollo landing sites
  void Button7Click();   // seas and oceans
  void Button8Click();   // bays and marshes
  void Button10Click();  // lakes
  void Button9Click();   // valleys
  // The grid check box: draws the grid, or clears the whole overlay when switched off.
  void CheckBox2Click();

  // The flags of the information dialog: every caption of the window that has two wordings, in
  // the language chosen, and the hidden Label4 that records the choice.
  void ApplyLanguage(Language language);
  // The interface language: English exactly when the hidden Label4 reads "angielski".
  bool InterfaceIsEnglish() const;
  Language InterfaceLanguage() const;

  // What features over the map see of this window.
  MapView& View() const;
  // The logo in the control column opens the maker's home page.
  void Image8Click();
  // Closing the main window opens the maker's home page when the interface is English.
  void FormClose();

  const TForm1Controls& Controls() const { return controls_; }
  const MeasurementState& Measurement() const { return measurement_; }
  const PointerState& Pointer() const { return pointer_; }

  // What the handlers marked over the map, as the map's view gives it (MapView::Picked, Marks).
  const std::optional<PickedPoint>& Picked() const { return marks_.picked; }
  MapMarks Marks() const;
  // A feature's mark drawn on the overlay, among the marks until the overlay is cleared.
  void MarkFound(const FoundMark& mark);
  // Shows another map with what was drawn over it kept (MapView::ShowMapAt).
  void ShowMapAt(const MapFrame& map, QPoint mapPixel, QPoint panelPoint);

 signals:
  // What features over the map follow, told where the handlers change it; the map's view tells
  // them on as its signals of the same names.
  void MapChanged();
  void PanelResized();
  void LanguageChanged(Language language);
  void PointerMoved(QPoint panelPoint);
  void PointerLeft();
  void MarksChanged();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Builds every control of the window design at its place, with its caption and start state.
  void CreateControls();
  void CreateControlColumn();
  void DescribeForAssistiveTechnology();
  void ConnectHandlers();

  void FormCreate();
  void FormResize();
  void ScrollBar1Change();
  void ScrollBar2Change();
  void RadioButton1Click();
  void RadioButton2Click();
  void RadioButton3Click();
  void Button2Click();

  // Decodes the holder's map into the map control and makes its size the current map size.
  void ShowMapOf(const MapHolder& holder);
  // Gives the overlay a wholly see-through picture of the map's size, or ends the program.
  void ResetOverlayPicture();
  // Draws the grid for the current map, labelled unless the small map is shown.
  void DrawGrid();
  // An angle in the form chosen under "Displays degrees".
  QString AngleInChosenForm(double angleDeg, AngleKind kind) const;
  void EmptyPickedPointLabels();
  // Stores a measured point from the pointer pixel and shows its coordinates in two labels.
  void SetMeasuredPoint(std::int32_t& x, std::int32_t& y, double& latitude, double& longitude,
                        QLabel* latitudeLabel, QLabel* longitudeLabel);
  void PanBy(QPoint mapPixels);
  // Shows another map: the holder's map, the window laid out for it, an empty overlay.
  void ChooseMap(const MapHolder& holder);

  // Pointer tracking (TForm1PointerReadout.cpp).
  void FollowPointerMotion(QPoint globalPosition);
  void FollowPointerLeaving(QPoint lastPositionOverWindow);
  // The tick's work for the pointer at a place on the screen.
  void FollowPointerAt(QPoint global);
  void StorePointerPixel(QPoint client);

  TForm1Controls controls_;
  MapFrame map_;
  PointerState pointer_;
  MarksState marks_;
  MeasurementState measurement_;
  WindowSizeKeeper* windowSize_;
  PointerTracking* pointerTracking_ = nullptr;
  MapView* view_ = nullptr;  // a child of the window, as are the features over the map
};

}  // namespace kestrune
