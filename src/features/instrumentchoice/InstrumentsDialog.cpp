/*
 * Lets the user edit a set of instruments as text and gives out a new set only once the whole of
 * it passes. Open fills the fields from a set, and the tables' Edited signal makes ListNames
 * refill the lists of what is in use. OK runs Accept, which asks ReadSet for the set: texts are
 * first turned into numbers, then CheckInstrumentSet judges the result. The first problem found is
 * shown by ShowProblem and leaves the dialog open; otherwise the dialog closes and emits Chosen.
 */
#include "instrumentchoice/InstrumentsDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <variant>

#include "catalog/LanguageText.h"
#include "controls/Captions.h"
#include "controls/NumberFieldText.h"
#include "geometry/DecimalText.h"
#include "instrumentchoice/InstrumentTable.h"
#include "opticstext/InstrumentText.h"

namespace kestrune {

namespace {

QString Text(double value) {
  return QString::fromStdString(ShortestDecimal(value));
}

QString Utf8(const std::string& text) {
  return QString::fromStdString(text);
}

// The fields of a list's two numbers.
struct ListShape {
  // The table's column 1 holds the field named first and column 2 the one named second; error
  // texts and the choice of the cell to focus both rely on this.
  InstrumentList list;
  InstrumentField first;
  InstrumentField second;
};

// Wide enough for names such as "APS-C camera 23.5 × 15.6 mm" on one line beside the numbers.
constexpr int kMinimumWidthPx = 640;

constexpr ListShape kTelescopeShape{InstrumentList::kTelescopes,
                                    InstrumentField::kTelescopeFocalLength,
                                    InstrumentField::kAperture};
constexpr ListShape kEyepieceShape{InstrumentList::kEyepieces,
                                   InstrumentField::kEyepieceFocalLength,
                                   InstrumentField::kApparentField};
constexpr ListShape kCameraShape{InstrumentList::kCameras, InstrumentField::kSensorWidth,
                                 InstrumentField::kSensorHeight};

// The function picks an item's two numbers in column order. ReadRows puts them back in the same
// order, so the two must change together, or focal length and aperture, for example, would trade
// places.
template <typename Item>
std::vector<InstrumentRowText> RowTexts(const std::vector<Item>& items,
                                        std::pair<double, double> (*numbers)(const Item&)) {
  std::vector<InstrumentRowText> rows;
  for (const Item& item : items) {
    const auto [first, second] = numbers(item);
    rows.push_back({Utf8(item.name), {Text(first), Text(second)}});
  }
  return rows;
}

// Where a text is not a number: the row and column of the table, and why.
struct CellProblem {
  int row;
  int column;
  QString text;
};

// The rows of a table as items of the list, or the first cell that is not a number.
template <typename Item>
std::variant<std::vector<Item>, CellProblem> ReadRows(const InstrumentTable& table,
                                                      const ListShape& shape, Language language) {
  // Reading goes row by row, the first number before the second, and stops at the first text that
  // is not a number. Ranges and empty names are not looked at here; they are left to
  // CheckInstrumentSet.
  std::vector<Item> items;
  const std::vector<InstrumentRowText> rows = table.Rows();
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    const InstrumentRowText& text = rows[static_cast<std::size_t>(row)];
    double numbers[2];
    for (int i = 0; i < 2; ++i) {
      const auto number = ReadFieldNumber(text.numbers[static_cast<std::size_t>(i)]);
      if (const auto* problem = std::get_if<NumberTextProblem>(&number)) {
        // The column is i + 1 because column 0 holds the name: a bad second number in the third
        // row gives row 2, column 2.
        return CellProblem{
            row, i + 1,
            Utf8(InstrumentRowName(shape.list, row, language) + ": " +
                 InstrumentFieldName(i == 0 ? shape.first : shape.second, language) + " ") +
                NumberProblemText(*problem, language)};
      }
      numbers[i] = std::get<double>(number);
    }
    // The item is filled by position, so its type must begin with the name and then the two
    // numbers in column order. Trimming makes a name of spaces alone an empty one before the set
    // is checked.
    items.push_back({text.name.trimmed().toStdString(), numbers[0], numbers[1]});
  }
  return items;
}

// Refills a list of what is in use while carrying its chosen index over, as clearing the list
// would lose it.
void SetNames(QComboBox& list, const std::vector<InstrumentRowText>& rows) {
  const int chosen = list.currentIndex();
  const QSignalBlocker quiet(&list);
  list.clear();
  for (const InstrumentRowText& row : rows) {
    list.addItem(row.name);
  }
  // The index is held within the new list: with index 2 chosen and two rows left it becomes 1. A
  // list that was empty goes from -1 to 0 when it gets its first row, and an empty list yields
  // min(0, -1) = -1, which means no choice.
  list.setCurrentIndex(std::min(std::max(chosen, 0), list.count() - 1));
}

}  // namespace

