// The information dialog as designed: every control at its place, with its content.

#include <QPlainTextEdit>

#include "controls/DesignPlacement.h"
#include "controls/FatalError.h"
#include "controls/HomePage.h"
#include "controls/PictureControl.h"
#include "dialog/HelpText.h"
#include "dialog/TForm2.h"
#include "resources/EmbeddedResources.h"

namespace kestrune {

namespace {

const QColor kAddressBlue(0, 0, 255);

// Builds a read-only text box from the lines, joined by line breaks with none after the last; an
// empty span gives an empty box. The lines are decoded as UTF-8, which the Polish text needs.
QPlainTextEdit* PlaceMemo(QWidget* parent, const char* name, const QRect& geometry,
                          std::span<const char* const> lines) {
  auto* memo = Place(new QPlainTextEdit(parent), name, geometry);
  QStringList text;
  for (const char* line : lines) {
    text.append(QString::fromUtf8(line));
  }
  memo->setPlainText(text.join(QLatin1Char('\n')));
  memo->setReadOnly(true);
  return memo;
}

PictureControl* PlaceFlag(QWidget* parent, const char* name, QPoint at, const char* resource) {
  auto* flag = Place(new PictureControl(parent), name, QRect(at, QSize(30, 15)));
  // Placed before this step because the picture is requested for the control's own size, 30 by 15
  // pixels.
  flag->SetPicture(EmbeddedPictureOrEnd(resource, flag->size()));
  flag->setCursor(Qt::PointingHandCursor);
  return flag;
}

}  // namespace

void TForm2::CreateControls() {
  PaintWindowGray(this);
  // The dialog's children sit at fixed pixels within this area: Memo1 and Button1 both end at x =
  // 409 (8 + 401 and 334 + 75), which leaves 8 pixels at the right. A new size means new
  // rectangles below.
  setFixedSize(417, 264);

  controls_.Label1 =
      PlaceLabel(this, "Label1", QStringLiteral("Features:"), QRect(12, 56, 141, 13));
  controls_.Image1 = Place(new PictureControl(this), "Image1", QRect(8, 8, 179, 39));
  controls_.Image1->SetPicture(EmbeddedPictureOrEnd(kLogoResource, controls_.Image1->size()));
  controls_.Image1->setCursor(Qt::PointingHandCursor);
  controls_.Label2 = PlaceLabel(this, "Label2", QStringLiteral("Quillan"), QRect(72, 208, 82, 13));
  controls_.Label3 =
      PlaceLabel(this, "Label3", QStringLiteral("Producent:"), QRect(8, 208, 52, 13));
  controls_.Label4 =
      PlaceLabel(this, "Label4", QStringLiteral("Brelvane"), QRect(72, 224, 108, 13));
  controls_.Label5 = PlaceLabel(this, "Label5", HomePageCaption(), QRect(72, 240, 69, 13));
  // Changes a copy of the label's palette, so that only the text colour differs from the other
  // labels.
  QPalette blue = controls_.Label5->palette();
  blue.setColor(QPalette::WindowText, kAddressBlue);
  controls_.Label5->setPalette(blue);
  controls_.Label5->setCursor(Qt::PointingHandCursor);
  controls_.Label6 =
      PlaceLabel(this, "Label6", QStringLiteral("Version "), QRect(208, 208, 49, 13));
  controls_.Label7 =
      PlaceLabel(this, "Label7", QStringLiteral("Freeware"), QRect(208, 224, 113, 13));
  // The dashes are a placeholder that FormCreate overwrites with the program version.
  controls_.Label8 = PlaceLabel(this, "Label8", QStringLiteral("-----"), QRect(264, 208, 49, 13));
  controls_.Label11 =
      PlaceLabel(this, "Label11", QStringLiteral("2012.08.22"), QRect(208, 240, 54, 13));
  controls_.Button1 = PlaceButton(this, "Button1", QStringLiteral("OK"), QRect(334, 216, 75, 41));
  // Qt gives a default button its Enter key only inside a QDialog; in this plain QWidget
  // keyPressEvent does that work.
  controls_.Button1->setDefault(true);
  // Starts in English; ApplyLanguage later replaces the text with that of Memo2 or Memo3.
  controls_.Memo1 =
      PlaceMemo(this, "Memo1", QRect(8, 72, 401, 129), HelpTextLines(Language::English));
  controls_.Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  controls_.GroupBox1 = PlaceGroupBox(this, "GroupBox1", QStringLiteral(" Language / Język "),
                                      QRect(248, 8, 161, 57));
  // Positions inside GroupBox1 count from its own corner: x = 40, y = 24 here is 288, 32 in the
  // dialog. Each flag is 30 wide and ends 2 pixels before its label (8 + 30 = 38, 85 + 30 = 115).
  controls_.Label9 =
      PlaceLabel(controls_.GroupBox1, "Label9", QStringLiteral("Polski"), QRect(40, 24, 28, 13));
  controls_.Label10 =
      PlaceLabel(controls_.GroupBox1, "Label10", QStringLiteral("English"), QRect(117, 24, 34, 13));
  controls_.Image2 = PlaceFlag(controls_.GroupBox1, "Image2", QPoint(8, 24), kPolishFlagResource);
  controls_.Image3 = PlaceFlag(controls_.GroupBox1, "Image3", QPoint(85, 24), kBritishFlagResource);
  // Memo2 and Memo3 are hidden below but must keep their text, since ApplyLanguage copies it from
  // them.
  controls_.Memo2 =
      PlaceMemo(this, "Memo2", QRect(192, 8, 49, 25), HelpTextLines(Language::English));
  controls_.Memo3 =
      PlaceMemo(this, "Memo3", QRect(192, 40, 49, 25), HelpTextLines(Language::Polish));
  controls_.Memo2->hide();
  controls_.Memo3->hide();
  // Runs after the last label is placed; findChildren searches recursively, so the labels inside
  // GroupBox1 are widened too.
  for (QLabel* label : findChildren<QLabel*>()) {
    WidenToFitText(label);
  }

  // Names for assistive technology where a control shows no text of its own.
  setAccessibleName(QStringLiteral("About Kestrune"));
  controls_.Image1->setAccessibleName(QStringLiteral("Brelvane: the maker's home page"));
  controls_.Image2->setAccessibleName(QStringLiteral("Polski"));
  controls_.Image3->setAccessibleName(QStringLiteral("English"));
  controls_.Memo1->setAccessibleName(QStringLiteral("Help"));

  // Each call links only one pair, so the second starts where the first ended: OK, help text,
  // language box.
  setTabOrder(controls_.Button1, controls_.Memo1);
  setTabOrder(controls_.Memo1, controls_.GroupBox1);
  controls_.Button1->setFocus();
}

}  // namespace kestrune
