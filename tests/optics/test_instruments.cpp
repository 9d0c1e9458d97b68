// The observer's instruments: the checks of a set (every field's range, names, what is in use),
// the optics' formulas against numbers worked by hand, the field's outline on the disk and on the
// Moon (broken at the limb), and the words in both languages.

#include <QTest>
#include <cmath>
#include <limits>
#include <numbers>

#include "optics/FieldOfView.h"
#include "optics/Instruments.h"
#include "opticstext/InstrumentText.h"

using kestrune::Camera;
using kestrune::Eyepiece;
using kestrune::InstrumentField;
using kestrune::InstrumentInUse;
using kestrune::InstrumentList;
using kestrune::InstrumentSet;
using kestrune::InstrumentSetError;
using kestrune::Language;
using kestrune::Telescope;

Q_DECLARE_METATYPE(InstrumentSet)
Q_DECLARE_METATYPE(InstrumentSetError::Problem)
Q_DECLARE_METATYPE(InstrumentList)
Q_DECLARE_METATYPE(InstrumentField)

namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180.0;

const Telescope kNewtonian{"Newtonian 200/1200", 1200.0, 200.0};
const Eyepiece kTenMillimetre{"Plössl 10 mm", 10.0, 52.0};
const Camera kPlanetary{"Planetary", 7.4, 5.0};

InstrumentSet Modified(void (*change)(InstrumentSet&)) {
  InstrumentSet set = kestrune::DefaultInstrumentSet();
  change(set);
  return set;
}

}  // namespace

class InstrumentsTest : public QObject {
  Q_OBJECT

 private slots:
  void defaultSetAccepted() {
    QVERIFY(!kestrune::CheckInstrumentSet(kestrune::DefaultInstrumentSet()));
    const auto inUse = kestrune::InUse(kestrune::DefaultInstrumentSet());
    QVERIFY(inUse);
    QCOMPARE(inUse->telescope.focalLengthMm, 1200.0);
    QCOMPARE(std::get<Eyepiece>(inUse->receiver).focalLengthMm, 25.0);
  }

  // The first problem of a set, with where it is; the ends of every range accepted.
  void setChecked_data() {
    QTest::addColumn<InstrumentSet>("set");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<InstrumentSetError::Problem>("problem");
    QTest::addColumn<InstrumentList>("list");
    QTest::addColumn<int>("row");
    QTest::addColumn<InstrumentField>("field");
    using P = InstrumentSetError::Problem;
    using F = InstrumentField;
    using L = InstrumentList;
    QTest::newRow("ends of the ranges") << Modified([](InstrumentSet& s) {
      s.telescopes = {{"a", 100.0, 20.0}, {"b", 20000.0, 2000.0}};
      s.eyepieces = {{"c", 1.0, 20.0}, {"d", 100.0, 120.0}};
      s.cameras = {{"e", 1.0, 100.0}};
      s.factor = 0.2;
      s.cameraAngleDeg = 360.0;
    }) << true << P::kFieldOutOfRange << L::kTelescopes
                                        << 0 << F::kAperture;
    QTest::newRow("focal length too short")
        << Modified([](InstrumentSet& s) { s.telescopes[1].focalLengthMm = 99.9; }) << false
        << P::kFieldOutOfRange << L::kTelescopes << 1 << F::kTelescopeFocalLength;
    QTest::newRow("aperture not a number") << Modified([](InstrumentSet& s) {
      s.telescopes[0].apertureMm = std::numeric_limits<double>::quiet_NaN();
    }) << false << P::kFieldOutOfRange << L::kTelescopes
                                           << 0 << F::kAperture;
    QTest::newRow("apparent field too wide")
        << Modified([](InstrumentSet& s) { s.eyepieces[2].apparentFieldDeg = 121.0; }) << false
        << P::kFieldOutOfRange << L::kEyepieces << 2 << F::kApparentField;
    QTest::newRow("sensor too tall")
        << Modified([](InstrumentSet& s) { s.cameras[1].sensorHeightMm = 100.5; }) << false
        << P::kFieldOutOfRange << L::kCameras << 1 << F::kSensorHeight;
    QTest::newRow("factor too large")
        << Modified([](InstrumentSet& s) { s.factor = 5.01; }) << false << P::kFieldOutOfRange
        << L::kSettings << 0 << F::kFactor;
    QTest::newRow("camera angle negative")
        << Modified([](InstrumentSet& s) { s.cameraAngleDeg = -1.0; }) << false
        << P::kFieldOutOfRange << L::kSettings << 0 << F::kCameraAngle;
    QTest::newRow("eyepiece without a name")
        << Modified([](InstrumentSet& s) { s.eyepieces[1].name = "  "; }) << false << P::kNoName
        << L::kEyepieces << 1 << F::kAperture;
    QTest::newRow("no telescope") << Modified([](InstrumentSet& s) { s.telescopes.clear(); })
                                  << false << P::kNoTelescope << L::kTelescopes << 0
                                  << F::kAperture;
    QTest::newRow("telescope in use beyond the list")
        << Modified([](InstrumentSet& s) { s.telescopeInUse = 2; }) << false << P::kNothingInUse
        << L::kTelescopes << 0 << F::kAperture;
    QTest::newRow("camera at the focus, none listed") << Modified([](InstrumentSet& s) {
      s.receiver = kestrune::Receiver::kCamera;
      s.cameras.clear();
    }) << false << P::kNothingInUse << L::kCameras << 0
                                                      << F::kAperture;
    QTest::newRow("no cameras while the eyepiece is in use")
        << Modified([](InstrumentSet& s) { s.cameras.clear(); }) << true << P::kNoName
        << L::kCameras << 0 << F::kAperture;
  }
  void setChecked() {
    QFETCH(InstrumentSet, set);
    QFETCH(bool, accepted);
    const std::optional<InstrumentSetError> error = kestrune::CheckInstrumentSet(set);
    QCOMPARE(!error.has_value(), accepted);
    QCOMPARE(kestrune::InUse(set).has_value(), accepted);
    if (accepted) {
      return;
    }
    QFETCH(InstrumentSetError::Problem, problem);
    QFETCH(InstrumentList, list);
    QFETCH(int, row);
    QCOMPARE(error->problem, problem);
    QCOMPARE(error->list, list);
    QCOMPARE(error->row, row);
    if (problem == InstrumentSetError::Problem::kFieldOutOfRange) {
      QFETCH(InstrumentField, field);
      QCOMPARE(error->field->field, field);
    }
  }

