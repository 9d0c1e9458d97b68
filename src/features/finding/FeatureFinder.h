#pragma once

#include <QFrame>
#include <QString>
#include <vector>

#include "catalog/FeatureSearch.h"
#include "catalog/Language.h"

class QLineEdit;
class QListWidget;

namespace kestrune {

// The search field that finds a named feature: a small box over the top-left corner of the map
// panel with a text field and, under it, up to 12 features whose names hold the text, listed as
// the user types (case and diacritics ignored). Enter or a click chooses a feature; Up and Down
// move through the list; Escape closes the box, and so does a press of a mouse button anywhere
// outside it, as with a pop-up, so that the keys go back to the window (the press itself still
// does what it does there). A text that matches nothing says so in the list.
class FeatureFinder : public QFrame {
  Q_OBJECT

 public:
  static constexpr int kMaxTextLength = 100;
  static constexpr int kMaxMatches = 12;

  // Searches the index, which must outlive the finder.
  FeatureFinder(QWidget* panel, const FeatureSearchIndex& index);

  // Shows the box with an empty field that has the focus, in the interface language.
  void Open(Language language);
  // Hides the box and empties the field; the focus moves on to the window.
  void Close();

  QLineEdit* Field() const { return field_; }
  QListWidget* List() const { return list_; }

 signals:
  // The user chose a feature, listed under this name.
  void Chosen(const IndexedFeature& feature, const QString& name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowMatches(const QString& text);
  void ChooseRow(int row);
  void FitToList();

  const FeatureSearchIndex& index_;
  Language language_ = Language::English;
  QLineEdit* field_;
  QListWidget* list_;
  QObject* outsidePresses_;  // watches the application's presses while the box is open
  std::vector<FeatureMatch> matches_;
};

}  // namespace kestrune
