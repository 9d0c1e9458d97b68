/*
 * Plans the nights on which one lunar feature can be observed, lists them in a table, tells the
 * middle of a chosen night and saves nights as a calendar. The threshold fields are checked as
 * they are typed, and StartPlanning passes copies of the inputs to the background run, which later
 * sets plan_ and planned_ on the window's thread. FillTable and ShowMessage draw everything from
 * that state, together with savedPath_ and saveFailure_. Row n of the table stands for
 * plan_.windows[n], which both the choice of a row and the saving rely on.
 */
#include "whentoobserve/FeatureNightsWindow.h"

#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <utility>
#include <vector>

#include "astronomy/SeenFromEarth.h"
#include "controls/Captions.h"
#include "geometry/AngleText.h"
#include "geometry/DecimalText.h"
#include "observingplans/CalendarFile.h"
#include "observingplans/FileReplacement.h"
#include "observingplanstext/PlanRefusalText.h"
#include "whentoobserve/BackgroundRun.h"
#include "whentoobserve/FileFailureText.h"
#include "whentoobserve/LocalTimeText.h"
#include "whentoobserve/PlanningSettings.h"
#include "whentoobserve/SteppedPlan.h"
#include "whentoobserve/TableText.h"
#include "whentoobserve/ThresholdsText.h"