  // Worked by hand: 1200 mm with a 10 mm eyepiece of 52 degrees magnifies 120 times, shows
  // 52 / 120 degrees = 26.0 arcminutes and leaves a 200 / 120 = 1.67 mm pupil; with a 2x Barlow
  // 240 times. A 7.4 x 5.0 mm sensor at 1200 mm spans 2 atan(3.7 / 1200) = 21.199' by
  // 2 atan(2.5 / 1200) = 14.324'.
  void opticsFormulas() {
    const kestrune::EyepieceView eyepiece =
        kestrune::EyepieceViewOf(kNewtonian, kTenMillimetre, 1.0);
    QCOMPARE(eyepiece.magnification, 120.0);
    QVERIFY(std::abs(eyepiece.trueFieldDeg * 60.0 - 26.0) < 1e-9);
    QVERIFY(std::abs(eyepiece.exitPupilMm - 200.0 / 120.0) < 1e-12);
    QCOMPARE(kestrune::EyepieceViewOf(kNewtonian, kTenMillimetre, 2.0).magnification, 240.0);
    const kestrune::CameraView camera = kestrune::CameraViewOf(kNewtonian, kPlanetary, 1.0);
    QVERIFY(std::abs(camera.widthDeg * 60.0 - 21.199) < 5e-4);
    QVERIFY(std::abs(camera.heightDeg * 60.0 - 14.324) < 5e-4);
    // The Moon at 384 400 km spans asin(1737.4 / 384400) = 15.538'.
    QVERIFY(std::abs(kestrune::MoonSemidiameterDeg(384400.0) * 60.0 - 15.538) < 5e-4);
  }

  // A field well inside the disk is one closed run on the Moon; one across the limb is cut where
  // it leaves the Moon, and every place kept lies on the outline.
  void outlineOnTheMoon() {
    const kestrune::OrthographicDisk disk(kestrune::DiskView{});
    const kestrune::FieldOnDisk inside{true, {0.1, -0.2}, 0.3, 0.3, 0.0};
    const auto closed = kestrune::OutlineOnMoon(inside, disk, 64);
    QCOMPARE(closed.size(), std::size_t{1});
    QCOMPARE(closed.front().size(), std::size_t{65});
    QCOMPARE(closed.front().front().latitudeDeg, closed.front().back().latitudeDeg);
    const kestrune::FieldOnDisk acrossLimb{true, {0.0, -0.9}, 0.3, 0.3, 0.0};
    const auto cut = kestrune::OutlineOnMoon(acrossLimb, disk, 360);
    QCOMPARE(cut.size(), std::size_t{1});
    QVERIFY(cut.front().size() < 360 && cut.front().size() > 90);
    for (const kestrune::SelenographicPlace& place : cut.front()) {
      const auto point = disk.ToDisk(place);
      QVERIFY(point);
      QVERIFY(std::abs(std::hypot(point->x - 0.0, point->y + 0.9) - 0.3) < 1e-9);
    }
    // A camera's frame turned 30 degrees: its corners at the half sides, turned.
    const kestrune::FieldOnDisk frame{false, {0.0, 0.0}, 0.2, 0.1, 30.0};
    const auto corners = kestrune::OutlineOf(frame, 4);
    QCOMPARE(corners.size(), std::size_t{4});
    const double a = 30.0 * kRadPerDeg;
    // The corner up and to the right: right (cos a, -sin a) * 0.2 + up (-sin a, -cos a) * 0.1.
    QVERIFY(std::abs(corners[0].x - (0.2 * std::cos(a) - 0.1 * std::sin(a))) < 1e-12);
    QVERIFY(std::abs(corners[0].y - (-0.2 * std::sin(a) - 0.1 * std::cos(a))) < 1e-12);
  }

