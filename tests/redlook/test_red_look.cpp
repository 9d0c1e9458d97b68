// The red look of every window: while shown, every pixel of a window red only, whatever painted
// it (the style, palettes and style sheets of the widgets' own, a picture, a drawing in colours
// of its own, a window made meanwhile); pictures as their brightness, also under a see-through
// layer; dimmer at a lower brightness; and hidden, every window and palette exactly as before.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "redlook/RedLook.h"
#include "support/RedOnlyPixels.h"

using kestrune::RedLook;
using kestrune_test::BrightestRed;
using kestrune_test::NotRedOnly;
using kestrune_test::RedOnlyComplaint;
using kestrune_test::WindowOnScreen;

namespace {

// A drawing in colours of its own, as the map's marks are drawn.
class ColouredDrawing : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 255));
    painter.setPen(QPen(QColor(255, 255, 0), 3));
    painter.drawEllipse(rect().adjusted(4, 4, -4, -4));
  }
};

// A picture of three colours side by side.
QPixmap Picture() {
  QImage picture(120, 40, QImage::Format_RGB32);
  picture.fill(QColor(30, 200, 90));
  QPainter painter(&picture);
  painter.fillRect(40, 0, 40, 40, QColor(170, 200, 255));
  painter.fillRect(80, 0, 40, 40, QColor(255, 140, 0));
  return QPixmap::fromImage(picture);
}

// A window of the kinds of painting the program does.
struct TestWindow {
  std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
  QLabel* coloured = new QLabel(QStringLiteral("A label of its own colours"));
  QLabel* styled = new QLabel(QStringLiteral("A label with a style sheet"));
  QLabel* picture = new QLabel;
  QLabel* seeThrough = nullptr;  // over the picture, text only
  std::vector<QWidget*> widgets;

  TestWindow() {
    QPalette own = coloured->palette();
    own.setColor(QPalette::WindowText, QColor(0, 0, 255));
    own.setColor(QPalette::Window, QColor(255, 255, 0));
    coloured->setPalette(own);
    coloured->setAutoFillBackground(true);
    styled->setStyleSheet(QStringLiteral("QLabel { color: #00ff00; background: #0000ff; }"));
    picture->setPixmap(Picture());
    picture->setFixedSize(120, 40);
    seeThrough = new QLabel(QStringLiteral("over"), picture);
    seeThrough->setGeometry(0, 0, 120, 14);
    auto* layout = new QVBoxLayout(window.get());
    auto* drawing = new ColouredDrawing;
    drawing->setFixedSize(60, 40);
    widgets = {coloured,
               styled,
               picture,
               new QPushButton(QStringLiteral("Button")),
               new QCheckBox(QStringLiteral("Check box")),
               new QLineEdit(QStringLiteral("Text")),
               drawing};
    for (QWidget* widget : widgets) {
      layout->addWidget(widget);
    }
    window->resize(320, 300);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get())) {
      qFatal("the window is not shown");
    }
  }
};

double ScaledLuma(QColor colour, int percent) {
  return (0.299 * colour.red() + 0.587 * colour.green() + 0.114 * colour.blue()) * percent / 100.0;
}

struct PaletteAsSet {
  QPalette palette;
  quint64 resolveMask;
  bool own;

  explicit PaletteAsSet(const QWidget& widget)
      : palette(widget.palette()),
        resolveMask(widget.palette().resolveMask()),
        own(widget.testAttribute(Qt::WA_SetPalette)) {}
  bool operator==(const PaletteAsSet& other) const {
    return palette == other.palette && resolveMask == other.resolveMask && own == other.own;
  }
};

}  // namespace

class RedLookTest : public QObject {
  Q_OBJECT

