// The observer's place: its text in the settings read back or refused when damaged, the numbers
// the dialog accepts, the reasons it gives in both languages, and the place remembered between
// runs.

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

#include "controls/NumberFieldText.h"
#include "observer/ObserverPlaceDialog.h"
#include "observer/ObserverSettings.h"
#include "observer/ObserverText.h"
#include "settings/SettingsKeys.h"
#include "support/IsolatedSettings.h"

using kestrune::GeodeticPlace;
using kestrune::Language;
using kestrune::ObserverPlace;
using kestrune::ObserverSettings;

// Sends texts and numbers through the parser of the stored place, the reader of typed numbers, the
// settings object and the dialog, and compares the results with the values expected. Each slot
// ending in _data fills the table for the slot of the same name, which Qt Test then runs once for
// each row; Language is declared a metatype so that it can be a column there. Places that have
// been through text are compared by SamePlace, within a tolerance. The tests share the settings
// store, which is emptied before every run of a slot, so their order does not matter.
Q_DECLARE_METATYPE(Language)

namespace {

// std::get throws when Make returned something other than a place, so only numbers within the
// ranges may be passed here. settingText therefore calls it only after its refused rows have
// returned.
ObserverPlace Place(double latitudeDeg, double longitudeDeg, double heightM) {
  return ObserverPlace(
      std::get<GeodeticPlace>(GeodeticPlace::Make(latitudeDeg, longitudeDeg, heightM)));
}

// Longitudes are compared as plain numbers, so 180 and -180 count as different places although
// they are the same meridian.
bool SamePlace(const ObserverPlace& a, const ObserverPlace& b) {
  // Surface() is dereferenced below, so the Earth's centre has to be dealt with first: two centres
  // are the same place, a centre and a surface place are not.
  if (a.IsEarthCentre() || b.IsEarthCentre()) {
    return a.IsEarthCentre() == b.IsEarthCentre();
  }
  // The tolerances allow for the rounding of text: 1e-6 of a degree is about 0.11 m along a
  // meridian. Heights of 110.00 and 110.04 m pass as the same, 110.00 and 110.06 m do not.
  return std::abs(a.Surface()->LatitudeDeg() - b.Surface()->LatitudeDeg()) < 1e-6 &&
         std::abs(a.Surface()->LongitudeDeg() - b.Surface()->LongitudeDeg()) < 1e-6 &&
         std::abs(a.Surface()->HeightM() - b.Surface()->HeightM()) < 0.05;
}

}  // namespace

class ObserverSettingsTest : public QObject {
  Q_OBJECT

 private:
  // Held as a member, so it exists before initTestCase runs and until the last slot has ended.
  const IsolatedSettings settings_;

 private slots:
  // A QSettings made without arguments finds its store by these two names, so they must be set
  // before init() makes the first one.
  void initTestCase() {
    QCoreApplication::setOrganizationName(QStringLiteral("KestruneTest"));
    QCoreApplication::setApplicationName(QStringLiteral("test_observer_settings"));
  }
  // Runs before each row of a table too, not only before each slot.
  void init() { QSettings().clear(); }

