// The embedded maps: their file format, their decoding, and how damaged data fails.

#include <QBuffer>
#include <QTest>
#include <optional>
#include <vector>

#include "geometry/MapFrame.h"
#include "resources/EmbeddedMaps.h"
#include "resources/EmbeddedResources.h"
#include "resources/JpegDecoder.h"
#include "resources/JpegStrips.h"
#include "resources/MapDecoding.h"
#include "resources/ZeroedImage.h"

namespace {

const kestrune::EmbeddedMap kMaps[] = {
    kestrune::kEmbeddedMap1000x500,
    kestrune::kEmbeddedMap2000x1000,
    kestrune::kEmbeddedMap4000x2000,
};

// What the marker segments before the compressed data say about a JPEG file.
struct JpegLayout {
  int jfifMajor = -1;
  int jfifMinor = -1;
  int frameMarker = -1;  // 0xC0 for baseline
  int precision = -1;
  int width = -1;
  int height = -1;
  QList<int> samplingFactors;  // one byte per component, 0x11 for no subsampling
  int restartInterval = -1;    // in MCUs
};

unsigned Byte(QByteArrayView data, qsizetype at) {
  return static_cast<unsigned char>(data[at]);
}
int Word(QByteArrayView data, qsizetype at) {
  return static_cast<int>(Byte(data, at) << 8 | Byte(data, at + 1));
}

JpegLayout ReadLayout(QByteArrayView jpeg) {
  JpegLayout layout;
  qsizetype at = 2;  // after the start-of-image marker
  while (at + 4 <= jpeg.size() && Byte(jpeg, at) == 0xFF) {
    const unsigned marker = Byte(jpeg, at + 1);
    const int length = Word(jpeg, at + 2);
    const QByteArrayView body = jpeg.sliced(at + 4, length - 2);
    if (marker == 0xE0 && body.startsWith("JFIF")) {
      layout.jfifMajor = static_cast<int>(Byte(body, 5));
      layout.jfifMinor = static_cast<int>(Byte(body, 6));
    } else if (marker >= 0xC0 && marker <= 0xC2) {
      layout.frameMarker = static_cast<int>(marker);
      layout.precision = static_cast<int>(Byte(body, 0));
      layout.height = Word(body, 1);
      layout.width = Word(body, 3);
      for (unsigned c = 0; c < Byte(body, 5); ++c) {
        layout.samplingFactors.append(static_cast<int>(Byte(body, 6 + 3 * c + 1)));
      }
    } else if (marker == 0xDD) {
      layout.restartInterval = Word(body, 0);
    } else if (marker == 0xDA) {
      break;
    }
    at += 2 + length;
  }
  return layout;
}

void AddMapRows() {
  QTest::addColumn<QString>("resource");
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("height");
  for (const kestrune::EmbeddedMap& map : kMaps) {
    QTest::newRow(map.resourcePath)
        << QString::fromLatin1(map.resourcePath) << map.frame.MapWidth << map.frame.MapHeight;
  }
}

QByteArray DamagedCopyOfTheLargeMap(qsizetype keepBytes, qsizetype zeroFrom, qsizetype zeroCount) {
  QByteArray copy = kestrune::EmbeddedMapFile(kestrune::kEmbeddedMap4000x2000).toByteArray();
  copy.truncate(keepBytes);
  for (qsizetype i = zeroFrom; i < zeroFrom + zeroCount && i < copy.size(); ++i) {
    copy[i] = 0;
  }
  return copy;
}

}  // namespace

class JpegDecoderTest : public QObject {
  Q_OBJECT

 private slots:
  // Baseline JFIF 1.02, 8-bit YCbCr without chroma subsampling, a restart interval of 25 blocks
  // of 8 x 8 pixels that divides the row: rectangles of whole intervals decode independently.
  void embeddedMapsHaveTheirFormat_data() { AddMapRows(); }
  void embeddedMapsHaveTheirFormat() {
    QFETCH(QString, resource);
    QFETCH(int, width);
    QFETCH(int, height);
    const QByteArrayView jpeg = kestrune::EmbeddedBytes(resource);
    QVERIFY2(!jpeg.isEmpty(), "the map is not embedded uncompressed");
    QVERIFY(jpeg.startsWith("\xFF\xD8"));
    const JpegLayout layout = ReadLayout(jpeg);
    QCOMPARE(layout.jfifMajor, 1);
    QCOMPARE(layout.jfifMinor, 2);
    QCOMPARE(layout.frameMarker, 0xC0);
    QCOMPARE(layout.precision, 8);
    QCOMPARE(layout.width, width);
    QCOMPARE(layout.height, height);
    QCOMPARE(layout.samplingFactors, (QList<int>{0x11, 0x11, 0x11}));
    QCOMPARE(layout.restartInterval, 25);
    QCOMPARE(width / 8 % layout.restartInterval, 0);
  }