 private slots:
  // Every pixel red only while shown, and the window and every palette exactly as before after.
  void everyPixelRedOnlyThenAsBefore() {
    TestWindow test;
    const QImage before = WindowOnScreen(*test.window);
    QVERIFY(NotRedOnly(before).has_value());
    std::vector<PaletteAsSet> palettes;
    for (QWidget* widget : test.window->findChildren<QWidget*>()) {
      palettes.emplace_back(*widget);
    }
    const QPalette application = QApplication::palette();
    const bool applicationPaletteSet = QCoreApplication::testAttribute(Qt::AA_SetPalette);

    RedLook look;
    look.Show(100);
    const QImage red = WindowOnScreen(*test.window);
    QVERIFY2(!NotRedOnly(red), qPrintable(RedOnlyComplaint(red)));
    // Light text on black: the window's background black, its text bright.
    QCOMPARE(qRed(red.pixel(1, 1)), 0);
    QCOMPARE(BrightestRed(red), 255);
    // The label's own yellow background is black as the rest.
    const QPoint inColoured = test.coloured->mapTo(test.window.get(), QPoint(1, 1));
    QCOMPARE(qRed(red.pixel(inColoured)), 0);

    look.Hide();
    QCOMPARE(WindowOnScreen(*test.window), before);
    std::vector<PaletteAsSet> after;
    for (QWidget* widget : test.window->findChildren<QWidget*>()) {
      after.emplace_back(*widget);
    }
    QVERIFY(after == palettes);
    QCOMPARE(QApplication::palette(), application);
    QCOMPARE(QApplication::palette().resolveMask(), application.resolveMask());
    QCOMPARE(QCoreApplication::testAttribute(Qt::AA_SetPalette), applicationPaletteSet);
  }

  // A picture is shown as its brightness in red at the brightness chosen, under the see-through
  // label as beside it: painted over, what was red already is not turned red a second time.
  void pictureAsItsBrightness_data() {
    QTest::addColumn<int>("percent");
    QTest::newRow("full") << 100;
    QTest::newRow("30 %") << 30;
  }
  void pictureAsItsBrightness() {
    QFETCH(int, percent);
    TestWindow test;
    RedLook look;
    look.Show(percent);
    const QImage red = WindowOnScreen(*test.window);
    const QPoint origin = test.picture->mapTo(test.window.get(), QPoint(0, 0));
    const QColor colours[] = {QColor(30, 200, 90), QColor(170, 200, 255), QColor(255, 140, 0)};
    for (int part = 0; part < 3; ++part) {
      // Below the see-through label, and under it in its corner that has no text.
      for (const QPoint at : {QPoint(part * 40 + 20, 30), QPoint(part * 40 + 38, 1)}) {
        const QRgb shown = red.pixel(origin + at);
        QVERIFY2(
            std::abs(qRed(shown) - ScaledLuma(colours[part], percent)) <= 1.0,
            qPrintable(QStringLiteral("(%1, %2): %3").arg(at.x()).arg(at.y()).arg(qRed(shown))));
      }
    }
    QVERIFY2(!NotRedOnly(red), qPrintable(RedOnlyComplaint(red)));
    QCOMPARE(BrightestRed(red), static_cast<int>(std::lround(255 * percent / 100.0)));
  }

  // A window made while the look is shown, which sets a palette of its own, is red on black too;
  // hidden, it has the palette it set.
  void windowMadeWhileShown() {
    RedLook look;
    look.Show(70);
    QWidget window;
    QPalette whiteOnBlue = window.palette();
    whiteOnBlue.setColor(QPalette::Window, QColor(0, 0, 200));
    whiteOnBlue.setColor(QPalette::WindowText, Qt::white);
    window.setPalette(whiteOnBlue);
    window.setAutoFillBackground(true);
    auto* label = new QLabel(QStringLiteral("Made while red"), &window);
    label->move(10, 10);
    window.resize(200, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage red = WindowOnScreen(window);
    QVERIFY2(!NotRedOnly(red), qPrintable(RedOnlyComplaint(red)));
    QCOMPARE(qRed(red.pixel(1, 1)), 0);

    look.Hide();
    QCOMPARE(window.palette().color(QPalette::Window), QColor(0, 0, 200));
    QCOMPARE(window.palette().resolveMask(), whiteOnBlue.resolveMask());
    QCOMPARE(WindowOnScreen(window).pixel(1, 1), qRgb(0, 0, 200));
  }
};

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  RedLookTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "test_red_look.moc"