  // The line under the disk and the refusals, in both languages.
  void words_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const InstrumentInUse eyepiece{kNewtonian, 1.0, kTenMillimetre, 0.0};
    // 2 d tan(13') = 2 900 km: d = 383 500 km gives 2 900.5 km.
    const double distanceKm = 383'500.0;
    const auto u = [](const std::string& text) { return QString::fromStdString(text); };
    QTest::newRow("eyepiece, English")
        << u(kestrune::FieldLine(eyepiece, distanceKm, "Plato", Language::English))
        << QString::fromUtf8(
               "×120 · field 26.0′ · exit pupil 1.7 mm · 2\u00a0900 km across at Plato");
    QTest::newRow("eyepiece, Polish")
        << u(kestrune::FieldLine(eyepiece, distanceKm, "Plato", Language::Polish))
        << QString::fromUtf8(
               "×120 · pole 26.0′ · źrenica wyjściowa 1.7 mm · 2\u00a0900 km w poprzek przy Plato");
    // An aperture not given (0, from the command line): no exit pupil.
    const InstrumentInUse noAperture{{"1200 mm telescope", 1200.0, 0.0}, 2.0, kTenMillimetre, 0.0};
    QTest::newRow("no aperture, English")
        << u(kestrune::FieldLine(noAperture, distanceKm, "Plato", Language::English))
        << QString::fromUtf8("×240 · field 13.0′ · 1\u00a0500 km across at Plato");
    QTest::newRow("no aperture, described")
        << u(kestrune::InstrumentDescription(noAperture, Language::English))
        << QString::fromUtf8(
               "1200 mm telescope (1\u00a0200 mm) with a factor of 2× and Plössl 10 mm: ×240, "
               "field "
               "13.0′");
    QTest::newRow("described, Polish")
        << u(kestrune::InstrumentDescription(eyepiece, Language::Polish))
        << QString::fromUtf8(
               "Newtonian 200/1200 (1\u00a0200 mm, ⌀ 200 mm) i Plössl 10 mm: ×120, pole 26.0′, "
               "źrenica wyjściowa 1.7 mm");
    const InstrumentInUse camera{kNewtonian, 1.0, kPlanetary, 0.0};
    QTest::newRow("camera, English")
        << u(kestrune::FieldLine(camera, distanceKm, "Plato", Language::English))
        << QString::fromUtf8("field 21.2′ × 14.3′ · 2\u00a0400 × 1\u00a0600 km at Plato");
    kestrune::InstrumentSetError aperture{
        InstrumentSetError::Problem::kFieldOutOfRange, InstrumentList::kTelescopes, 1,
        kestrune::CheckInstrumentField(InstrumentField::kAperture, 10.0)};
    QTest::newRow("aperture out of range, English")
        << u(kestrune::InstrumentSetErrorText(aperture, Language::English))
        << QString::fromUtf8("Telescope 2: the aperture, 10 mm, is outside 20 to 2\u00a0000 mm.");
    QTest::newRow("aperture out of range, Polish")
        << u(kestrune::InstrumentSetErrorText(aperture, Language::Polish))
        << QString::fromUtf8(
               "Teleskop 2: apertura, 10 mm, jest poza zakresem od 20 do 2\u00a0000 mm.");
    kestrune::InstrumentSetError factor{
        InstrumentSetError::Problem::kFieldOutOfRange, InstrumentList::kSettings, 0,
        kestrune::CheckInstrumentField(InstrumentField::kFactor, 0.1)};
    QTest::newRow("factor, English")
        << u(kestrune::InstrumentSetErrorText(factor, Language::English))
        << QString::fromUtf8("The Barlow's or reducer's factor, 0.1, is outside 0.2 to 5.");
    QTest::newRow("no name, Polish")
        << u(kestrune::InstrumentSetErrorText(
               {InstrumentSetError::Problem::kNoName, InstrumentList::kEyepieces, 0},
               Language::Polish))
        << QString::fromUtf8("Okular 1 nie ma nazwy.");
  }
  void words() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(text, expected);
  }
};

QTEST_APPLESS_MAIN(InstrumentsTest)
#include "test_instruments.moc"