namespace kestrune {

namespace {

// Wider than any accepted range, so that a value out of range can be typed and refused with the
// reason, rather than silently held at the field's edge.
constexpr double kFieldLowestDeg = -90.0;
constexpr double kFieldHighestDeg = 90.0;
constexpr int kFieldDecimals = 1;
constexpr int kColumnCount = 9;
constexpr int kPercent = 100;
// Ten days a step: a 90-day plan shows its progress in tenths, and a plan no longer wanted stops
// within some 20 milliseconds.
constexpr int kPlanStepDays = 10;

QString Degrees(double valueDeg) {
  return QString::fromStdString(FixedDecimals(valueDeg, 1)) + QString::fromUtf8("°");
}

QString OptionalDegrees(const std::optional<double>& valueDeg) {
  return valueDeg ? Degrees(*valueDeg) : QString::fromUtf8("—");
}

// The fraction is rounded to a whole percent, so 0.456 reads as 46%; a missing value gives a dash,
// not 0%.
QString OptionalPercent(const std::optional<double>& fraction) {
  return fraction ? QString::number(qRound(*fraction * kPercent)) + QLatin1Char('%')
                  : QString::fromUtf8("—");
}

// The item has no owner until the table takes it in setItem.
QTableWidgetItem* Cell(const QString& text, Qt::Alignment alignment) {
  auto* item = new QTableWidgetItem(text);
  item->setTextAlignment(alignment | Qt::AlignVCenter);
  return item;
}

}  // namespace

FeatureNightsWindow::FeatureNightsWindow(FeatureNightsPlanner planner, QWidget* parent)
    : PlanningWindow(parent),
      planner_(std::move(planner)),
      thresholdsBox_(new QGroupBox(this)),
      fields_{},
      planButton_(new QPushButton(this)),
      saveButton_(new QPushButton(this)) {
  setObjectName(QStringLiteral("FeatureNightsWindow"));
  // Comes first because fields_ starts out as null pointers, which ShowThresholds and the check of
  // the thresholds go through.
  CreateThresholdFields();
  Controls().addWidget(thresholdsBox_);
  Table().setColumnCount(kColumnCount);
  Buttons().insertWidget(1, saveButton_);
  ShowThresholds(ObservingThresholds{});
  connect(saveButton_, &QPushButton::clicked, this, &FeatureNightsWindow::ChooseCalendarFile);
  connect(&Table(), &RowChoiceTable::RowChosen, this, &FeatureNightsWindow::TellChosenRow);
  SetLanguage(Language::English);
}

FeatureNightsWindow::~FeatureNightsWindow() {
  // Hidden while whole: hiding takes the focus from a threshold field, which then tells of its
  // text, and that news must reach this window before it is half destroyed.
  hide();
}

void FeatureNightsWindow::CreateThresholdFields() {
  auto* form = new QFormLayout;
  // The order of these four is shared by the captions, EnteredThresholds and
  // EnteredThresholdsRefusal, which turns the index into a Threshold. A threshold added or moved
  // here has to be added or moved in all of them and in the enumeration.
  DecimalSpinBox** fields[] = {&fields_.lowestSunOverFeature, &fields_.highestSunOverFeature,
                               &fields_.lowestMoonAltitude, &fields_.leastSunDepression};
  for (int i = 0; i < 4; ++i) {
    auto* field = new DecimalSpinBox(thresholdsBox_);
    field->setRange(kFieldLowestDeg, kFieldHighestDeg);
    field->setDecimals(kFieldDecimals);
    field->setSuffix(QString::fromUtf8("°"));
    // Connected after the field is set up: FollowThresholds reads all four fields, and the later
    // ones are still null during this loop.
    connect(field, &DecimalSpinBox::TypedTextChanged, this, &FeatureNightsWindow::FollowThresholds);
    *fields[i] = field;
    fieldCaptions_[i] = new QLabel(thresholdsBox_);
    fieldCaptions_[i]->setBuddy(field);
    form->addRow(fieldCaptions_[i], field);
  }
  // Narrow fields beside their captions, and Plan under them, at the window's left.
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  auto* planRow = new QHBoxLayout;
  planRow->addWidget(planButton_);
  planRow->addStretch(1);
  form->addRow(planRow);
  auto* columns = new QHBoxLayout(thresholdsBox_);
  columns->addLayout(form);
  columns->addStretch(1);
  planButton_->setDefault(true);
  connect(planButton_, &QPushButton::clicked, this,
          &FeatureNightsWindow::PlanWithEnteredThresholds);
}

void FeatureNightsWindow::Open(const PlannedFeature& feature,
                               const std::optional<GeodeticPlace>& observer,
                               std::int64_t fromUnixSeconds, Language language) {
  // The feature, the start and the thresholds are all in place before SetObserver at the end, as a
  // plan started there reads all three.
  feature_ = feature;
  SetFrom(fromUnixSeconds);
  // Only thresholds that were planned with are remembered, so numbers typed without pressing Plan
  // are replaced here.
  ShowThresholds(RememberedThresholds());
  SetLanguage(language);
  ShowWindow();
  // After showing: SetObserver plans only for a shown window.
  SetObserver(observer);
}

// A new name changes texts only. The plan depends on the feature's position and stays valid, so
// nothing is computed again.
void FeatureNightsWindow::SetFeatureName(const QString& name) {
  feature_.name = name;
  ShowTexts();
}

// Empty as soon as one field's text is not a number. Numbers outside the accepted ranges still
// come back, as judging them is left to EnteredThresholdsRefusal. The values fill
// ObservingThresholds by position, so their order must match its members.
std::optional<ObservingThresholds> FeatureNightsWindow::EnteredThresholds() const {
  const DecimalSpinBox* fields[] = {fields_.lowestSunOverFeature, fields_.highestSunOverFeature,
                                    fields_.lowestMoonAltitude, fields_.leastSunDepression};
  double values[4];
  for (int i = 0; i < 4; ++i) {
    const auto number = fields[i]->TypedNumber();
    if (!std::holds_alternative<double>(number)) {
      return std::nullopt;
    }
    values[i] = std::get<double>(number);
  }
  return ObservingThresholds{values[0], values[1], values[2], values[3]};
}

// Gives the reason the thresholds cannot be used, or nothing when they can. Unreadable text is
// reported first, for the topmost such field; only when all four are numbers are their values
// judged together. That order is also what allows EnteredThresholds to be dereferenced at the end.
std::optional<QString> FeatureNightsWindow::EnteredThresholdsRefusal() const {
  const DecimalSpinBox* fields[] = {fields_.lowestSunOverFeature, fields_.highestSunOverFeature,
                                    fields_.lowestMoonAltitude, fields_.leastSunDepression};
  for (int i = 0; i < 4; ++i) {
    const auto number = fields[i]->TypedNumber();
    if (const auto* problem = std::get_if<NumberTextProblem>(&number)) {
      return ThresholdTextRefusal(static_cast<Threshold>(i), *problem, CurrentLanguage());
    }
  }
  return ThresholdsRefusalText(*EnteredThresholds(), CurrentLanguage());
}

bool FeatureNightsWindow::FeatureEverSeen() const {
  return EverSeenFromEarth(feature_.latitudeDeg, feature_.longitudeDeg);
}

void FeatureNightsWindow::ShowThresholds(const ObservingThresholds& thresholds) {
  fields_.lowestSunOverFeature->setValue(thresholds.lowestSunOverFeatureDeg);
  fields_.highestSunOverFeature->setValue(thresholds.highestSunOverFeatureDeg);
  fields_.lowestMoonAltitude->setValue(thresholds.lowestMoonAltitudeDeg);
  fields_.leastSunDepression->setValue(thresholds.leastSunDepressionDeg);
}

// Follows every edit without planning: the table keeps the nights of the last plan until Plan is
// pressed, while the button and the message already answer to the new text.
void FeatureNightsWindow::FollowThresholds() {
  planButton_->setEnabled(!EnteredThresholdsRefusal().has_value());
  ShowMessage();
}

void FeatureNightsWindow::PlanWithEnteredThresholds() {
  // Guards the dereference below, since EnteredThresholds is empty when a field holds no number,
  // and keeps refused thresholds from being remembered.
  if (EnteredThresholdsRefusal()) {
    ShowMessage();
    return;
  }
  RememberThresholds(*EnteredThresholds());
  Replan();
}

void FeatureNightsWindow::StartPlanning(const GeodeticPlace& observer) {
  // A place that never turns towards the Earth has no night to observe it, however lit.
  if (EnteredThresholdsRefusal() || !FeatureEverSeen()) {
    // An earlier run could otherwise deliver its nights after the plan was cleared and bring them
    // back.
    Run().Cancel();
    ClearPlan();
    return;
  }
  const ObservingThresholds thresholds = *EnteredThresholds();
  // ShowMessage puts news of a save before the count of nights, so a notice about the former plan
  // would hide the outcome of this one.
  savedPath_.reset();
  saveFailure_.reset();
  // The work owns copies of the planner, the feature, the place and the thresholds, because the
  // window may change its members while the other thread computes. The captured window pointer is
  // only passed on to the returned function, which runs on the window's thread.
  Run().Start([this, planner = planner_, feature = feature_, observer, thresholds,
               from = From()](const RunProgress& progress) -> std::function<void()> {
    const std::vector<PlanStep> steps = PlanSteps(from, kFeatureNightsDays, kPlanStepDays);
    std::vector<ObservingPlan> stepPlans;
    for (const PlanStep& step : steps) {
      if (!progress.Wanted()) {
        // This empty function is never called: the run's number is already out of date, and
        // BackgroundRun drops such results. It only satisfies the return type.
        return [] {};
      }
      stepPlans.push_back(planner(feature.latitudeDeg, feature.longitudeDeg, observer, thresholds,
                                  step.fromUnixSeconds, step.days));
      progress.Report(static_cast<int>(stepPlans.size()), static_cast<int>(steps.size()));
    }
    // mutable lets the captured plan be moved into the window instead of copied.
    return [this, plan = JoinStepPlans(stepPlans)]() mutable {
      plan_ = std::move(plan);
      planned_ = true;
    };
  });
}

// planned_ tells "no plan yet" from "a plan without nights", as plan_.windows is empty in both
// cases.
void FeatureNightsWindow::ClearPlan() {
  plan_ = {};
  planned_ = false;
}

// Rewrites every text that depends on the language, the feature's name, the observer or the start.
// The table and the message come last and are redone from the existing plan, since their words
// change with the language too.
void FeatureNightsWindow::ShowTexts() {
  const Language language = CurrentLanguage();
  setWindowTitle(Caption(language, "When to observe ", "Kiedy obserwować: ") + feature_.name);
  thresholdsBox_->setTitle(Caption(language, "Thresholds", "Warunki"));
  const char* captions[][2] = {
      {"Sun over the feature, at &least:", "Słońce nad obiektem, co naj&mniej:"},
      {"Sun over the feature, at &most:", "Słońce nad obiektem, naj&wyżej:"},
      {"Moon above the &horizon, at least:", "Księżyc nad &horyzontem, co najmniej:"},
      {"Sun &below the horizon, at least:", "Słońce &pod horyzontem, co najmniej:"}};
  DecimalSpinBox* fields[] = {fields_.lowestSunOverFeature, fields_.highestSunOverFeature,
                              fields_.lowestMoonAltitude, fields_.leastSunDepression};
  for (int i = 0; i < 4; ++i) {
    fieldCaptions_[i]->setText(Caption(language, captions[i][0], captions[i][1]));
    // Assistive tools get the caption without its mnemonic mark: "Sun over the feature, at
    // &least:" becomes "Sun over the feature, at least:". The label itself keeps the mark, as
    // text() returns a copy.
    fields[i]->setAccessibleName(fieldCaptions_[i]->text().remove(QLatin1Char('&')));
  }
  planButton_->setText(Caption(language, "&Plan", "&Zaplanuj"));
  saveButton_->setText(Caption(language, "&Save as calendar…", "Zapisz jako kalen&darz…"));

  const QString place =
      QString::fromStdString(FormatDecimalAngle(feature_.latitudeDeg, AngleKind::Latitude) + ", " +
                             FormatDecimalAngle(feature_.longitudeDeg, AngleKind::Longitude));
  QString summary = feature_.name + QStringLiteral(" (") + place + QStringLiteral(")");
  if (Observer()) {
    summary += Caption(language, ", seen from ", ", widziany z ") + ObserverText();
  }
  // arg works on this caption alone and not on the whole summary, so a percent sign in the
  // feature's name or the observer's text is never taken for a placeholder.
  summary += Caption(language, ": the nights of the %1 days from %2", ": noce przez %1 dni od %2")
                 .arg(kFeatureNightsDays)
                 .arg(LocalDateText(From(), language) + QLatin1Char(' ') + LocalClockText(From()));
  Summary().setText(summary);
  Table().setAccessibleName(Caption(language, "Nights to observe ", "Noce do obserwacji: ") +
                            feature_.name);
  // The headers follow the order of the cells in FillTable, and each language needs kColumnCount
  // of them.
  Table().setHorizontalHeaderLabels(
      language == Language::English
          ? QStringList{"Date", "Start", "End", "Sun at start", "Sun at end", "Light",
                        "Moon's altitude", "Illuminated", "From the sub-observer point"}
          : QStringList{QString::fromUtf8("Data"), QString::fromUtf8("Początek"),
                        QString::fromUtf8("Koniec"), QString::fromUtf8("Słońce na początku"),
                        QString::fromUtf8("Słońce na końcu"), QString::fromUtf8("Światło"),
                        QString::fromUtf8("Wysokość Księżyca"), QString::fromUtf8("Oświetlenie"),
                        QString::fromUtf8("Od środka widocznej tarczy")});
  FillTable();
  ShowMessage();
}

void FeatureNightsWindow::FillTable() {
  const Language language = CurrentLanguage();
  QTableWidget& table = Table();
  // Filling is no choice of a row.
  const QSignalBlocker quiet(&table);
  // The position is kept by row number, not by night: after a new plan the same row may hold
  // another night.
  const int currentRow = table.currentRow();
  table.setRowCount(static_cast<int>(plan_.windows.size()));
  std::vector<std::int64_t> instants;
  for (int row = 0; row < table.rowCount(); ++row) {
    const ObservingWindow& window = plan_.windows[static_cast<std::size_t>(row)];
    // Both ends of each night are collected for the zone's text, because a plan may run across a
    // change to or from summer time.
    instants.push_back(window.startUnixSeconds);
    instants.push_back(window.endUnixSeconds);
    const QString cells[kColumnCount] = {LocalDateText(window.startUnixSeconds, language),
                                         LocalClockText(window.startUnixSeconds),
                                         LocalClockText(window.endUnixSeconds),
                                         Degrees(window.sunOverFeatureAtStartDeg),
                                         Degrees(window.sunOverFeatureAtEndDeg),
                                         window.light == FeatureLight::kMorning
                                             ? Caption(language, "morning", "poranne")
                                             : Caption(language, "evening", "wieczorne"),
                                         OptionalDegrees(window.moonAltitudeDeg),
                                         OptionalPercent(window.illuminatedFraction),
                                         OptionalDegrees(window.distanceFromSubObserverPointDeg)};
    for (int column = 0; column < kColumnCount; ++column) {
      // setItem takes ownership of the new cell and deletes the one it replaces. Columns 0 to 2
      // and 5 hold the date, the two times and the light and are aligned left; the numbers are
      // aligned right.
      table.setItem(
          row, column,
          Cell(cells[column], column < 3 || column == 5 ? Qt::AlignLeft : Qt::AlignRight));
    }
  }
  if (currentRow < table.rowCount()) {
    // NoUpdate moves the current cell without changing which rows are selected.
    table.setCurrentCell(currentRow, 0, QItemSelectionModel::NoUpdate);
  }
  // With no nights the plan's start stands in, so the zone's text has an instant to go by.
  if (instants.empty()) {
    instants.push_back(From());
  }
  ZoneLabel().setText(TimeZoneText(instants, language));
  SaveButton().setEnabled(!plan_.windows.empty());
  CopyButton().setEnabled(!plan_.windows.empty());
}

// The first branch that applies wins, so their order is a ranking: what rules out planning comes
// first, then a run under way, a refused plan, the outcome of a save, and last the count of
// nights. A far-side feature, for example, hides an unreadable threshold. When none applies, the
// empty text clears the former message.
void FeatureNightsWindow::ShowMessage() {
  const Language language = CurrentLanguage();
  QString text;
  bool refused = false;
  if (!FeatureEverSeen()) {
    text =
        Caption(language,
                "%1 lies %2° from the middle of the Moon's disc as the Earth sees it on "
                "average, on the far side: the librations never turn it towards the Earth, so "
                "it can never be seen from the Earth.",
                "%1 leży %2° od środka tarczy Księżyca widzianej średnio z Ziemi, po jego "
                "niewidocznej stronie: libracje nigdy nie zwracają go ku Ziemi, więc z Ziemi "
                "nie można go zobaczyć.")
            .arg(feature_.name)
            .arg(qRound(AngleFromMeanDiscCentreDeg(feature_.latitudeDeg, feature_.longitudeDeg)));
    refused = true;
  } else if (const std::optional<QString> refusal = EnteredThresholdsRefusal()) {
    text = *refusal;
    refused = true;
  } else if (!Observer()) {
    text.clear();
  } else if (Run().Running()) {
    text = Caption(language, "Looking for the nights…", "Szukam nocy…");
  } else if (plan_.refusal) {
    text = Caption(language, "No plan: ", "Brak planu: ") +
           QString::fromStdString(PlanRefusalText(*plan_.refusal, language));
    refused = true;
  } else if (saveFailure_) {
    text = Caption(language, "The calendar was not saved: ", "Nie zapisano kalendarza: ") +
           FileReplacementFailureText(*saveFailure_, language);
    refused = true;
  } else if (savedPath_) {
    text = Caption(language, "Saved the calendar as %1.", "Zapisano kalendarz jako %1.")
               .arg(*savedPath_);
  } else if (planned_ && plan_.windows.empty()) {
    text = Caption(language, "No night in the %1 days meets the thresholds.",
                   "Żadna noc w ciągu %1 dni nie spełnia warunków.")
               .arg(kFeatureNightsDays);
  } else if (planned_) {
    text = Caption(language, "%1 nights. Choosing one shows its middle on the map.",
                   "Nocy: %1. Wybrana noc pokazuje na mapie swój środek.")
               .arg(plan_.windows.size());
  }
  SetMessage(text, refused);
}

void FeatureNightsWindow::TellChosenRow(int row) {
  // The row may be negative when none is chosen, or past the end while the table still shows rows
  // of a plan that ClearPlan has emptied.
  if (row < 0 || row >= static_cast<int>(plan_.windows.size())) {
    return;
  }
  const ObservingWindow& window = plan_.windows[static_cast<std::size_t>(row)];
  // Halves the length in whole seconds, rounding down: a night from 1000 to 1601 gives 1000 + 300
  // = 1300.
  emit InstantChosen(window.startUnixSeconds +
                     (window.endUnixSeconds - window.startUnixSeconds) / 2);
}

void FeatureNightsWindow::ChooseCalendarFile() {
  // One dialog for the window's life, closed but never deleted on a close: the context menu of
  // Qt's list of files runs an event loop of its own with the menu on that loop's stack, and a
  // dialog deleted on a close from outside while that menu is open would take the menu with it.
  if (calendarDialog_ == nullptr) {
    calendarDialog_ = new QFileDialog(this);
    calendarDialog_->setObjectName(QStringLiteral("CalendarFileDialog"));
    calendarDialog_->setOption(QFileDialog::DontUseNativeDialog);
    calendarDialog_->setAcceptMode(QFileDialog::AcceptSave);
    calendarDialog_->setDefaultSuffix(QStringLiteral("ics"));
    connect(calendarDialog_, &QFileDialog::fileSelected, this, &FeatureNightsWindow::SaveCalendar);
  }
  QString name = feature_.name;
  // Replaces characters that file names cannot hold on some systems, so "a/b: c" is offered as
  // "a_b_ c". Only this copy changes; the feature keeps its name.
  name.replace(QRegularExpression(QStringLiteral("[/\\\\:*?\"<>|]")), QStringLiteral("_"));
  calendarDialog_->setWindowTitle(
      Caption(CurrentLanguage(), "Save the nights as a calendar", "Zapisz noce jako kalendarz"));
  calendarDialog_->setNameFilter(
      Caption(CurrentLanguage(), "iCalendar files (*.ics)", "Pliki iCalendar (*.ics)"));
  // The folder is set before selectFile, which gets a bare name to be placed in the dialog's
  // current folder.
  calendarDialog_->setDirectory(RememberedCalendarFolder());
  calendarDialog_->selectFile(name + QStringLiteral(".ics"));
  calendarDialog_->open();
}

// Writes the nights of the chosen rows and returns whether that succeeded. On either path just one
// of saveFailure_ and savedPath_ is left set, so ShowMessage cannot report an earlier attempt.
bool FeatureNightsWindow::SaveCalendar(const QString& path) {
  std::vector<ObservingWindow> chosen;
  for (const int row : ChosenRows(Table())) {
    chosen.push_back(plan_.windows[static_cast<std::size_t>(row)]);
  }
  const std::string text =
      CalendarText(feature_.name.toStdString(), chosen, QDateTime::currentSecsSinceEpoch());
  saveFailure_ = ReplaceFileContents(QFile::encodeName(path).toStdString(), text);
  savedPath_.reset();
  if (saveFailure_) {
    ShowMessage();
    auto* message = new QMessageBox(
        QMessageBox::Warning, Caption(CurrentLanguage(), "Calendar not saved", "Nie zapisano"),
        Caption(CurrentLanguage(), "The calendar file was not written.",
                "Plik kalendarza nie został zapisany."),
        QMessageBox::Ok, this);
    message->setObjectName(QStringLiteral("CalendarFailure"));
    message->setInformativeText(FileReplacementFailureText(*saveFailure_, CurrentLanguage()));
    message->setAttribute(Qt::WA_DeleteOnClose);
    // open() returns at once, so the function ends while the message is still showing; the box
    // deletes itself when closed.
    message->open();
    return false;
  }
  // Reached only after a successful write, so a folder that failed is not offered the next time.
  RememberCalendarFolder(QFileInfo(path).absolutePath());
  savedPath_ = path;
  ShowMessage();
  return true;
}

}  // namespace kestrune
