/*
 * Shows an observer's place for editing and turns the typed texts back into a checked place. Open
 * fills the widgets, brings the fields in step with the check box and shows the dialog. OK runs
 * Accept, which lets ReadPlace check everything and emits Chosen only when a place comes out of
 * it. The language given to Open is kept, because the messages for wrong values are written later,
 * when OK is pressed.
 */
#include "observer/ObserverPlaceDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>
#include <variant>

#include "controls/Captions.h"
#include "controls/NumberFieldText.h"
#include "observer/ObserverText.h"

namespace kestrune {

namespace {

constexpr int kMinimumWidthPx = 340;
// A millionth of a degree of latitude is about 0.1 m on the ground, the same step as the height's
// single decimal.
constexpr int kDegreeDecimals = 6;
constexpr int kMetreDecimals = 1;

QString FieldText(double value, int decimals) {
  // Trailing zeros dropped: "52.2297", "0", "110".
  QString text = QString::number(value, 'f', decimals);
  // Only a text with a point may lose zeros: without this test "110" would become "11". With one,
  // "52.229700" becomes "52.2297", and "110.0" becomes "110." and then "110".
  if (text.contains(QLatin1Char('.'))) {
    while (text.endsWith(QLatin1Char('0'))) {
      text.chop(1);
    }
    if (text.endsWith(QLatin1Char('.'))) {
      text.chop(1);
    }
  }
  return text;
}

}  // namespace

ObserverPlaceDialog::ObserverPlaceDialog(QWidget* parent)
    : QDialog(parent),
      latitudeCaption_(new QLabel(this)),
      latitude_(new QLineEdit(this)),
      longitudeCaption_(new QLabel(this)),
      longitude_(new QLineEdit(this)),
      heightCaption_(new QLabel(this)),
      height_(new QLineEdit(this)),
      earthCentre_(new QCheckBox(this)),
      problem_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setObjectName(QStringLiteral("ObserverPlaceDialog"));
  setMinimumWidth(kMinimumWidthPx);
  auto* layout = new QFormLayout(this);
  layout->addRow(earthCentre_);
  layout->addRow(latitudeCaption_, latitude_);
  layout->addRow(longitudeCaption_, longitude_);
  layout->addRow(heightCaption_, height_);
  layout->addRow(problem_);
  layout->addRow(buttons_);
  latitudeCaption_->setBuddy(latitude_);
  longitudeCaption_->setBuddy(longitude_);
  heightCaption_->setBuddy(height_);
  problem_->setWordWrap(true);
  problem_->setObjectName(QStringLiteral("ObserverPlaceProblem"));
  connect(earthCentre_, &QCheckBox::toggled, this, &ObserverPlaceDialog::EnableFields);
  // Connected to Accept and not to QDialog::accept, which would close the dialog even with a wrong
  // value in it.
  connect(buttons_, &QDialogButtonBox::accepted, this, &ObserverPlaceDialog::Accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ObserverPlaceDialog::Open(const ObserverPlace& place, Language language) {
  language_ = language;
  setWindowTitle(Caption(language, "Observer's place", "Miejsce obserwatora"));
  earthCentre_->setText(Caption(language, "The &Earth's centre", "Środek &Ziemi"));
  latitudeCaption_->setText(
      Caption(language, "&Latitude (°, north +):", "&Szerokość (°, północna +):"));
  longitudeCaption_->setText(
      Caption(language, "L&ongitude (°, east +):", "&Długość (°, wschodnia +):"));
  heightCaption_->setText(Caption(language, "&Height (m):", "&Wysokość (m):"));
  buttons_->button(QDialogButtonBox::Ok)->setText(Caption(language, "OK", "OK"));
  buttons_->button(QDialogButtonBox::Cancel)->setText(Caption(language, "Cancel", "Anuluj"));
  earthCentre_->setChecked(place.IsEarthCentre());
  // Without a surface place the fields keep the texts they had, so clearing the check box brings
  // those back for editing.
  if (const std::optional<GeodeticPlace>& surface = place.Surface()) {
    latitude_->setText(FieldText(surface->LatitudeDeg(), kDegreeDecimals));
    longitude_->setText(FieldText(surface->LongitudeDeg(), kDegreeDecimals));
    height_->setText(FieldText(surface->HeightM(), kMetreDecimals));
  }
  // The toggled signal comes only when setChecked changes the box, so the fields are also set
  // here, whatever the box held before.
  EnableFields();
  problem_->clear();
  problem_->hide();
  // Modal to the parent window and returns at once: the answer arrives later through Chosen, not
  // as a result of this call.
  open();
}

std::optional<ObserverPlace> ObserverPlaceDialog::ReadPlace() {
  if (earthCentre_->isChecked()) {
    return ObserverPlace::EarthCentre();
  }
  // Keep the rows in the order of PlaceField's values: error->field is used below as an index into
  // them. GeodeticPlace::Make is given the numbers in this order too.
  const std::pair<PlaceField, QLineEdit*> fields[] = {{PlaceField::kLatitude, latitude_},
                                                      {PlaceField::kLongitude, longitude_},
                                                      {PlaceField::kHeight, height_}};
  double values[3];
  for (int i = 0; i < 3; ++i) {
    // All three texts must be numbers before any range is checked: with latitude "95" and height
    // "abc", the height is reported first.
    const auto value = ReadFieldNumber(fields[i].second->text());
    if (const auto* problem = std::get_if<NumberTextProblem>(&value)) {
      problem_->setText(PlaceNumberProblemText(fields[i].first, *problem, language_));
      problem_->show();
      fields[i].second->setFocus();
      return std::nullopt;
    }
    values[i] = std::get<double>(value);
  }
  const auto made = GeodeticPlace::Make(values[0], values[1], values[2]);
  if (const auto* error = std::get_if<PlaceFieldError>(&made)) {
    problem_->setText(PlaceFieldErrorText(*error, language_));
    problem_->show();
    fields[static_cast<int>(error->field)].second->setFocus();
    return std::nullopt;
  }
  return ObserverPlace(std::get<GeodeticPlace>(made));
}

void ObserverPlaceDialog::Accept() {
  if (const std::optional<ObserverPlace> place = ReadPlace()) {
    // The dialog is closed before Chosen is emitted, so the slots run with it already hidden. When
    // ReadPlace gives nothing it has already shown the reason, and the dialog stays open.
    accept();
    emit Chosen(*place);
  }
}

void ObserverPlaceDialog::EnableFields() {
  const bool onSurface = !earthCentre_->isChecked();
  for (QWidget* field : {static_cast<QWidget*>(latitude_), static_cast<QWidget*>(longitude_),
                         static_cast<QWidget*>(height_)}) {
    field->setEnabled(onSurface);
  }
}

}  // namespace kestrune
