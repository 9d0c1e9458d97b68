// Pixels turned red: each one's brightness, scaled, in red alone, against the luma computed here
// in floating point; only the area asked for; and turned back to grey and red again, the same
// pixel, so that painting over what is red already does not darken it.

#include <QImage>
#include <QTest>
#include <cmath>

#include "nightvision/NightVision.h"
#include "redlook/RedPixels.h"
#include "support/RedOnlyPixels.h"

using kestrune_test::RedOnly;

namespace {

// The brightness of a colour (ITU-R BT.601 luma) scaled by a percentage, as a real number.
double ScaledLuma(QRgb colour, int percent) {
  return (0.299 * qRed(colour) + 0.587 * qGreen(colour) + 0.114 * qBlue(colour)) * percent / 100.0;
}

QImage Filled(QImage::Format format, QRgb colour) {
  QImage image(8, 6, format);
  image.fill(QColor::fromRgba(colour));
  return image;
}

}  // namespace

class RedPixelsTest : public QObject {
  Q_OBJECT

 private slots:
  void brightnessInRedOnly_data() {
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<int>("percent");
    const QRgb colours[] = {qRgb(255, 255, 255), qRgb(0, 0, 0),     qRgb(128, 128, 128),
                            qRgb(255, 0, 0),     qRgb(0, 255, 0),   qRgb(0, 0, 255),
                            qRgb(255, 255, 0),   qRgb(255, 140, 0), qRgb(170, 200, 255),
                            qRgb(30, 200, 90)};
    for (const int percent : kestrune::kNightBrightnessLevelsPercent) {
      for (const QRgb colour : colours) {
        QTest::addRow("#%06x at %d %%", colour & 0xffffff, percent) << colour << percent;
      }
    }
  }
  void brightnessInRedOnly() {
    QFETCH(QRgb, colour);
    QFETCH(int, percent);
    QImage image = Filled(QImage::Format_RGB32, colour);
    kestrune::TurnRed(image, QRegion(image.rect()), percent);
    const QRgb red = image.pixel(3, 2);
    QVERIFY2(std::abs(qRed(red) - ScaledLuma(colour, percent)) <= 1.0,
             qPrintable(QString::number(qRed(red))));
    QVERIFY(RedOnly(red));
    QVERIFY(kestrune::IsTurnedRed(red));
    QCOMPARE(qAlpha(red), 255);
  }

  // Outside the area nothing changes; a fully transparent pixel stays as it is, and a translucent
  // one keeps its alpha, premultiplied red within it.
  void onlyTheAreaAndTheVisiblePixels() {
    QImage image = Filled(QImage::Format_ARGB32_Premultiplied, qRgb(30, 200, 90));
    image.setPixel(1, 1, 0);
    image.setPixel(2, 1, qPremultiply(qRgba(255, 255, 255, 128)));
    kestrune::TurnRed(image, QRegion(0, 0, 4, 6), 100);
    QCOMPARE(image.pixel(1, 1), QRgb(0));
    QCOMPARE(qAlpha(image.pixel(2, 1)), 128);
    QVERIFY(qRed(image.pixel(2, 1)) <= 128);
    QVERIFY(RedOnly(image.pixel(2, 1)));
    QVERIFY(RedOnly(image.pixel(3, 5)));
    QCOMPARE(image.pixel(4, 0), qRgb(30, 200, 90));
    QCOMPARE(image.pixel(7, 5), qRgb(30, 200, 90));
  }

  // Formats other than the 32-bit ones are left alone.
  void otherFormatsUntouched() {
    QImage image = Filled(QImage::Format_RGB888, qRgb(30, 200, 90));
    const QImage before = image;
    kestrune::TurnRed(image, QRegion(image.rect()), 100);
    QCOMPARE(image, before);
    QVERIFY(!kestrune::CanTurnRed(QImage::Format_RGB888));
  }

  // Every red a brightness gives, turned back to grey and red again, is the same red; a grey's
  // brightness is its own; pixels not turned red stay as they are.
  void backToGreyAndRedAgain_data() {
    QTest::addColumn<int>("percent");
    for (const int percent : kestrune::kNightBrightnessLevelsPercent) {
      QTest::addRow("%d %%", percent) << percent;
    }
  }
  void backToGreyAndRedAgain() {
    QFETCH(int, percent);
    QImage image(256, 1, QImage::Format_RGB32);
    for (int grey = 0; grey < 256; ++grey) {
      image.setPixel(grey, 0, qRgb(grey, grey, grey));
    }
    kestrune::TurnRed(image, QRegion(image.rect()), percent);
    const QImage red = image;
    kestrune::TurnRedBackToGrey(image, QRegion(image.rect()), percent);
    for (int x = 0; x < 256; ++x) {
      const QRgb grey = image.pixel(x, 0);
      QVERIFY(qRed(grey) == qGreen(grey) && qGreen(grey) == qBlue(grey));
      // Within half a step of the red, in grey.
      QVERIFY2(std::abs(qRed(grey) - x) <= 50.0 / percent + 0.5, qPrintable(QString::number(x)));
    }
    kestrune::TurnRed(image, QRegion(image.rect()), percent);
    QCOMPARE(image, red);

    QImage fresh = Filled(QImage::Format_RGB32, qRgb(200, 0, 0));
    kestrune::TurnRedBackToGrey(fresh, QRegion(fresh.rect()), percent);
    QCOMPARE(fresh.pixel(0, 0), qRgb(200, 0, 0));
  }
};

QTEST_APPLESS_MAIN(RedPixelsTest)
#include "test_red_pixels.moc"
