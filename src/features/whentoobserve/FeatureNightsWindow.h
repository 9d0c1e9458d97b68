#pragma once

#include <QString>
#include <cstdint>
#include <optional>

#include "controls/DecimalSpinBox.h"
#include "observingplans/FileReplacement.h"
#include "observingplans/ObservingWindows.h"
#include "whentoobserve/PlanningFunctions.h"
#include "whentoobserve/PlanningWindow.h"

class QFileDialog;
class QGroupBox;
class QLabel;
class QPushButton;

namespace kestrune {

// What the nights are planned for: a named feature, or a picked point named by its coordinates.
struct PlannedFeature {
  QString name;  // in the interface language
  double latitudeDeg = 0.0;
  double longitudeDeg = 0.0;
};

// The four editable thresholds, in degrees, read as every number field reads its text.
struct ThresholdFields {
  DecimalSpinBox* lowestSunOverFeature;
  DecimalSpinBox* highestSunOverFeature;
  DecimalSpinBox* lowestMoonAltitude;
  DecimalSpinBox* leastSunDepression;
};

// "When to observe <feature>…": the nights of the next 90 days from the program's instant on
// which the feature is well lit for its relief and the Moon is up in a dark sky at the observer's
// place, one row a night: the local date, the window's start and end in local time, the Sun's
// altitude over the feature at both ends, whether the light is a rising Sun's (morning) or a
// setting one's (evening), the Moon's altitude and illuminated fraction, and the feature's
// distance from the sub-observer point (smaller is better).
//
// The plan is made in steps of ten days (whentoobserve/SteppedPlan.h) on a thread of its own, its
// progress shown. The thresholds are editable, checked as they are typed and refused with a
// sentence that says why (whentoobserve/ThresholdsText.h), a text that is not a number too;
// accepted ones are remembered (whentoobserve/PlanningSettings.h) when a plan uses them. Choosing a
// row (whentoobserve/RowChoiceTable.h) tells the middle of its window; a row that becomes current
// otherwise tells nothing. "Save as calendar…" writes the chosen rows (the selected ones, or all)
// as an iCalendar file through Qt's own file dialog, whole or not at all, through a symbolic link
// to its target; a failure is shown with the path and the reason, in a message and on the message
// line.
class FeatureNightsWindow : public PlanningWindow {
  Q_OBJECT

 public:
  FeatureNightsWindow(FeatureNightsPlanner planner, QWidget* parent);
  ~FeatureNightsWindow() override;

  // Shows the window for the feature, planning from the instant for the place (or offering the
  // place dialog without one), with the thresholds remembered.
  void Open(const PlannedFeature& feature, const std::optional<GeodeticPlace>& observer,
            std::int64_t fromUnixSeconds, Language language);
  // The feature's name in another language.
  void SetFeatureName(const QString& name);
  // The thresholds in the fields, whatever their values; nothing while a field's text is not a
  // number.
  std::optional<ObservingThresholds> EnteredThresholds() const;
  // Why the thresholds in the fields cannot be planned with, in the interface language: the first
  // field whose text is not a number, else ThresholdsRefusalText's reason; nothing when they can.
  std::optional<QString> EnteredThresholdsRefusal() const;
  // Whether the feature ever turns towards the Earth (astronomy/SeenFromEarth.h): one on the far
  // side beyond the librations' reach is refused with the reason instead of planned.
  bool FeatureEverSeen() const;
  // Plans again with the thresholds in the fields, if they are accepted.
  void PlanWithEnteredThresholds();
  // Opens Qt's own file dialog for the calendar file.
  void ChooseCalendarFile();
  // Writes the chosen rows' windows as an iCalendar file at the path; a failure opens a message
  // with the path and the reason. Whether the file was written.
  bool SaveCalendar(const QString& path);

  const PlannedFeature& Feature() const { return feature_; }
  const ObservingPlan& CurrentPlan() const { return plan_; }
  const ThresholdFields& Fields() const { return fields_; }
  QPushButton& PlanButton() const { return *planButton_; }
  QPushButton& SaveButton() const { return *saveButton_; }

 signals:
  // A row was chosen: the middle of its window.
  void InstantChosen(std::int64_t unixSecondsUtc);

 protected:
  void StartPlanning(const GeodeticPlace& observer) override;
  void ClearPlan() override;
  void ShowTexts() override;

 private:
  void CreateThresholdFields();
  void ShowThresholds(const ObservingThresholds& thresholds);
  void FollowThresholds();
  void FillTable();
  void ShowMessage();
  void TellChosenRow(int row);

  FeatureNightsPlanner planner_;
  PlannedFeature feature_;
  ObservingPlan plan_;
  bool planned_ = false;
  std::optional<QString> savedPath_;
  std::optional<FileReplacementFailure> saveFailure_;
  QGroupBox* thresholdsBox_;
  QLabel* fieldCaptions_[4];
  ThresholdFields fields_;
  QPushButton* planButton_;
  QPushButton* saveButton_;
  QFileDialog* calendarDialog_ = nullptr;  // made on first use
};

}  // namespace kestrune
