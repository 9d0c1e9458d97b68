/*
 * Runs a search box whose text drives the list under it. Each change of the text reaches
 * ShowMatches, which fills matches_ and the list in the same order and fits the box to them; Enter
 * or a click goes through ChooseRow, which closes the box and emits Chosen. The focus stays in the
 * text field, whose event filter turns keys into moves in the list. While the box is open, a
 * second filter on the application looks for presses outside it.
 */
#include "finding/FeatureFinder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "catalog/FeatureText.h"
#include "controls/Captions.h"

namespace kestrune {

namespace {

constexpr int kFinderWidthPx = 280;
constexpr QPoint kFinderCornerPx{4, 4};  // in the panel

// Closes the finder at a press of a mouse button on any widget outside it.
class OutsidePressWatch : public QObject {
 public:
  explicit OutsidePressWatch(FeatureFinder& finder) : QObject(&finder), finder_(finder) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The application's filter sees events for objects of every kind, so the type is checked
    // before the cast to a widget.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
      auto* pressed = static_cast<QWidget*>(watched);
      // The text field and the list are the finder's children, so a press on them leaves it open.
      if (pressed != &finder_ && !finder_.isAncestorOf(pressed)) {
        finder_.Close();
      }
    }
    return false;
  }

 private:
  FeatureFinder& finder_;
};

QString ListedText(const FeatureMatch& match, Language language) {
  return QString::fromStdString(FeatureDescription(*match.feature, match.name, language));
}

}  // namespace

FeatureFinder::FeatureFinder(QWidget* panel, const FeatureSearchIndex& index)
    : QFrame(panel),
      index_(index),
      field_(new QLineEdit(this)),
      list_(new QListWidget(this)),
      outsidePresses_(new OutsidePressWatch(*this)) {
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->setSpacing(2);
  layout->addWidget(field_);
  layout->addWidget(list_);
  field_->setMaxLength(kMaxTextLength);
  field_->setClearButtonEnabled(true);
  // A click in the list must not take the focus from the text field, where the keys are caught.
  list_->setFocusPolicy(Qt::NoFocus);
  // FitToList makes the list as tall as its rows, at most kMaxMatches of them, so there is nothing
  // to scroll down to.
  list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  field_->installEventFilter(this);
  connect(field_, &QLineEdit::textChanged, this, &FeatureFinder::ShowMatches);
  connect(list_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ChooseRow(list_->row(item)); });
  move(kFinderCornerPx);
  hide();
}

// Opening a box that is already open starts it afresh; Qt keeps a filter object installed only
// once.
void FeatureFinder::Open(Language language) {
  language_ = language;
  field_->setPlaceholderText(Caption(language, "Find a feature", "Znajdź obiekt"));
  field_->setAccessibleName(Caption(language, "Find a feature", "Znajdź obiekt"));
  list_->setAccessibleName(Caption(language, "Matching features", "Pasujące obiekty"));
  field_->clear();
  // Clearing a field that is already empty sends no textChanged, so the list is emptied and fitted
  // here in any case.
  ShowMatches(QString());
  show();
  raise();
  field_->setFocus();
  // Watches the presses of the whole application while open, as a pop-up would.
  QApplication::instance()->installEventFilter(outsidePresses_);
}

void FeatureFinder::Close() {
  QApplication::instance()->removeEventFilter(outsidePresses_);
  hide();
  field_->clear();
}

void FeatureFinder::ShowMatches(const QString& text) {
  list_->clear();
  matches_.clear();
  const QString trimmed = text.trimmed();
  if (!trimmed.isEmpty()) {
    // The search gets a view into these bytes, so they need a variable that lives through the
    // call.
    const QByteArray utf8 = trimmed.toUtf8();
    matches_ =
        Search(index_, std::string_view(utf8.constData(), utf8.size()), language_, kMaxMatches);
    // A row's number is the index of its match, which ChooseRow relies on.
    for (const FeatureMatch& match : matches_) {
      list_->addItem(ListedText(match, language_));
    }
    if (matches_.empty()) {
      auto* none = new QListWidgetItem(
          Caption(language_, "No feature named “%1”", "Brak obiektu o nazwie „%1”").arg(trimmed),
          list_);
      // Without flags the message can be neither selected nor clicked.
      none->setFlags(Qt::NoItemFlags);
    } else {
      // The first match is current from the start, so Enter chooses it without a move.
      list_->setCurrentRow(0);
    }
  }
  FitToList();
}

void FeatureFinder::FitToList() {
  const int rows = list_->count();
  list_->setVisible(rows > 0);
  const int rowHeight = list_->sizeHintForRow(0);
  // Three rows of 18 pixels in a frame of 1 make 3 * 18 + 2 = 56. An empty list has no row to
  // measure, hence the fixed 0.
  list_->setFixedHeight(rows > 0 ? rows * rowHeight + 2 * list_->frameWidth() : 0);
  resize(kFinderWidthPx, sizeHint().height());
}

void FeatureFinder::ChooseRow(int row) {
  // The current row is -1 when none is selected, and the message of no match has no entry in
  // matches_; in both cases the box stays open.
  if (row < 0 || row >= static_cast<int>(matches_.size())) {
    return;
  }
  // A copy, because Close empties the field and, through textChanged, matches_ as well, before
  // Chosen is emitted.
  const FeatureMatch match = matches_[static_cast<std::size_t>(row)];
  Close();
  emit Chosen(*match.feature,
              QString::fromUtf8(match.name.data(), static_cast<qsizetype>(match.name.size())));
}

bool FeatureFinder::eventFilter(QObject* watched, QEvent* event) {
  if (watched != field_ || event->type() != QEvent::KeyPress) {
    return false;
  }
  const auto* key = static_cast<QKeyEvent*>(event);
  switch (key->key()) {
    case Qt::Key_Escape:
      Close();
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      ChooseRow(list_->currentRow());
      return true;
    case Qt::Key_Down:
    case Qt::Key_Up: {
      const int step = key->key() == Qt::Key_Down ? 1 : -1;
      const int row = list_->currentRow() + step;
      // The move stops at either end and does not wrap. With no matches, Down from -1 gives 0,
      // which is refused too.
      if (row >= 0 && row < static_cast<int>(matches_.size())) {
        list_->setCurrentRow(row);
      }
      return true;
    }
    default:
      return false;
  }
}

}  // namespace kestrune
