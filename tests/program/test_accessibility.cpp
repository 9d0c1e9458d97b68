// What assistive technology learns of both windows: every control has a name, captioned controls
// are named by their captions, and the value labels by their current texts (with a description).

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <memory>

#include "controls/RingShape.h"
#include "mainwindow/TForm1.h"
#include "mapview/MapPanel.h"
#include "program/ProgramWindows.h"
#include "support/ControlCaption.h"
#include "support/MainWindowFixture.h"
#include "support/ProgramWindowsFixture.h"
#include "support/WindowTestMain.h"

using kestrune::TForm1;

namespace {

QString AccessibleText(QWidget* widget, QAccessible::Text text) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  return accessible ? accessible->text(text) : QString();
}

// The window's own controls: those named after the design.
QList<QWidget*> DesignedControls(QWidget* window) {
  QList<QWidget*> controls;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_") &&
        widget->isVisibleTo(window)) {
      controls.append(widget);
    }
  }
  return controls;
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void everyControlHasAName() {
    kestrune::ProgramWindows windows;
    QVERIFY(kestrune_test::WaitForDialog(windows));
    int controls = 0;
    for (QWidget* window :
         {static_cast<QWidget*>(&windows.Main()), static_cast<QWidget*>(&windows.Dialog())}) {
      for (QWidget* control : DesignedControls(window)) {
        const QString name = AccessibleText(control, QAccessible::Name);
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control->objectName() + " has no name"));
        const QString caption = kestrune_test::CaptionOf(control);
        if (!caption.trimmed().isEmpty()) {
          QCOMPARE(name, caption);
        }
        ++controls;
      }
    }
    QVERIFY(controls > 60);
  }

  // A screen reader reads the picked coordinates and the distance as they change.
  void valueLabelsReadTheirValues() {
    kestrune::ProgramWindows windows;
    QVERIFY(kestrune_test::WaitForDialog(windows));
    TForm1& main = windows.Main();
    windows.Dialog().Button1Click();
    kestrune_test::PickAt(main, QPoint(2100, 900));
    main.Image5DblClick();
    kestrune_test::DoubleClickAt(main, QPoint(2000, 1000));
    const QList<std::pair<QLabel*, QString>> expected = {
        {main.Controls().Label2, "9°0'0\" N"},        {main.Controls().Label1, "9°0'0\" E"},
        {main.Controls().Label6, "9°0'0\" N"},        {main.Controls().Label7, "9°0'0\" E"},
        {main.Controls().Label8, "0°0'0\" N"},        {main.Controls().Label9, "0°0'0\" E"},
        {main.Controls().Label10, "-- 384.845 km --"}};
    for (const auto& [label, text] : expected) {
      QCOMPARE(AccessibleText(label, QAccessible::Name), text);
      QVERIFY(!AccessibleText(label, QAccessible::Description).isEmpty());
    }
    QCOMPARE(AccessibleText(main.Controls().Label10, QAccessible::Description),
             QString("Distance between points A and B"));
    QCOMPARE(AccessibleText(main.Controls().Shape1, QAccessible::Name), QString("Ring of point A"));
    QCOMPARE(AccessibleText(main.Controls().Panel1, QAccessible::Name), QString("Moon map"));
  }
};

KESTRUNE_WINDOW_TEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
