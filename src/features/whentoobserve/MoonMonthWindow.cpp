/*
 * Shows the Moon's local days as a table, one row a day, from a planner function handed to the
 * constructor. Open passes the instant, language and place to the base class; StartPlanning runs
 * the planner through Run() and its result ends up in month_, which ClearPlan empties. ShowTexts
 * rebuilds the texts and the table from month_, so showing them in another language needs no new
 * plan. A refusal by the planner travels inside the month and becomes the message.
 */
#include "whentoobserve/MoonMonthWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <utility>
#include <vector>

#include "controls/Captions.h"
#include "observingplanstext/PlanRefusalText.h"
#include "whentoobserve/BackgroundRun.h"
#include "whentoobserve/LocalTimeText.h"

namespace kestrune {

namespace {

constexpr int kColumnCount = 6;
constexpr int kPercent = 100;

QString PhaseName(LunarPhase phase, Language language) {
  switch (phase) {
    case LunarPhase::kNewMoon:
      return Caption(language, "new moon", "nów");
    case LunarPhase::kFirstQuarter:
      return Caption(language, "first quarter", "pierwsza kwadra");
    case LunarPhase::kFullMoon:
      return Caption(language, "full moon", "pełnia");
    case LunarPhase::kLastQuarter:
      return Caption(language, "last quarter", "ostatnia kwadra");
  }
  return QString();
}

// An event's local time, or why the day has none. The Moon comes about 50 minutes later each day,
// so once a month a day misses one event, whose next comes after midnight; a day missing both the
// rise and the set has the Moon above or below the horizon all day, near the polar circles.
QString EventText(const std::optional<std::int64_t>& instant, bool riseAndSetMissing,
                  Language language) {
  if (instant) {
    return LocalClockText(*instant);
  }
  return riseAndSetMissing
             ? Caption(language, "— up or down all day", "— cały dzień nad lub pod horyzontem")
             : Caption(language, "— none this day, the next after midnight",
                       "— brak tego dnia, następny po północy");
}

}  // namespace

MoonMonthWindow::MoonMonthWindow(MoonMonthPlanner planner, QWidget* parent)
    : PlanningWindow(parent), planner_(std::move(planner)) {
  setObjectName(QStringLiteral("MoonMonthWindow"));
  Table().setColumnCount(kColumnCount);
  SetLanguage(Language::English);
}

void MoonMonthWindow::Open(const std::optional<GeodeticPlace>& observer,
                           std::int64_t fromUnixSeconds, Language language) {
  // The instant goes in before the place, since StartPlanning and ShowTexts read it back through
  // From().
  SetFrom(fromUnixSeconds);
  SetLanguage(language);
  ShowWindow();
  SetObserver(observer);
}

void MoonMonthWindow::StartPlanning(const GeodeticPlace& observer) {
  // The task works on its own copies of the planner, place and instant. The window's members
  // change only in the function it returns, so month_ is not written while the planner is still
  // working.
  Run().Start([this, planner = planner_, observer,
               from = From()](const RunProgress&) -> std::function<void()> {
    MoonMonth month = planner(observer, from, kMoonMonthDays);
    // Being mutable lets the month be moved into month_ instead of copied.
    return [this, month = std::move(month)]() mutable {
      month_ = std::move(month);
      planned_ = true;
    };
  });
}

void MoonMonthWindow::ClearPlan() {
  month_ = {};
  planned_ = false;
}

void MoonMonthWindow::ShowTexts() {
  const Language language = CurrentLanguage();
  setWindowTitle(Caption(language, "The Moon this month", "Księżyc w tym miesiącu"));
  QString summary = Caption(language, "The Moon over %1 days from %2", "Księżyc przez %1 dni od %2")
                        .arg(kMoonMonthDays)
                        .arg(LocalDateText(From(), language));
  if (Observer()) {
    summary += Caption(language, ", seen from ", ", widziany z ") + ObserverText();
  }
  Summary().setText(summary);
  Table().setAccessibleName(Caption(language, "The Moon day by day", "Księżyc dzień po dniu"));
  Table().setHorizontalHeaderLabels(
      language == Language::English
          ? QStringList{"Date", "Moonrise", "Transit", "Moonset", "Illuminated", "Phase"}
          : QStringList{QString::fromUtf8("Data"), QString::fromUtf8("Wschód"),
                        QString::fromUtf8("Górowanie"), QString::fromUtf8("Zachód"),
                        QString::fromUtf8("Oświetlenie"), QString::fromUtf8("Faza")});
  FillTable();
  QString message;
  if (Observer() && Run().Running()) {
    message = Caption(language, "Following the Moon…", "Śledzę Księżyc…");
  } else if (Observer() && month_.refusal) {
    message = Caption(language, "No table: ", "Brak tabeli: ") +
              QString::fromStdString(MoonMonthRefusalText(*month_.refusal, language));
  }
  SetMessage(message, month_.refusal.has_value());
}

void MoonMonthWindow::FillTable() {
  const Language language = CurrentLanguage();
  QTableWidget& table = Table();
  // Rows must exist before setItem can fill them; an empty month sets zero, which removes the rows
  // of an earlier plan.
  table.setRowCount(static_cast<int>(month_.days.size()));
  // Starting with From() gives the zone text an instant even when the month has no days; the days'
  // beginnings add a second abbreviation when the clocks change between them.
  std::vector<std::int64_t> instants{From()};
  for (int row = 0; row < table.rowCount(); ++row) {
    const MoonMonthDay& day = month_.days[static_cast<std::size_t>(row)];
    instants.push_back(day.day.beginUnixSeconds);
    const bool riseAndSetMissing = !day.events.rise && !day.events.set;
    QStringList phases;
    for (const LunarPhaseInstant& phase : month_.phases) {
      // A day includes its beginning and excludes its end, so a phase at the instant where two
      // rows meet is listed once, in the later row.
      if (phase.unixSecondsUtc >= day.day.beginUnixSeconds &&
          phase.unixSecondsUtc < day.day.endUnixSeconds) {
        phases.append(PhaseName(phase.phase, language) + QLatin1Char(' ') +
                      LocalClockText(phase.unixSecondsUtc));
      }
    }
    // The cells follow the order of the headers in ShowTexts. The transit passes false because a
    // missing rise and set do not explain a missing transit. The fraction is rounded to a whole
    // percent, so 0.996 reads 100%.
    const QString cells[kColumnCount] = {
        LocalDateText(day.day.beginUnixSeconds, language),
        EventText(day.events.rise, riseAndSetMissing, language),
        EventText(day.events.transit, false, language),
        EventText(day.events.set, riseAndSetMissing, language),
        QString::number(qRound(day.illuminatedFraction * kPercent)) + QLatin1Char('%'),
        phases.join(QStringLiteral(", "))};
    for (int column = 0; column < kColumnCount; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setTextAlignment((column == 4 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
      // The table takes ownership of the item and deletes the one it replaces, so refilling needs
      // no clearing first.
      table.setItem(row, column, item);
    }
  }
  ZoneLabel().setText(TimeZoneText(instants, language));
  CopyButton().setEnabled(table.rowCount() > 0);
}

}  // namespace kestrune
