#pragma once

// Helpers for tests of the main window on Qt's offscreen platform.

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QImage>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <memory>

#include "mainwindow/TForm1.h"
#include "mainwindow/layout/WindowLimits.h"
#include "mapview/OverlayControl.h"
#include "support/OverlayFixture.h"
#include "support/WorkAtRest.h"

namespace kestrune_test {

using kestrune::TForm1;

// Window sizes are outer sizes, frame included; the offscreen platform has a thin frame too.
inline QSize OuterSize(const TForm1& form) {
  return form.frameGeometry().size();
}

inline void ResizeOuter(TForm1& form, QSize outer) {
  form.resize(outer - (form.frameGeometry().size() - form.size()));
}

// A shown main window of the given outer size, its map and controls responding unless asked
// otherwise, and its pointer timer stopped so that each test decides when a tick happens.
inline std::unique_ptr<TForm1> ShownWindow(QSize outer = QSize(730, 560), bool enabled = true) {
  auto form = std::make_unique<TForm1>();
  form->Controls().Timer1->stop();
  form->show();
  if (!QTest::qWaitForWindowExposed(form.get())) {
    qWarning("the main window was not exposed");
  }
  ResizeOuter(*form, outer);
  if (enabled) {
    form->EnableControls();
  }
  return form;
}

inline QPoint View(const TForm1& form) {
  return {form.Controls().ScrollBar1->value(), form.Controls().ScrollBar2->value()};
}

inline QPoint Maxima(const TForm1& form) {
  return {form.Controls().ScrollBar1->maximum(), form.Controls().ScrollBar2->maximum()};
}

inline void SetView(TForm1& form, QPoint view) {
  form.Controls().ScrollBar1->setValue(view.x());
  form.Controls().ScrollBar2->setValue(view.y());
}

inline bool OverlayIsEmpty(const TForm1& form) {
  return IsBlank(form.Controls().Image5->Overlay());
}

// Puts the (offscreen) pointer on a point of the window's client area and lets the window
// system's motion and crossing events arrive. The offscreen platform knows no stacking: where
// windows overlap, it tells the first of them made.
inline void MovePointerToClient(TForm1& form, QPoint client) {
  QCoreApplication::processEvents();  // the window's pending moves and resizes land first
  QCursor::setPos(form.mapToGlobal(client));
  QCoreApplication::processEvents();
}

// Puts the pointer on a point of the window's client area, the window in front of the program's
// other windows there (it is told of the pointer itself, whichever window the offscreen platform
// told), and runs one tick of the pointer timer.
inline void PointAtClient(TForm1& form, QPoint client) {
  MovePointerToClient(form, client);
  const QPoint global = form.mapToGlobal(client);
  QEnterEvent enter(client, client, global);
  QCoreApplication::sendEvent(form.windowHandle(), &enter);
  form.Timer1Timer();
}

// Puts the pointer where it stands over a map pixel at the current view (possibly outside the
// panel), and lets one tick store that pixel.
inline void PointAtMapPixel(TForm1& form, QPoint mapPixel) {
  PointAtClient(form, mapPixel - View(form) + kestrune::kPanelOrigin);
}

// A click on the map with the pointer over a map pixel.
inline void PickAt(TForm1& form, QPoint mapPixel) {
  PointAtMapPixel(form, mapPixel);
  form.Image5Click();
}

// A double click's handler with the pointer over a map pixel.
inline void DoubleClickAt(TForm1& form, QPoint mapPixel) {
  PointAtMapPixel(form, mapPixel);
  form.Image5DblClick();
}

// Chooses the map of a width (1000, 2000 or 4000) with its resolution button.
inline void ChooseMap(TForm1& form, int widthPx) {
  const kestrune::TForm1Controls& controls = form.Controls();
  QRadioButton* button = widthPx == 1000   ? controls.RadioButton1
                         : widthPx == 2000 ? controls.RadioButton2
                                           : controls.RadioButton3;
  QTest::mouseClick(button, Qt::LeftButton);
}

}  // namespace kestrune_test
