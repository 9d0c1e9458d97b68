#pragma once

#include <QDialog>
#include <optional>

#include "catalog/Language.h"
#include "optics/Instruments.h"

class QButtonGroup;
class QComboBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kestrune {

class InstrumentTable;

// "Instruments…": the telescopes (name, focal length, aperture), the eyepieces (name, focal
// length, apparent field), the cameras (name, sensor's width and height), the Barlow's or
// reducer's factor, the camera's angle on the sky, and what is in use: a telescope with an
// eyepiece or a camera. OK with a value that is not a number, out of its range, a row without a
// name or nothing in use keeps the dialog open and says under the lists what is wrong (the first
// such problem, in the interface language, the focus put on its cell), so the old set stays; OK
// with a good set tells it and closes. Cancel and Escape close it without a choice.
class InstrumentsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit InstrumentsDialog(QWidget* parent);

  // Opens over its parent window, which then takes no input until it closes, showing the set.
  void Open(const InstrumentSet& set, Language language);
  // The set the fields hold, or nothing while one is wrong (the reason then shown).
  std::optional<InstrumentSet> ReadSet();

  InstrumentTable& Telescopes() const { return *telescopes_; }
  InstrumentTable& Eyepieces() const { return *eyepieces_; }
  InstrumentTable& Cameras() const { return *cameras_; }
  QLineEdit& Factor() const { return *factor_; }
  QLineEdit& CameraAngle() const { return *cameraAngle_; }
  QComboBox& TelescopeInUse() const { return *telescopeInUse_; }
  QRadioButton& EyepieceAtFocus() const { return *eyepieceAtFocus_; }
  QRadioButton& CameraAtFocus() const { return *cameraAtFocus_; }
  QComboBox& EyepieceInUse() const { return *eyepieceInUse_; }
  QComboBox& CameraInUse() const { return *cameraInUse_; }
  QLabel& Problem() const { return *problem_; }
  QDialogButtonBox& Buttons() const { return *buttons_; }

 signals:
  void Chosen(const InstrumentSet& set);

 private:
  void ApplyLanguage();
  void Accept();
  // The lists of what is in use follow the names in the tables, keeping their choice.
  void ListNames();
  void ShowProblem(const QString& text, QWidget& focus);

  Language language_ = Language::English;
  QGroupBox* telescopesBox_;
  QGroupBox* eyepiecesBox_;
  QGroupBox* camerasBox_;
  InstrumentTable* telescopes_;
  InstrumentTable* eyepieces_;
  InstrumentTable* cameras_;
  QLabel* factorCaption_;
  QLineEdit* factor_;
  QLabel* cameraAngleCaption_;
  QLineEdit* cameraAngle_;
  QLabel* telescopeInUseCaption_;
  QComboBox* telescopeInUse_;
  QRadioButton* eyepieceAtFocus_;
  QRadioButton* cameraAtFocus_;
  QComboBox* eyepieceInUse_;
  QComboBox* cameraInUse_;
  QLabel* problem_;
  QDialogButtonBox* buttons_;
};

}  // namespace kestrune
