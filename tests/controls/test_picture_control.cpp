// The picture control with a picture still being decoded: the rows not yet decoded are waited
// for before they are painted or handed out, and only then.

#include <QTest>

#include "controls/PictureControl.h"

namespace {

constexpr int kWidthPx = 40;
constexpr int kHeightPx = 60;
constexpr int kDecodedFromRow = 10;
constexpr int kDecodedToRow = 30;
const QRgb kDecoded = qRgb(20, 40, 60);
const QRgb kUndecoded = qRgb(0, 0, 0);
const QRgb kFinished = qRgb(200, 180, 160);

// A picture whose rows [kDecodedFromRow, kDecodedToRow) are decoded.
QImage PartlyDecodedPicture() {
  QImage picture(kWidthPx, kHeightPx, QImage::Format_RGB32);
  picture.fill(kUndecoded);
  for (int y = kDecodedFromRow; y < kDecodedToRow; ++y) {
    std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(y)), kWidthPx, kDecoded);
  }
  return picture;
}

// Decodes the other rows in place, through the pixels' address taken before the picture is
// shared, as the background decoding does.
void FinishDecoding(uchar* bits, qsizetype bytesPerLine) {
  for (int y = 0; y < kHeightPx; ++y) {
    if (y < kDecodedFromRow || y >= kDecodedToRow) {
      std::fill_n(reinterpret_cast<QRgb*>(bits + y * bytesPerLine), kWidthPx, kFinished);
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
  void rowsNotYetDecodedAreWaitedFor_data() {
    QTest::addColumn<QRect>("painted");  // null: the picture is read instead
    QTest::addColumn<bool>("waited");
    QTest::newRow("paint of decoded rows") << QRect(0, 12, kWidthPx, 18) << false;
    QTest::newRow("paint across the last decoded row") << QRect(5, 25, 10, 6) << true;
    QTest::newRow("paint above the decoded rows") << QRect(0, 0, kWidthPx, 11) << true;
    QTest::newRow("picture read") << QRect() << true;
  }
  void rowsNotYetDecodedAreWaitedFor() {
    QFETCH(QRect, painted);
    QFETCH(bool, waited);
    QImage picture = PartlyDecodedPicture();
    uchar* const bits = picture.bits();
    const qsizetype bytesPerLine = picture.bytesPerLine();
    kestrune::PictureControl control(nullptr);
    control.resize(kWidthPx, kHeightPx);
    int waits = 0;
    control.SetPartlyDecodedPicture(picture, kDecodedFromRow, kDecodedToRow, [&] {
      ++waits;
      FinishDecoding(bits, bytesPerLine);
    });

    if (painted.isNull()) {
      QCOMPARE(control.Picture().pixel(0, kHeightPx - 1), kFinished);
    } else {
      const QImage shown = Painted(control, painted);
      for (int y = painted.top(); y <= painted.bottom(); ++y) {
        const bool decoded = y >= kDecodedFromRow && y < kDecodedToRow;
        QCOMPARE(shown.pixel(painted.left(), y), decoded ? kDecoded : kFinished);
      }
    }
    QCOMPARE(waits, waited ? 1 : 0);

    // Whole from then on: painted everywhere, waited for once in all.
    const QImage whole = Painted(control, QRect(0, 0, kWidthPx, kHeightPx));
    QCOMPARE(whole.pixel(0, 0), kFinished);
    QCOMPARE(whole.pixel(0, kDecodedFromRow), kDecoded);
    QCOMPARE(whole.pixel(kWidthPx - 1, kHeightPx - 1), kFinished);
    QCOMPARE(control.Picture().pixel(0, 0), kFinished);
    QCOMPARE(waits, 1);
  }

  // A whole picture set over one still being decoded waits for nothing.
  void wholePictureWaitsForNothing() {
    kestrune::PictureControl control(nullptr);
    control.resize(kWidthPx, kHeightPx);
    int waits = 0;
    control.SetPartlyDecodedPicture(PartlyDecodedPicture(), kDecodedFromRow, kDecodedToRow,
                                    [&] { ++waits; });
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
