#pragma once

#include <QObject>

class QWidget;

namespace kestrune {

// Turns the mouse events of a control into clicks and double clicks in the order desktop users
// know from classic Windows programs: a double click gives one Click when the first press is
// released, then DoubleClick at the second press, and nothing when the second press is released.
// A Click needs a left press on the control and its release over the control; a disabled control
// gives neither.
class ClickEvents : public QObject {
  Q_OBJECT

 public:
  // Watches the control; owned by it.
  explicit ClickEvents(QWidget* control);

 signals:
  void Click();
  void DoubleClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool leftPressed_ = false;  // a left press whose release is a click
};

}  // namespace kestrune