  void embeddedMapsDecodeToTheirSize_data() { AddMapRows(); }
  void embeddedMapsDecodeToTheirSize() {
    QFETCH(QString, resource);
    QFETCH(int, width);
    QFETCH(int, height);
    const kestrune::DecodedPicture decoded =
        kestrune::DecodeJpeg(kestrune::EmbeddedBytes(resource));
    QCOMPARE(decoded.error, QString());
    QCOMPARE(decoded.image.size(), QSize(width, height));
    QCOMPARE(decoded.image.format(), QImage::Format_RGB32);
    // Every pixel opaque: the decoder's fourth byte is the alpha of a 32-bit RGB picture.
    for (int y = 0; y < height; y += 7) {
      const auto* row = reinterpret_cast<const QRgb*>(decoded.image.constScanLine(y));
      for (int x = 0; x < width; ++x) {
        QCOMPARE(qAlpha(row[x]), 255);
      }
    }
  }

  // Mare Crisium lies in its frame place on every map: its floor is much darker than the
  // highlands east of it (latitude 17 N; the mare is centred near 59 E, the highlands near 80 E).
  void maresSitAtTheirCoordinates_data() { AddMapRows(); }
  void maresSitAtTheirCoordinates() {
    QFETCH(QString, resource);
    QFETCH(int, width);
    QFETCH(int, height);
    const kestrune::MapFrame frame{width, height};
    const QImage map = kestrune::DecodeJpeg(kestrune::EmbeddedBytes(resource)).image;
    const auto meanGray = [&](double latitude, double longitude) {
      const int x0 = frame.LongitudeToMapX(longitude - 3);
      const int x1 = frame.LongitudeToMapX(longitude + 3);
      const int y0 = frame.LatitudeToMapY(latitude + 3);
      const int y1 = frame.LatitudeToMapY(latitude - 3);
      double sum = 0;
      for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
          sum += qGray(map.pixel(x, y));
        }
      }
      return sum / ((x1 - x0) * (y1 - y0));
    };
    const double mare = meanGray(17.0, 59.1);
    const double highlands = meanGray(17.0, 80.0);
    QVERIFY2(mare < highlands * 0.8,
             qPrintable(QStringLiteral("mare %1, highlands %2").arg(mare).arg(highlands)));
  }

  // Decoding in strips side by side gives exactly the pixels of decoding the file whole.
  void stripsDecodeToTheSamePixels_data() {
    QTest::addColumn<QString>("resource");
    QTest::addColumn<int>("decoders");
    for (const kestrune::EmbeddedMap& map : kMaps) {
      for (const int decoders : {2, 3, 4, 7}) {
        QTest::addRow("%s, %d decoders", map.resourcePath, decoders)
            << QString::fromLatin1(map.resourcePath) << decoders;
      }
    }
  }
  void stripsDecodeToTheSamePixels() {
    QFETCH(QString, resource);
    QFETCH(int, decoders);
    const QByteArrayView jpeg = kestrune::EmbeddedBytes(resource);
    const auto layout = kestrune::ReadJpegStripLayout(jpeg);
    QVERIFY2(layout.has_value(), "the embedded map cannot be cut into strips");
    QCOMPARE(static_cast<int>(kestrune::StripStarts(*layout, decoders).size()),
             qMin(decoders, layout->blockRows));
    const kestrune::DecodedPicture whole = kestrune::DecodeJpeg(jpeg, 1);
    const kestrune::DecodedPicture strips = kestrune::DecodeJpeg(jpeg, decoders);
    QCOMPARE(strips.error, QString());
    QVERIFY(!whole.image.isNull());
    QVERIFY2(strips.image == whole.image, "the strips' pixels differ from the whole file's");
  }

  void stripLayoutOfTheMaps_data() { AddMapRows(); }
  void stripLayoutOfTheMaps() {
    QFETCH(QString, resource);
    QFETCH(int, width);
    QFETCH(int, height);
    const auto layout = kestrune::ReadJpegStripLayout(kestrune::EmbeddedBytes(resource));
    QVERIFY(layout.has_value());
    QCOMPARE(layout->widthPx, width);
    QCOMPARE(layout->heightPx, height);
    const int blockRows = (height + 7) / 8;  // the last row of blocks may be cut short
    QCOMPARE(layout->blockRows, blockRows);
    QCOMPARE(layout->intervalBlocks, 25);
    QCOMPARE(layout->intervalsPerRow, width / 200);
    QCOMPARE(static_cast<int>(layout->restartMarkersAt.size()),
             blockRows * layout->intervalsPerRow - 1);
    QCOMPARE(kestrune::StripStarts(*layout, 5),
             (std::vector<int>{0, blockRows / 5, blockRows * 2 / 5, blockRows * 3 / 5,
                               blockRows * 4 / 5}));
  }

  // An area of whole restart intervals decodes, as a file of its own, to exactly its pixels in
  // the whole picture, into their place and nowhere else; the area is the smallest that holds
  // the pixels asked for.
  void areasDecodeToTheirPixels_data() {
    QTest::addColumn<int>("map");  // index in kMaps
    QTest::addColumn<QRect>("asked");
    QTest::addColumn<QRect>("decoded");
    QTest::newRow("start view on a 1920 x 1200 screen")
        << 2 << QRect(1000, 200, 1690, 1140) << QRect(1000, 200, 1800, 1144);
    QTest::newRow("one pixel, first interval") << 0 << QRect(0, 0, 1, 1) << QRect(0, 0, 200, 8);
    QTest::newRow("one interval's pixels exactly")
        << 1 << QRect(400, 16, 200, 8) << QRect(400, 16, 200, 8);
    QTest::newRow("across an interval's edge")
        << 1 << QRect(599, 23, 2, 2) << QRect(400, 16, 400, 16);
    QTest::newRow("last row and column, beyond the picture")
        << 0 << QRect(950, 495, 100, 100) << QRect(800, 488, 200, 12);
    QTest::newRow("whole rows, more than 8 intervals")
        << 2 << QRect(0, 1000, 4000, 20) << QRect(0, 1000, 4000, 24);
  }
  void areasDecodeToTheirPixels() {
    QFETCH(int, map);
    QFETCH(QRect, asked);
    QFETCH(QRect, decoded);
    const QByteArrayView jpeg = kestrune::EmbeddedMapFile(kMaps[map]);
    const auto layout = kestrune::ReadJpegStripLayout(jpeg);
    QVERIFY(layout.has_value());
    const kestrune::JpegArea area = kestrune::AreaAround(*layout, asked);
    QCOMPARE(kestrune::AreaPx(*layout, area), decoded);

    QImage picture = kestrune::BlankPicture(QSize(layout->widthPx, layout->heightPx)).image;
    QCOMPARE(
        kestrune::DecodeJpegAreaInto(jpeg, *layout, area, picture.bits(), picture.bytesPerLine()),
        QString());
    const QImage whole = kestrune::DecodeJpeg(jpeg).image;
    for (int y = 0; y < picture.height(); ++y) {
      const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
      const auto* expected = reinterpret_cast<const QRgb*>(whole.constScanLine(y));
      for (int x = 0; x < picture.width(); ++x) {
        const QRgb wanted = decoded.contains(x, y) ? expected[x] : QRgb(0);  // untouched
        if (row[x] != wanted) {
          QFAIL(qPrintable(QStringLiteral("pixel %1, %2").arg(x).arg(y)));
        }
      }
    }
  }

  // Files that cannot be cut into strips are decoded whole: the same pixels with any number of
  // decoders.
  void otherFilesAreDecodedWhole() {
    const QImage source =
        kestrune::DecodeJpeg(kestrune::EmbeddedMapFile(kestrune::kEmbeddedMap1000x500)).image;
    QByteArray noRestarts;
    QBuffer buffer(&noRestarts);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(source.save(&buffer, "JPG", 90));
    QVERIFY(!kestrune::ReadJpegStripLayout(noRestarts).has_value());
    const kestrune::DecodedPicture whole = kestrune::DecodeJpeg(noRestarts, 1);
    const kestrune::DecodedPicture withDecoders = kestrune::DecodeJpeg(noRestarts, 4);
    QCOMPARE(withDecoders.error, QString());
    QVERIFY(withDecoders.image == whole.image);
    QCOMPARE(whole.image.size(), QSize(1000, 500));
  }

  // The first map decoded in the background while the program starts: the pixels of the start
  // view (widened to whole restart intervals, where the file can be cut), then the rest, after the
  // first frame or when first needed; the same pixels as decoding it whole, handed out once. Other
  // maps and later requests are decoded whole when asked for.
  void firstMapDecodedInTwoParts_data() {
    QTest::addColumn<bool>("restStartedAfterFirstFrame");
    QTest::newRow("rest after the first frame") << true;
    QTest::newRow("rest when first needed") << false;
  }
  void firstMapDecodedInTwoParts() {
    QFETCH(bool, restStartedAfterFirstFrame);
    const QByteArrayView small = kestrune::EmbeddedMapFile(kestrune::kEmbeddedMap1000x500);
    const QByteArrayView middle = kestrune::EmbeddedMapFile(kestrune::kEmbeddedMap2000x1000);
    const QImage expectedSmall = kestrune::DecodeJpeg(small).image;
    kestrune::StartDecodingFirstMap(small, QRect(250, 100, 300, 200));

    const kestrune::PartlyDecodedMap other = kestrune::DecodeMapInPart(middle);
    QVERIFY(!other.rest);
    QCOMPARE(other.decodedArea, QRect(0, 0, 2000, 1000));
    QCOMPARE(other.decoded.image.size(), QSize(2000, 1000));

    const kestrune::PartlyDecodedMap first = kestrune::DecodeMapInPart(small);
    QCOMPARE(first.decodedArea, QRect(200, 96, 400, 208));
    QCOMPARE(first.decoded.image.copy(first.decodedArea), expectedSmall.copy(first.decodedArea));
    QVERIFY(first.rest);
    if (restStartedAfterFirstFrame) {
      kestrune::StartDecodingRestOfFirstMap();
    }
    QCOMPARE(first.rest(), QString());
    QVERIFY(first.decoded.image == expectedSmall);
    QCOMPARE(first.rest(), QString());  // a second call waits for nothing

    const kestrune::PartlyDecodedMap again = kestrune::DecodeMapInPart(small);
    QVERIFY(!again.rest);
    QVERIFY(again.decoded.image == expectedSmall);
  }

  // Damage in the rest decoded after the first frame is found then, and named as damage in the
  // first area is at once; a first area beyond the picture ends at its last row.
  void firstMapDamage_data() {
    QTest::addColumn<QRect>("firstArea");
    QTest::addColumn<bool>("firstAreaDecoded");
    QTest::newRow("in the rest") << QRect(0, 0, 1000, 100) << true;
    QTest::newRow("in the first area") << QRect(0, 400, 1000, 8600) << false;
  }
  void firstMapDamage() {
    QFETCH(QRect, firstArea);
    QFETCH(bool, firstAreaDecoded);
    QByteArray damaged = kestrune::EmbeddedMapFile(kestrune::kEmbeddedMap1000x500).toByteArray();
    const std::optional<kestrune::JpegStripLayout> layout = kestrune::ReadJpegStripLayout(damaged);
    QVERIFY(layout.has_value());
    // The data of the last rows of blocks.
    const qsizetype lastRowsAt = layout->restartMarkersAt.back() - 40;
    for (qsizetype i = lastRowsAt; i < lastRowsAt + 30; ++i) {
      damaged[i] = '\0';
    }
    const QString damage =
        QStringLiteral("The embedded 1000 x 500 map cannot be read: corrupt JPEG data");
    kestrune::StartDecodingFirstMap(damaged, firstArea);
    kestrune::PartlyDecodedMap first =
        kestrune::DecodeEmbeddedMapInPart(damaged, kestrune::kMap1000x500);
    if (firstAreaDecoded) {
      QCOMPARE(first.decoded.error, QString());
      QCOMPARE(first.decodedArea, QRect(0, 0, 1000, 104));
      QVERIFY(first.rest);
      const QString error = first.rest();
      QVERIFY2(error.startsWith(damage) && error.endsWith(QLatin1Char('.')), qPrintable(error));
    } else {
      QVERIFY(first.decoded.image.isNull());
      QVERIFY2(first.decoded.error.startsWith(damage), qPrintable(first.decoded.error));
      QVERIFY(!first.rest);
    }
  }

  // The overlay's memory: zero (see-through) everywhere, and a copy that is drawn on leaves the
  // original alone.
  void zeroedImage() {
    QImage image = kestrune::NewZeroedImage(QSize(4000, 2000), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(image.size(), QSize(4000, 2000));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(image.bytesPerLine(), 16000);
    for (int y = 0; y < 2000; y += 97) {
      const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
      for (int x = 0; x < 4000; ++x) {
        QCOMPARE(row[x], QRgb(0));
      }
    }
    QImage copy = image;
    copy.setPixel(10, 10, qRgb(1, 2, 3));
    QCOMPARE(image.pixel(10, 10), QRgb(0));
    image.setPixel(3999, 1999, qRgb(4, 5, 6));
    QCOMPARE(image.pixel(3999, 1999), qRgb(4, 5, 6));
    QVERIFY(kestrune::NewZeroedImage(QSize(0, 10), QImage::Format_RGB32).isNull());
  }

  // An embedded map that cannot be shown says which map and why, for the message that ends the
  // program.
  void embeddedMapFailuresSayWhy_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<QString>("error");
    const QByteArray small =
        kestrune::EmbeddedMapFile(kestrune::kEmbeddedMap1000x500).toByteArray();
    QTest::newRow("missing") << QByteArray() << "The embedded 2000 x 1000 map cannot be read: ";
    QTest::newRow("damaged") << small.first(small.size() / 2)
                             << "The embedded 2000 x 1000 map cannot be read: corrupt JPEG data";
    QTest::newRow("another size") << small << "The embedded 2000 x 1000 map is 1000 x 500 pixels.";
  }
  void embeddedMapFailuresSayWhy() {
    QFETCH(QByteArray, jpeg);
    QFETCH(QString, error);
    const kestrune::DecodedPicture decoded =
        kestrune::DecodeEmbeddedMap(jpeg, kestrune::kMap2000x1000);
    QVERIFY(decoded.image.isNull());
    QVERIFY2(decoded.error.startsWith(error), qPrintable(decoded.error));
  }

  void embeddedMapDecodesToItsFrame() {
    const kestrune::DecodedPicture decoded = kestrune::DecodeEmbeddedMap(
        kestrune::EmbeddedMapFile(kestrune::kEmbeddedMap2000x1000), kestrune::kMap2000x1000);
    QCOMPARE(decoded.error, QString());
    QCOMPARE(decoded.image.size(), QSize(2000, 1000));
  }

  void damagedDataIsAnError_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a JPEG") << QByteArray("GIF89a, not a map at all");
    QTest::newRow("start marker only") << QByteArray("\xFF\xD8", 2);
    QTest::newRow("headers only") << DamagedCopyOfTheLargeMap(600, 0, 0);
    QTest::newRow("cut in half") << DamagedCopyOfTheLargeMap(1000000, 0, 0);
    QTest::newRow("zeroed across restart markers")
        << DamagedCopyOfTheLargeMap(1 << 30, 900000, 30000);
    QTest::newRow("frame header zeroed") << DamagedCopyOfTheLargeMap(1 << 30, 150, 40);
  }
  void damagedDataIsAnError() {
    QFETCH(QByteArray, jpeg);
    for (const int decoders : {1, 2, 4}) {
      const kestrune::DecodedPicture decoded = kestrune::DecodeJpeg(jpeg, decoders);
      QVERIFY(decoded.image.isNull());
      QVERIFY2(!decoded.error.isEmpty(), "a failure must say why");
    }
  }
};

QTEST_MAIN(JpegDecoderTest)
#include "test_jpeg_decoder.moc"
