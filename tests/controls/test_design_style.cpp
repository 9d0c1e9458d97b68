// The design style's group-box frames: Fusion's, pixel for pixel, drawn without loading any
// image-format plug-in (nor do the embedded pictures load one).

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QTest>
#include <memory>

#include "controls/ApplicationSetup.h"
#include "controls/DesignStyle.h"
#include "resources/EmbeddedResources.h"

namespace {

// The design style with Fusion's own group-box frames: the reference.
class FusionFrames : public kestrune::DesignStyle {
 public:
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
  }
};

QImage Drawn(QGroupBox& box, QStyle& style) {
  box.setStyle(&style);
  QImage picture(box.size(), QImage::Format_RGB32);
  picture.fill(Qt::red);
  box.render(&picture);
  return picture;
}

bool ImagePluginLoaded() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

}  // namespace

class DesignStyleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { kestrune::SetUpApplication(); }

  // First, before anything in this process reads a picture the toolkit's way.
  void noImagePluginLoaded() {
    QVERIFY(!ImagePluginLoaded());
    kestrune::DesignStyle style;
    QGroupBox box(QStringLiteral("Resolution maps"));
    box.resize(189, 80);
    QVERIFY(!Drawn(box, style).isNull());
    QVERIFY(!kestrune::EmbeddedPicture(kestrune::kLogoResource, QSize(179, 39)).isNull());
    QVERIFY(!ImagePluginLoaded());
  }

  void groupBoxFramesAreFusions_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QSize>("size");
    QTest::newRow("no caption, the control column") << QString() << false << QSize(189, 523);
    QTest::newRow("no caption, small") << QString() << false << QSize(40, 20);
    QTest::newRow("caption") << QStringLiteral("Resolution maps") << false << QSize(185, 60);
    QTest::newRow("caption, narrow")
        << QStringLiteral("Displays degrees") << false << QSize(100, 45);
    QTest::newRow("check box, no caption") << QString() << true << QSize(120, 50);
  }
  void groupBoxFramesAreFusions() {
    QFETCH(QString, caption);
    QFETCH(bool, checkable);
    QFETCH(QSize, size);
    QGroupBox box(caption);
    box.setCheckable(checkable);
    box.resize(size);
    kestrune::DesignStyle design;
    FusionFrames fusion;
    const QImage drawn = Drawn(box, design);
    const QImage expected = Drawn(box, fusion);
    QVERIFY(drawn != QImage(size, QImage::Format_RGB32));
    QVERIFY(drawn == expected);
  }
};

QTEST_MAIN(DesignStyleTest)
#include "test_design_style.moc"
