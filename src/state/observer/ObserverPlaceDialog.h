#pragma once

#include <QDialog>
#include <optional>

#include "astronomy/ObserverPlace.h"
#include "catalog/Language.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace kestrune {

// "Observer's place…": latitude and longitude (degrees, north and east positive) and height
// (metres), or the Earth's centre. OK with a value that is not a number or out of its range
// keeps the dialog open and says under the fields what is wrong (the first such field, in the
// interface language, the focus put on it), so the old place stays; OK with good values tells the
// place chosen and closes. Cancel and Escape close it without a choice.
class ObserverPlaceDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ObserverPlaceDialog(QWidget* parent);

  // Opens over its parent window, which then takes no input until it closes, showing the place.
  void Open(const ObserverPlace& place, Language language);

  // The place the fields hold, or nothing while one is wrong (the reason then shown).
  std::optional<ObserverPlace> ReadPlace();

  QLineEdit* Latitude() const { return latitude_; }
  QLineEdit* Longitude() const { return longitude_; }
  QLineEdit* Height() const { return height_; }
  QCheckBox* EarthCentre() const { return earthCentre_; }
  QLabel* Problem() const { return problem_; }
  QDialogButtonBox* Buttons() const { return buttons_; }

 signals:
  void Chosen(const ObserverPlace& place);

 private:
  void Accept();
  void EnableFields();

  Language language_ = Language::English;
  QLabel* latitudeCaption_;
  QLineEdit* latitude_;
  QLabel* longitudeCaption_;
  QLineEdit* longitude_;
  QLabel* heightCaption_;
  QLineEdit* height_;
  QCheckBox* earthCentre_;
  QLabel* problem_;
  QDialogButtonBox* buttons_;
};

}  // namespace kestrune
