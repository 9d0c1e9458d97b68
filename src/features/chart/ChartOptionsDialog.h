#pragma once

#include <QDialog>
#include <QPageSize>

#include "catalog/Language.h"
#include "chart/ChartSettings.h"

class QDialogButtonBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace kestrune {

// What a chart's file is made on, asked once its file is chosen: for a PDF the page's orientation
// (the page's size, the locale's paper, named beside it), for a PNG its side in pixels, from
// kChartSmallestSidePx to kChartLargestSidePx. OK tells the choices; Cancel and Escape close it
// without any.
class ChartOptionsDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ChartOptionsDialog(QWidget* parent);

  // Opens over its parent window, which takes no input until it closes, with the kind's question
  // alone and the choices given.
  void Open(ChartKind kind, const ChartChoices& choices, QPageSize::PageSizeId paper,
            Language language);

  QRadioButton* Portrait() const { return portrait_; }
  QRadioButton* Landscape() const { return landscape_; }
  QSpinBox* Side() const { return side_; }
  QDialogButtonBox* Buttons() const { return buttons_; }

 signals:
  // The page in landscape or not, and the picture's side.
  void Chosen(bool landscape, int sidePx);

 private:
  QLabel* page_;
  QRadioButton* portrait_;
  QRadioButton* landscape_;
  QLabel* sideCaption_;
  QSpinBox* side_;
  QDialogButtonBox* buttons_;
};

}  // namespace kestrune
