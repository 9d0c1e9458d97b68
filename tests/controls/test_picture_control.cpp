// The picture control with a picture still being decoded: the pixels not yet decoded are waited
// for before they are painted or handed out, and only then.

#include <QTest>

#include "controls/PictureControl.h"

namespace {

constexpr int kWidthPx = 40;
constexpr int kHeightPx = 60;
constexpr QRect kDecodedArea(8, 10, 24, 20);
const QRgb kDecoded = qRgb(20, 40, 60);
const QRgb kUndecoded = qRgb(0, 0, 0);
const QRgb kFinished = qRgb(200, 180, 160);

// A picture whose pixels in kDecodedArea are decoded.
QImage PartlyDecodedPicture() {
  QImage picture(kWidthPx, kHeightPx, QImage::Format_RGB32);
  picture.fill(kUndecoded);
  for (int y = kDecodedArea.top(); y <= kDecodedArea.bottom(); ++y) {
    std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(y)) + kDecodedArea.left(),
                kDecodedArea.width(), kDecoded);
  }
  return picture;
}

// Decodes the other pixels in place, through the pixels' address taken before the picture is
// shared, as the background decoding does.
void FinishDecoding(uchar* bits, qsizetype bytesPerLine) {
  for (int y = 0; y < kHeightPx; ++y) {
    auto* row = reinterpret_cast<QRgb*>(bits + y * bytesPerLine);
    for (int x = 0; x < kWidthPx; ++x) {
      if (!kDecodedArea.contains(x, y)) {
        row[x] = kFinished;
      }
    }
  }
}

QImage Painted(kestrune::PictureControl& control, const QRegion& region) {
  QImage shown(kWidthPx, kHeightPx, QImage::Format_RGB32);
  shown.fill(Qt::red);
  // The region is drawn where it lies in the control.
  control.render(&shown, region.boundingRect().topLeft(), region);
  return shown;
}

}  // namespace

class PictureControlTest : public QObject {
  Q_OBJECT

 private slots:
  void pixelsNotYetDecodedAreWaitedFor_data() {
    QTest::addColumn<QRect>("painted");  // null: the picture is read instead
    QTest::addColumn<bool>("waited");
    QTest::newRow("paint inside the decoded area") << QRect(8, 12, 24, 18) << false;
    QTest::newRow("paint across the last decoded row") << QRect(10, 25, 10, 6) << true;
    QTest::newRow("paint above the decoded area") << QRect(8, 0, 24, 11) << true;
    QTest::newRow("paint across the decoded area's right edge") << QRect(25, 12, 8, 4) << true;
    QTest::newRow("paint left of the decoded area") << QRect(0, 12, 8, 4) << true;
    QTest::newRow("picture read") << QRect() << true;
  }
  void pixelsNotYetDecodedAreWaitedFor() {
    QFETCH(QRect, painted);
    QFETCH(bool, waited);
    QImage picture = PartlyDecodedPicture();
    uchar* const bits = picture.bits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    kestrune::PictureControl control(nullptr);
    control.resize(kWidthPx, kHeightPx);
    int waits = 0;
    control.SetPartlyDecodedPicture(picture, kDecodedArea, [&] {
      ++waits;
      FinishDecoding(bits, bytesPerLine);
    });

    if (painted.isNull()) {
      QCOMPARE(control.Picture().pixel(0, kHeightPx - 1), kFinished);
    } else {
      const QImage shown = Painted(control, painted);
      for (int y = painted.top(); y <= painted.bottom(); ++y) {
        for (int x = painted.left(); x <= painted.right(); ++x) {
          QCOMPARE(shown.pixel(x, y), kDecodedArea.contains(x, y) ? kDecoded : kFinished);
        }
      }
    }
    QCOMPARE(waits, waited ? 1 : 0);

    // Whole from then on: painted everywhere, waited for once in all.
    const QImage whole = Painted(control, QRect(0, 0, kWidthPx, kHeightPx));
    QCOMPARE(whole.pixel(0, 0), kFinished);
    QCOMPARE(whole.pixel(kDecodedArea.topLeft()), kDecoded);
    QCOMPARE(whole.pixel(0, kDecodedArea.top()), kFinished);
    QCOMPARE(whole.pixel(kWidthPx - 1, kHeightPx - 1), kFinished);
    QCOMPARE(control.Picture().pixel(0, 0), kFinished);
    QCOMPARE(waits, 1);
  }

  // A whole picture set over one still being decoded waits for nothing.
  void wholePictureWaitsForNothing() {
    kestrune::PictureControl control(nullptr);
    control.resize(kWidthPx, kHeightPx);
    int waits = 0;
    control.SetPartlyDecodedPicture(PartlyDecodedPicture(), kDecodedArea, [&] { ++waits; });
    QImage other(kWidthPx, kHeightPx, QImage::Format_RGB32);
    other.fill(kFinished);
    control.SetPicture(other);
    QCOMPARE(Painted(control, QRect(0, 0, kWidthPx, kHeightPx)).pixel(0, 0), kFinished);
    QVERIFY(control.Picture() == other);
    QCOMPARE(waits, 0);
  }
};

QTEST_MAIN(PictureControlTest)
#include "test_picture_control.moc"