InstrumentsDialog::InstrumentsDialog(QWidget* parent)
    : QDialog(parent),
      telescopesBox_(new QGroupBox(this)),
      eyepiecesBox_(new QGroupBox(this)),
      camerasBox_(new QGroupBox(this)),
      telescopes_(new InstrumentTable(telescopesBox_)),
      eyepieces_(new InstrumentTable(eyepiecesBox_)),
      cameras_(new InstrumentTable(camerasBox_)),
      factorCaption_(new QLabel(this)),
      factor_(new QLineEdit(this)),
      cameraAngleCaption_(new QLabel(this)),
      cameraAngle_(new QLineEdit(this)),
      telescopeInUseCaption_(new QLabel(this)),
      telescopeInUse_(new QComboBox(this)),
      eyepieceAtFocus_(new QRadioButton(this)),
      cameraAtFocus_(new QRadioButton(this)),
      eyepieceInUse_(new QComboBox(this)),
      cameraInUse_(new QComboBox(this)),
      problem_(new QLabel(this)),
      buttons_(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this)) {
  setObjectName(QStringLiteral("InstrumentsDialog"));
  setMinimumWidth(kMinimumWidthPx);
  auto* layout = new QVBoxLayout(this);
  for (auto [box, table] :
       {std::pair{telescopesBox_, telescopes_}, std::pair{eyepiecesBox_, eyepieces_},
        std::pair{camerasBox_, cameras_}}) {
    (new QVBoxLayout(box))->addWidget(table);
    layout->addWidget(box);
    // SetRows emits Edited as well, so this one connection fills the lists both on opening and
    // while the user edits.
    connect(table, &InstrumentTable::Edited, this, &InstrumentsDialog::ListNames);
  }
  // The group makes the two radio buttons exclude each other, so the receiver is either the
  // eyepiece or the camera.
  auto* focus = new QButtonGroup(this);
  focus->addButton(eyepieceAtFocus_);
  focus->addButton(cameraAtFocus_);
  auto* form = new QFormLayout;
  form->addRow(factorCaption_, factor_);
  form->addRow(cameraAngleCaption_, cameraAngle_);
  form->addRow(telescopeInUseCaption_, telescopeInUse_);
  form->addRow(eyepieceAtFocus_, eyepieceInUse_);
  form->addRow(cameraAtFocus_, cameraInUse_);
  // A buddy takes the focus when the mnemonic in its caption is pressed; without it the ampersands
  // set in ApplyLanguage would lead nowhere for these three labels.
  factorCaption_->setBuddy(factor_);
  cameraAngleCaption_->setBuddy(cameraAngle_);
  telescopeInUseCaption_->setBuddy(telescopeInUse_);
  layout->addLayout(form);
  problem_->setObjectName(QStringLiteral("InstrumentsProblem"));
  problem_->setWordWrap(true);
  layout->addWidget(problem_);
  layout->addWidget(buttons_);
  // Choosing an eyepiece or a camera puts it at the focus.
  connect(eyepieceInUse_, &QComboBox::activated, eyepieceAtFocus_, &QRadioButton::click);
  // The signal activated comes only from the user's choice, not from setCurrentIndex, so filling
  // the lists in Open or SetNames leaves the radio buttons alone.
  connect(cameraInUse_, &QComboBox::activated, cameraAtFocus_, &QRadioButton::click);
  // OK goes to Accept and not to QDialog::accept, which would close the dialog before the values
  // are checked.
  connect(buttons_, &QDialogButtonBox::accepted, this, &InstrumentsDialog::Accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

// Runs at each opening, since the dialog is reused and the language may have changed in between.
void InstrumentsDialog::ApplyLanguage() {
  const Language l = language_;
  setWindowTitle(Caption(l, "Instruments", "Przyrządy"));
  telescopesBox_->setTitle(Caption(l, "Telescopes", "Teleskopy"));
  eyepiecesBox_->setTitle(Caption(l, "Eyepieces", "Okulary"));
  camerasBox_->setTitle(Caption(l, "Cameras", "Kamery"));
  const QString name = Caption(l, "Name", "Nazwa");
  const QString focal = Caption(l, "Focal length (mm)", "Ogniskowa (mm)");
  const QString remove = Caption(l, "Remove", "Usuń");
  telescopes_->SetCaptions(name, focal, Caption(l, "Aperture (mm)", "Apertura (mm)"),
                           Caption(l, "Add a &telescope", "Dodaj &teleskop"), remove);
  eyepieces_->SetCaptions(name, focal, Caption(l, "Apparent field (°)", "Pole pozorne (°)"),
                          Caption(l, "Add an &eyepiece", "Dodaj &okular"), remove);
  cameras_->SetCaptions(name, Caption(l, "Sensor width (mm)", "Szerokość matrycy (mm)"),
                        Caption(l, "Sensor height (mm)", "Wysokość matrycy (mm)"),
                        Caption(l, "Add a &camera", "Dodaj &kamerę"), remove);
  factorCaption_->setText(Caption(l, "&Barlow or reducer factor (1 for none):",
                                  "Krotność soczewki &Barlowa lub reduktora (1 bez niej):"));
  cameraAngleCaption_->setText(Caption(
      l, "Camera &angle (° from north through east):", "Kąt k&amery (° od północy przez wschód):"));
  telescopeInUseCaption_->setText(Caption(l, "Telescope in &use:", "Teleskop w &użyciu:"));
  eyepieceAtFocus_->setText(Caption(l, "E&yepiece:", "O&kular:"));
  cameraAtFocus_->setText(Caption(l, "Ca&mera:", "Ka&mera:"));
  buttons_->button(QDialogButtonBox::Ok)->setText(Caption(l, "OK", "OK"));
  buttons_->button(QDialogButtonBox::Cancel)->setText(Caption(l, "Cancel", "Anuluj"));
}

// Overwrites whatever an earlier opening left in the fields, including values that were cancelled.
// The call returns at once, without waiting for the user; the outcome comes later through Chosen,
// or not at all after Cancel.
void InstrumentsDialog::Open(const InstrumentSet& set, Language language) {
  language_ = language;
  ApplyLanguage();
  // The template argument is written out because Item cannot be deduced from a lambda; once it is
  // named, the lambda converts to the function pointer.
  telescopes_->SetRows(RowTexts<Telescope>(set.telescopes, [](const Telescope& t) {
    return std::pair{t.focalLengthMm, t.apertureMm};
  }));
  eyepieces_->SetRows(RowTexts<Eyepiece>(set.eyepieces, [](const Eyepiece& e) {
    return std::pair{e.focalLengthMm, e.apparentFieldDeg};
  }));
  cameras_->SetRows(RowTexts<Camera>(set.cameras, [](const Camera& c) {
    return std::pair{c.sensorWidthMm, c.sensorHeightMm};
  }));
  factor_->setText(Text(set.factor));
  cameraAngle_->setText(Text(set.cameraAngleDeg));
  // These indices can be set only after all three SetRows calls, because it is their Edited
  // signals that put the names into the lists; an index set on an empty list would not hold.
  telescopeInUse_->setCurrentIndex(set.telescopeInUse);
  eyepieceInUse_->setCurrentIndex(set.eyepieceInUse);
  cameraInUse_->setCurrentIndex(set.cameraInUse);
  (set.receiver == Receiver::kEyepiece ? eyepieceAtFocus_ : cameraAtFocus_)->setChecked(true);
  // Clears the message of an earlier refused attempt, which stays in the reused dialog.
  problem_->clear();
  problem_->hide();
  open();
}

// Any table's change refills all three lists. This does no harm to the unchanged ones, as SetNames
// keeps their index.
void InstrumentsDialog::ListNames() {
  SetNames(*telescopeInUse_, telescopes_->Rows());
  SetNames(*eyepieceInUse_, eyepieces_->Rows());
  SetNames(*cameraInUse_, cameras_->Rows());
}

void InstrumentsDialog::ShowProblem(const QString& text, QWidget& focus) {
  problem_->setText(text);
  problem_->show();
  focus.setFocus();
}

// Works in two passes, so a text that is not a number anywhere is reported before any value out of
// range: letters in a camera's width come ahead of a telescope with an impossible aperture.
// Nothing is stored in the dialog, and a failure leaves the typed texts as they are.
std::optional<InstrumentSet> InstrumentsDialog::ReadSet() {
  InstrumentSet set;
  // Reads one table into the set's vector, whose element type selects the kind of item. On failure
  // it shows the reason, puts the focus on the cell and returns false, leaving the vector empty.
  const auto readTable = [this](InstrumentTable& table, const ListShape& shape, auto& items) {
    using Items = std::remove_reference_t<decltype(items)>;
    auto rows = ReadRows<typename Items::value_type>(table, shape, language_);
    if (const auto* problem = std::get_if<CellProblem>(&rows)) {
      ShowProblem(problem->text, table.Table());
      table.FocusCell(problem->row, problem->column);
      return false;
    }
    items = std::get<Items>(std::move(rows));
    return true;
  };
  // The chain stops at the first table that fails, so a later problem cannot replace the message
  // or move the focus.
  if (!readTable(*telescopes_, kTelescopeShape, set.telescopes) ||
      !readTable(*eyepieces_, kEyepieceShape, set.eyepieces) ||
      !readTable(*cameras_, kCameraShape, set.cameras)) {
    return std::nullopt;
  }
  const std::pair<QLineEdit*, double*> settings[] = {{factor_, &set.factor},
                                                     {cameraAngle_, &set.cameraAngleDeg}};
  const InstrumentField settingFields[] = {InstrumentField::kFactor, InstrumentField::kCameraAngle};
  for (int i = 0; i < 2; ++i) {
    const auto number = ReadFieldNumber(settings[i].first->text());
    if (const auto* problem = std::get_if<NumberTextProblem>(&number)) {
      ShowProblem(Utf8(AtSentenceStart(InstrumentFieldName(settingFields[i], language_))) + " " +
                      NumberProblemText(*problem, language_),
                  *settings[i].first);
      return std::nullopt;
    }
    *settings[i].second = std::get<double>(number);
  }
  // Without telescopes the index is -1 and is passed on as it is, for CheckInstrumentSet to judge.
  // For the eyepiece and the camera below, -1 becomes 0, so an empty list there leaves index 0 in
  // the set.
  set.telescopeInUse = telescopeInUse_->currentIndex();
  set.receiver = cameraAtFocus_->isChecked() ? Receiver::kCamera : Receiver::kEyepiece;
  set.eyepieceInUse = std::max(eyepieceInUse_->currentIndex(), 0);
  set.cameraInUse = std::max(cameraInUse_->currentIndex(), 0);
  if (const std::optional<InstrumentSetError> error = CheckInstrumentSet(set)) {
    // The error's list serves as the index into this array and the one of combo boxes below, so
    // both must keep the order of InstrumentList: telescopes, eyepieces, cameras.
    InstrumentTable* tables[] = {telescopes_, eyepieces_, cameras_};
    const QString text = Utf8(InstrumentSetErrorText(*error, language_));
    // This case comes first because the settings have no table to index. Its error must carry a
    // field, which is read here without a test and tells the factor from the camera's angle.
    if (error->list == InstrumentList::kSettings) {
      ShowProblem(text, error->field->field == InstrumentField::kFactor ? *factor_ : *cameraAngle_);
    } else if (error->problem == InstrumentSetError::Problem::kNothingInUse ||
               error->problem == InstrumentSetError::Problem::kNoTelescope) {
      // Here the fault lies in a choice and not in a row, so the focus goes to the list of what is
      // in use.
      QComboBox* lists[] = {telescopeInUse_, eyepieceInUse_, cameraInUse_};
      ShowProblem(text, *lists[static_cast<int>(error->list)]);
    } else {
      InstrumentTable& table = *tables[static_cast<int>(error->list)];
      ShowProblem(text, table.Table());
      // The three shapes tell which column the field stands in. An aperture out of range in the
      // second telescope focuses row 1, column 2; its focal length would focus column 1, and an
      // error without a field goes to the name in column 0.
      const bool second = error->field && (error->field->field == kTelescopeShape.second ||
                                           error->field->field == kEyepieceShape.second ||
                                           error->field->field == kCameraShape.second);
      table.FocusCell(error->row, !error->field ? 0 : (second ? 2 : 1));
    }
    return std::nullopt;
  }
  return set;
}

void InstrumentsDialog::Accept() {
  if (const std::optional<InstrumentSet> set = ReadSet()) {
    // The dialog is closed before the set is told, so whoever receives Chosen finds it already
    // hidden. The set is a local copy and does not depend on the fields any more.
    accept();
    emit Chosen(*set);
  }
}

}  // namespace kestrune
