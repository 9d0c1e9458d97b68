/*
 * Lays out the frame common to the planning windows and runs their cycle of planning. Replan
 * starts the derived window's computation when a place is known, or cancels it and offers the
 * place dialog when none is; in both cases ShowTexts then brings the texts in line. The run
 * reports back through Progressed and Finished, and at Finished the bar goes and ShowTexts is
 * called again for the results. Derived windows supply StartPlanning, ClearPlan and ShowTexts.
 */
#include "whentoobserve/PlanningWindow.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

#include "controls/Captions.h"
#include "geometry/AngleText.h"
#include "whentoobserve/BackgroundRun.h"
#include "whentoobserve/TableText.h"

namespace kestrune {

namespace {

constexpr QSize kStartSizePx(1080, 560);

}  // namespace

// No captions are set here: ShowTexts is pure virtual and cannot be reached while the base is
// being built, so the texts wait for SetLanguage, ShowWindow and Replan.
PlanningWindow::PlanningWindow(QWidget* parent)
    : QWidget(parent, Qt::Window),
      summary_(new QLabel(this)),
      controls_(new QVBoxLayout),
      message_(new QLabel(this)),
      placeText_(new QLabel),
      placeButton_(new QPushButton),
      placeOffer_(new QWidget(this)),
      progress_(new QProgressBar(this)),
      table_(new RowChoiceTable(this)),
      zone_(new QLabel(this)),
      buttons_(new QHBoxLayout),
      copyButton_(new QPushButton(this)),
      closeButton_(new QPushButton(this)),
      copy_(new QAction(this)),
      run_(new BackgroundRun(this)) {
  summary_->setWordWrap(true);
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  message_->setWordWrap(true);
  message_->setObjectName(QStringLiteral("PlanningMessage"));

  // One widget holds the text and the button, so that Replan shows or hides both at once; made
  // without a parent, they become its children through this layout.
  auto* placeLayout = new QHBoxLayout(placeOffer_);
  placeLayout->setContentsMargins(0, 0, 0, 0);
  placeText_->setWordWrap(true);
  placeLayout->addWidget(placeText_, 1);
  placeLayout->addWidget(placeButton_);
  placeOffer_->hide();
  connect(placeButton_, &QPushButton::clicked, this, &PlanningWindow::PlaceWanted);

  progress_->setTextVisible(false);
  progress_->hide();

  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  table_->setAlternatingRowColors(true);
  table_->setWordWrap(false);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setStretchLastSection(true);

  copy_->setShortcut(QKeySequence::Copy);
  copy_->setShortcutContext(Qt::WindowShortcut);
  // A shortcut works only for an action that belongs to a widget; with the window context Ctrl+C
  // then copies rows wherever the focus is in this window, unless the focused control takes the
  // key itself.
  addAction(copy_);
  connect(copy_, &QAction::triggered, this, &PlanningWindow::CopyChosenRows);
  connect(copyButton_, &QPushButton::clicked, this, &PlanningWindow::CopyChosenRows);
  connect(closeButton_, &QPushButton::clicked, this, &QWidget::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(summary_);
  layout->addLayout(controls_);
  layout->addWidget(message_);
  layout->addWidget(placeOffer_);
  layout->addWidget(progress_);
  layout->addWidget(table_, 1);
  layout->addWidget(zone_);
  buttons_->addStretch(1);
  buttons_->addWidget(copyButton_);
  buttons_->addWidget(closeButton_);
  layout->addLayout(buttons_);

  // The first report with a total ends the busy look that Replan gave the bar with the range 0 to
  // 0; 3 of 9, say, fills a third of it.
  connect(run_, &BackgroundRun::Progressed, this, [this](int done, int total) {
    progress_->setRange(0, total);
    progress_->setValue(done);
  });
  connect(run_, &BackgroundRun::Finished, this, [this] {
    progress_->hide();
    ShowTexts();
  });
  resize(kStartSizePx);
}

void PlanningWindow::SetObserver(const std::optional<GeodeticPlace>& observer) {
  observer_ = observer;
  // A hidden window only keeps the new place and starts no computation that nobody would see.
  if (isVisible()) {
    Replan();
  }
}

void PlanningWindow::SetLanguage(Language language) {
  language_ = language;
  ShowCommonTexts();
  ShowTexts();
}

void PlanningWindow::Replan() {
  placeOffer_->setVisible(!observer_.has_value());
  if (observer_) {
    // Busy until the computation tells how far it has come, if it does.
    progress_->setRange(0, 0);
    progress_->show();
    StartPlanning(*observer_);
  } else {
    // A run begun for an earlier place is cancelled before the plan is forgotten, and the bar is
    // hidden here without waiting for Finished.
    run_->Cancel();
    progress_->hide();
    ClearPlan();
  }
  ShowTexts();
}

void PlanningWindow::CopyChosenRows() const {
  QApplication::clipboard()->setText(ChosenRowsText(*table_));
}

void PlanningWindow::ShowWindow() {
  ShowCommonTexts();
  // Showing alone would leave a window that is already open behind the others, so it is also
  // raised and activated.
  show();
  raise();
  activateWindow();
}

void PlanningWindow::SetMessage(const QString& text, bool refusal) {
  message_->setText(text);
  // The label is reused, so an ordinary message has to clear the red left by a refusal.
  message_->setStyleSheet(refusal ? QStringLiteral("color: #b00000") : QString());
  message_->setVisible(!text.isEmpty());
}

QString PlanningWindow::ObserverText() const {
  if (!observer_) {
    return QString();
  }
  return QString::fromStdString(
      FormatDecimalAngle(observer_->LatitudeDeg(), AngleKind::Latitude) + ", " +
      FormatDecimalAngle(observer_->LongitudeDeg(), AngleKind::Longitude));
}

void PlanningWindow::ShowCommonTexts() {
  placeText_->setText(Caption(language_,
                              "No observer's place is set: what can be seen, and when, depends on "
                              "where on the Earth you observe from.",
                              "Nie podano miejsca obserwatora: co i kiedy widać, zależy od tego, "
                              "skąd na Ziemi obserwujesz."));
  placeButton_->setText(
      Caption(language_, "Set the &observer's place…", "Podaj miejsce o&bserwatora…"));
  copyButton_->setText(Caption(language_, "&Copy", "&Kopiuj"));
  copy_->setText(Caption(language_, "Copy the table", "Kopiuj tabelę"));
  closeButton_->setText(Caption(language_, "Close", "Zamknij"));
  progress_->setAccessibleName(Caption(language_, "Computing", "Trwa obliczanie"));
}

}  // namespace kestrune
