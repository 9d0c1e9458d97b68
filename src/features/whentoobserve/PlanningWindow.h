#pragma once

#include <QWidget>
#include <cstdint>
#include <optional>

#include "astronomy/ObserverPlace.h"
#include "catalog/Language.h"
#include "whentoobserve/RowChoiceTable.h"

class QAction;
class QBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;

namespace kestrune {

class BackgroundRun;

// What both planning windows share: a line that says what is planned, for where and from when; a
// message line; the offer of the observer's place when none is known, instead of a plan for the
// Earth's centre; a progress bar while the computation runs on its own thread (busy until the
// computation tells how far it has come; the window keeps responding); the table with its headers,
// for screen readers too, which tells the rows the user chooses (whentoobserve/RowChoiceTable.h);
// the line that names the time zone; and Copy (Ctrl+C, the selected rows or all) and Close.
class PlanningWindow : public QWidget {
  Q_OBJECT

 public:
  // Plans again when the window is shown and the place changed.
  void SetObserver(const std::optional<GeodeticPlace>& observer);
  void SetLanguage(Language language);
  // Plans again for the place and the instant known, or offers the place dialog without one.
  void Replan();
  // The chosen rows (PlanningWindow's table, whentoobserve/TableText.h) to the clipboard.
  void CopyChosenRows() const;

  QLabel& Summary() const { return *summary_; }
  QLabel& Message() const { return *message_; }
  QPushButton& PlaceButton() const { return *placeButton_; }
  QProgressBar& Progress() const { return *progress_; }
  RowChoiceTable& Table() const { return *table_; }
  QLabel& ZoneLabel() const { return *zone_; }
  QAction& CopyAction() const { return *copy_; }
  QPushButton& CopyButton() const { return *copyButton_; }
  BackgroundRun& Run() const { return *run_; }

 signals:
  // The user asked for the observer's place dialog.
  void PlaceWanted();

 protected:
  explicit PlanningWindow(QWidget* parent);

  const std::optional<GeodeticPlace>& Observer() const { return observer_; }
  Language CurrentLanguage() const { return language_; }
  std::int64_t From() const { return fromUnixSeconds_; }
  void SetFrom(std::int64_t fromUnixSeconds) { fromUnixSeconds_ = fromUnixSeconds; }
  // Where a window puts its own controls, between the summary and the message line.
  QBoxLayout& Controls() const { return *controls_; }
  // Where a window puts its own buttons, before Copy and Close.
  QBoxLayout& Buttons() const { return *buttons_; }
  void ShowWindow();

  // Starts the window's computation for the observer's place (known when called) on Run(); its
  // results arrive through Run()'s Finished.
  virtual void StartPlanning(const GeodeticPlace& observer) = 0;
  // Forgets the plan shown, when there is no place to plan for.
  virtual void ClearPlan() = 0;
  // Shows the captions, the headers, the table's rows, the summary and the message line in the
  // current language and for the current plan.
  virtual void ShowTexts() = 0;
  // The message line, in red for a refusal; hidden while empty.
  void SetMessage(const QString& text, bool refusal);
  // The observer's place as the summary names it: "50.06° N, 19.94° E".
  QString ObserverText() const;

 private:
  void ShowCommonTexts();

  std::optional<GeodeticPlace> observer_;
  Language language_ = Language::English;
  std::int64_t fromUnixSeconds_ = 0;
  QLabel* summary_;
  QBoxLayout* controls_;
  QLabel* message_;
  QLabel* placeText_;
  QPushButton* placeButton_;
  QWidget* placeOffer_;
  QProgressBar* progress_;
  RowChoiceTable* table_;
  QLabel* zone_;
  QBoxLayout* buttons_;
  QPushButton* copyButton_;
  QPushButton* closeButton_;
  QAction* copy_;
  BackgroundRun* run_;
};

}  // namespace kestrune
