/*
 * Asks one question about a chart's file, the page's orientation or the picture's side, with one
 * set of controls for both kinds. The constructor builds and connects them without texts; Open
 * words them, fills in the choices and shows those of the kind. The answer comes later through
 * Chosen, so the caller must be connected to it and not wait on Open.
 */
#include "chart/ChartOptionsDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "chart/ChartContent.h"
#include "controls/Captions.h"

namespace kestrune {

namespace {

// Wide enough for its title in either language.
constexpr int kMinimumWidthPx = 300;

}  // namespace

// The controls are children of the dialog, which deletes them. The two radio buttons share that
// parent, so checking one clears the other.
ChartOptionsDialog::ChartOptionsDialog(QWidget* parent)
    : QDialog(parent),
      page_(new QLabel(this)),
      portrait_(new QRadioButton(this)),
      landscape_(new QRadioButton(this)),
      sideCaption_(new QLabel(this)),
      side_(new QSpinBox(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setObjectName(QStringLiteral("ChartOptionsDialog"));
  setMinimumWidth(kMinimumWidthPx);
  side_->setRange(kChartSmallestSidePx, kChartLargestSidePx);
  sideCaption_->setBuddy(side_);
  auto* layout = new QVBoxLayout(this);
  for (QWidget* widget : std::initializer_list<QWidget*>{page_, portrait_, landscape_, sideCaption_,
                                                         side_, buttons_}) {
    layout->addWidget(widget);
  }
  // The dialog is accepted, and so hidden, before Chosen is emitted: what a receiver opens over
  // the window does not meet it still there.
  connect(buttons_, &QDialogButtonBox::accepted, this, [this] {
    accept();
    emit Chosen(landscape_->isChecked(), side_->value());
  });
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Sets every text and choice anew, so the dialog can be opened again for another kind or language.
void ChartOptionsDialog::Open(ChartKind kind, const ChartChoices& choices,
                              QPageSize::PageSizeId paper, Language language) {
  const bool pdf = kind == ChartKind::kPdf;
  setWindowTitle(pdf ? Caption(language, "The chart's page", "Strona mapki")
                     : Caption(language, "The chart's picture", "Obraz mapki"));
  page_->setText(Caption(language, "Page: %1", "Strona: %1").arg(QPageSize::name(paper)));
  portrait_->setText(Caption(language, "&Portrait", "&Pionowo"));
  landscape_->setText(Caption(language, "&Landscape", "P&oziomo"));
  (choices.landscape ? landscape_ : portrait_)->setChecked(true);
  sideCaption_->setText(
      Caption(language, "&Side in pixels (%1 to %2):", "&Bok w pikselach (od %1 do %2):")
          .arg(kChartSmallestSidePx)
          .arg(kChartLargestSidePx));
  // The spin box holds a side outside its range to the nearest bound.
  side_->setValue(choices.sidePx);
  // Hidden controls keep their values, so Chosen carries both answers and the receiver uses the
  // one for its kind.
  for (QWidget* widget : std::initializer_list<QWidget*>{page_, portrait_, landscape_}) {
    widget->setVisible(pdf);
  }
  sideCaption_->setVisible(!pdf);
  side_->setVisible(!pdf);
  buttons_->button(QDialogButtonBox::Ok)->setText(Caption(language, "OK", "OK"));
  buttons_->button(QDialogButtonBox::Cancel)->setText(Caption(language, "Cancel", "Anuluj"));
  // Fits the size to the controls now shown, hence after the visibility is set.
  adjustSize();
  open();
}

}  // namespace kestrune