  // The three numbers are compared only on rows that are valid and not the centre; the zeros
  // elsewhere just fill the columns.
  void settingText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("centre");
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<double>("height");
    QTest::newRow("centre") << "centre" << true << true << 0.0 << 0.0 << 0.0;
    QTest::newRow("Warsaw") << "52.229700,21.012200,110.0" << true << false << 52.2297 << 21.0122
                            << 110.0;
    // The ends themselves are accepted: both limits of a range belong to it.
    QTest::newRow("ends of ranges") << "-90,180,9000" << true << false << -90.0 << 180.0 << 9000.0;
    QTest::newRow("empty") << "" << false << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("words") << "Warsaw" << false << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("two fields") << "52,21" << false << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("four fields") << "52,21,100,4" << false << false << 0.0 << 0.0 << 0.0;
    // In this row and the next two only one field is beyond its limit and the others are good, so
    // the refusal can come from that field alone.
    QTest::newRow("latitude out") << "90.5,21,100" << false << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("longitude out") << "52,-180.01,100" << false << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("height out") << "52,21,9001" << false << false << 0.0 << 0.0 << 0.0;
    // A NaN compares false with any limit, so a check for "below the least or above the greatest"
    // would let it through; the text has to be refused.
    QTest::newRow("not a number") << "nan,21,100" << false << false << 0.0 << 0.0 << 0.0;
    QTest::newRow("letters in a field") << "52,21x,100" << false << false << 0.0 << 0.0 << 0.0;
    // Read as every number of the program is read.
    QTest::newRow("minus sign") << "−52.5,21,100" << true << false << -52.5 << 21.0 << 100.0;
    // 1e2 would be 100, a height within range, so it is the notation that is refused and not the
    // value.
    QTest::newRow("exponent") << "52,21,1e2" << false << false << 0.0 << 0.0 << 0.0;
  }
  void settingText() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(bool, centre);
    QFETCH(double, latitude);
    QFETCH(double, longitude);
    QFETCH(double, height);
    const std::optional<ObserverPlace> place = kestrune::ParseObserverSetting(text);
    QCOMPARE(place.has_value(), valid);
    // A failed QCOMPARE leaves the slot, so from here on a valid row surely has a place to
    // dereference.
    if (!valid) {
      return;
    }
    const ObserverPlace expected =
        centre ? ObserverPlace::EarthCentre() : Place(latitude, longitude, height);
    QVERIFY(SamePlace(*place, expected));
    // Written and read back, the same place.
    const std::optional<ObserverPlace> again =
        kestrune::ParseObserverSetting(kestrune::ObserverSettingText(*place));
    QVERIFY(again && SamePlace(*again, expected));
  }

  void typedNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << "52" << true << 52.0;
    QTest::newRow("full stop") << " -12.5 " << true << -12.5;
    QTest::newRow("comma") << "21,0122" << true << 21.0122;
    QTest::newRow("plus") << "+7." << true << 7.0;
    QTest::newRow("leading separator") << ".5" << true << 0.5;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("letters") << "abc" << false << 0.0;
    QTest::newRow("exponent") << "1e3" << false << 0.0;
    QTest::newRow("infinity") << "inf" << false << 0.0;
    QTest::newRow("two separators") << "1.2.3" << false << 0.0;
    QTest::newRow("minus sign") << "−52" << true << -52.0;
    // A comma and a full stop are both decimal marks, so this text has two of them and is refused,
    // not read as 1 or as 1000.5.
    QTest::newRow("grouped digits") << "1,000.5" << false << 0.0;
    QTest::newRow("blanks around a comma") << "\t52,5 " << true << 52.5;
  }
  // What the dialog's fields read: the text trimmed, then the program's one rule for numbers.
  void typedNumber() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const auto number = kestrune::ReadFieldNumber(text);
    // The result is a variant: a double means the text was read, and any other alternative means
    // it was refused.
    QCOMPARE(std::holds_alternative<double>(number), valid);
    if (valid) {
      QCOMPARE(std::get<double>(number), value);
    }
  }

  // The Earth's centre until a place is set; a damaged value is ignored and written over on the
  // next change; the place set is there on the next run.
  void rememberedPlace() {
    QCOMPARE(ObserverSettings().Place().IsEarthCentre(), true);
    // Written straight to the store, past SetPlace, before the next settings object is made.
    QSettings().setValue(kestrune::settings_key::kObserverPlace.name, QStringLiteral("52,21,x"));
    {
      ObserverSettings settings;
      QVERIFY(settings.Place().IsEarthCentre());
      QSignalSpy changed(&settings, &ObserverSettings::Changed);
      // The centre is already the place held, so nothing is signalled, yet the text must still be
      // written. If SetPlace returned early for an equal place, "52,21,x" would stay in the store.
      settings.SetPlace(ObserverPlace::EarthCentre());
      QCOMPARE(changed.size(), 0);
      QCOMPARE(QSettings().value(kestrune::settings_key::kObserverPlace.name).toString(),
               QString("centre"));
      settings.SetPlace(Place(52.2297, 21.0122, 110.0));
      QCOMPARE(changed.size(), 1);
    }
    // A new object made after the first is gone plays the next run: it can know the place only
    // from the store.
    QVERIFY(SamePlace(ObserverSettings().Place(), Place(52.2297, 21.0122, 110.0)));
  }

  // Each row has exactly one wrong field, so the message and the focus have one right answer;
  // which of two wrong fields is named first is not tested.
  void dialogRefuses_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("problem");
    QTest::addColumn<int>("focused");  // the refused field: 0 latitude, 1 longitude, 2 height
    QTest::newRow("latitude") << Language::English << "95"
                              << "21"
                              << "100"
                              << "latitude 95 is out of range: it must be from -90 to 90 degrees"
                              << 0;
    QTest::newRow("longitude") << Language::English << "52"
                               << "-181"
                               << "100"
                               << "longitude -181 is out of range: it must be from -180 to 180 "
                                  "degrees"
                               << 1;
    QTest::newRow("height") << Language::English << "52"
                            << "21"
                            << "-600"
                            << "height -600 is out of range: it must be from -500 to 9000 metres"
                            << 2;
    QTest::newRow("not a number") << Language::English << "52"
                                  << "east"
                                  << "100"
                                  << "longitude is not a number" << 1;
    // Two decimal marks get a reason of their own, apart from "is not a number", which is kept for
    // texts such as "east" or "1e3".
    QTest::newRow("grouped digits")
        << Language::English << "52"
        << "21"
        << "1,000.5"
        << "height has grouped digits or more than one decimal mark: type the number with one "
           "decimal mark (a full stop or a comma) and nothing between its digits"
        << 2;
    QTest::newRow("Polish latitude")
        << Language::Polish << "95"
        << "21"
        << "100"
        << "szerokość 95 jest poza zakresem: musi być od -90 do 90 stopni" << 0;
    QTest::newRow("Polish height")
        << Language::Polish << "52"
        << "21"
        << "9500"
        << "wysokość 9500 jest poza zakresem: musi być od -500 do 9000 metrów" << 2;
    QTest::newRow("Polish empty") << Language::Polish << ""
                                  << "21"
                                  << "100"
                                  << "szerokość nie ma wartości: wpisz liczbę" << 0;
    QTest::newRow("Polish not a number") << Language::Polish << "52"
                                         << "21"
                                         << "1e3"
                                         << "wysokość nie jest liczbą" << 2;
    // A blank between digits is grouping as well and gets the same reason as a second decimal
    // mark.
    QTest::newRow("Polish grouped digits")
        << Language::Polish << "52"
        << "21 000"
        << "100"
        << "długość ma pogrupowane cyfry lub więcej niż jeden znak dziesiętny: wpisz liczbę z "
           "jednym znakiem dziesiętnym (kropką lub przecinkiem), bez niczego między cyframi"
        << 1;
  }
  // OK with a wrong value says what is wrong and keeps the dialog open and the place unchosen.
  void dialogRefuses() {
    QFETCH(Language, language);
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(QString, height);
    QFETCH(QString, problem);
    QFETCH(int, focused);
    QWidget parent;
    parent.show();
    // Declared after its parent so that it is destroyed first and leaves the parent's children;
    // the other way round the parent would delete an object on the stack.
    kestrune::ObserverPlaceDialog dialog(&parent);
    int chosen = 0;
    connect(&dialog, &kestrune::ObserverPlaceDialog::Chosen, this, [&chosen] { ++chosen; });
    // Open has to return while the dialog is still showing, since the fields are filled in and OK
    // is clicked from here.
    dialog.Open(Place(50.0, 20.0, 200.0), language);
    // The fields start from the place passed in, with 50.0 written as "50"; the row's texts then
    // replace all three.
    QCOMPARE(dialog.Latitude()->text(), QString("50"));
    QVERIFY(!dialog.EarthCentre()->isChecked());
    dialog.Latitude()->setText(latitude);
    dialog.Longitude()->setText(longitude);
    dialog.Height()->setText(height);
    dialog.Buttons()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(chosen, 0);
    // The whole sentence is compared, so a change of wording in either language has to be made in
    // the table too.
    QCOMPARE(dialog.Problem()->text(), problem);
    QLineEdit* fields[] = {dialog.Latitude(), dialog.Longitude(), dialog.Height()};
    // The dialog's own focusWidget() is asked, not the application's, so the answer does not
    // depend on the dialog being the active window.
    QCOMPARE(dialog.focusWidget(), fields[focused]);
  }

  // Good values, or the Earth's centre, are chosen and close the dialog.
  void dialogChooses() {
    QWidget parent;
    parent.show();
    kestrune::ObserverPlaceDialog dialog(&parent);
    std::vector<ObserverPlace> chosen;
    connect(&dialog, &kestrune::ObserverPlaceDialog::Chosen, this,
            [&chosen](const ObserverPlace& place) { chosen.push_back(place); });
    dialog.Open(ObserverPlace::EarthCentre(), Language::English);
    // Opened on the Earth's centre, the latitude cannot be typed until the box is unchecked.
    QVERIFY(!dialog.Latitude()->isEnabled());
    dialog.EarthCentre()->setChecked(false);
    QVERIFY(dialog.Latitude()->isEnabled());
    // A typographic minus sign and a decimal comma together: read as -33.9, as the choice below
    // shows.
    dialog.Latitude()->setText(QStringLiteral("−33,9"));
    dialog.Longitude()->setText(QStringLiteral("18.42"));
    dialog.Height()->setText(QStringLiteral("15"));
    dialog.Buttons()->button(QDialogButtonBox::Ok)->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(chosen.size(), 1);
    QVERIFY(SamePlace(chosen[0], Place(-33.9, 18.42, 15.0)));

    // The same dialog is opened a second time, now on a surface place; the box then overrules the
    // numbers its fields were given.
    dialog.Open(Place(-33.9, 18.42, 15.0), Language::English);
    dialog.EarthCentre()->setChecked(true);
    dialog.Buttons()->button(QDialogButtonBox::Ok)->click();
    // Counted over both openings: each OK adds one choice.
    QCOMPARE(chosen.size(), 2);
    QVERIFY(chosen[1].IsEarthCentre());
  }
};

// The dialog needs a QApplication, which QTEST_MAIN makes when widgets are in use; the guiless
// main would not do.
QTEST_MAIN(ObserverSettingsTest)
#include "test_observer_settings.moc"
