// The text of the Sun's label: colongitude and latitude to a tenth of a degree and the instant to
// the minute in UTC, in both languages, at the edges of the range and of rounding.

#include <QTest>

#include "astronomy/TimeScales.h"
#include "sunlight/SunlightCaption.h"

using kestrune::SubsolarPoint;

Q_DECLARE_METATYPE(kestrune::Language)

namespace {

constexpr std::int64_t k1992April12 = 703036800;        // 1992-04-12T00:00:00Z
constexpr std::int64_t kLastSecondOf2100 = 4133980799;  // 2100-12-31T23:59:59Z

}  // namespace

class SunlightCaptionTest : public QObject {
  Q_OBJECT

 private slots:
  void caption_data() {
    QTest::addColumn<kestrune::Language>("language");
    QTest::addColumn<double>("sunLatitude");  // NaN: the Sun of the instant
    QTest::addColumn<double>("sunLongitude");
    QTest::addColumn<qint64>("instant");
    QTest::addColumn<QString>("text");
    const double ofTheInstant = std::nan("");
    QTest::newRow("English") << kestrune::Language::English << ofTheInstant << 0.0
                             << qint64(k1992April12)
                             << "Sun: colongitude 22.1°, latitude +1.5° · 1992-04-12 00:00 UTC";
    QTest::newRow("Polish") << kestrune::Language::Polish << ofTheInstant << 0.0
                            << qint64(k1992April12)
                            << "Słońce: kolongituda 22.1°, szerokość +1.5° · 1992-04-12 00:00 UTC";
    QTest::newRow("colongitude rounds up to the full circle, no negative zero")
        << kestrune::Language::English << -0.04 << 90.04 << qint64(kLastSecondOf2100)
        << "Sun: colongitude 0.0°, latitude +0.0° · 2100-12-31 23:59 UTC";
    QTest::newRow("south, first minute of 1900")
        << kestrune::Language::Polish << -1.54 << -100.0
        << qint64(kestrune::kFirstSupportedUnixSeconds)
        << "Słońce: kolongituda 190.0°, szerokość -1.5° · 1900-01-01 00:00 UTC";
  }
  void caption() {
    QFETCH(kestrune::Language, language);
    QFETCH(double, sunLatitude);
    QFETCH(double, sunLongitude);
    QFETCH(qint64, instant);
    QFETCH(QString, text);
    const SubsolarPoint sun = std::isnan(sunLatitude) ? kestrune::SunSelenographicPosition(instant)
                                                      : SubsolarPoint(sunLatitude, sunLongitude);
    QCOMPARE(kestrune::SunlightCaption(sun, instant, language), text);
  }
};

QTEST_APPLESS_MAIN(SunlightCaptionTest)
#include "test_sunlight_caption.moc"
