#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace kestrune {

// A control that shows a picture at its top-left corner, repainting only the area asked for,
// and reports clicks (see ClickEvents).
class PictureControl : public QWidget {
  Q_OBJECT

 public:
  explicit PictureControl(QWidget* parent);

  // The control keeps its own copy of the picture (Qt shares the pixels until either side
  // changes them). An opaque picture lets the toolkit skip painting what lies beneath.
  void SetPicture(const QImage& picture);
  // A picture still being decoded, of which only the pixels `decodedArea` can be read yet;
  // `finish` returns when the others can. A paint beyond that area, and Picture(), call it first.
  void SetPartlyDecodedPicture(const QImage& picture, const QRect& decodedArea,
                               std::function<void()> finish);
  const QImage& Picture() const;

 signals:
  void Click();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Finish() const;

  QImage picture_;
  QRect decodedArea_;
  mutable std::function<void()> finish_;  // until the picture is whole
};

}  // namespace kestrune
