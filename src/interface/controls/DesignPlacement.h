#pragma once

// Building a window from its fixed-pixel design: each control is named after its design name and
// put at its design place.

#include <QColor>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QWidget>

namespace kestrune {

// The gray of both windows' backgrounds.
inline const QColor kWindowGray(128, 128, 128);

template <typename Control>
Control* Place(Control* control, const char* name, const QRect& geometry) {
  control->setObjectName(QLatin1String(name));
  control->setGeometry(geometry);
  return control;
}

inline QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text,
                          const QRect& geometry) {
  return Place(new QLabel(text, parent), name, geometry);
}

inline QPushButton* PlaceButton(QWidget* parent, const char* name, const QString& caption,
                                const QRect& geometry) {
  return Place(new QPushButton(caption, parent), name, geometry);
}

inline QGroupBox* PlaceGroupBox(QWidget* parent, const char* name, const QString& caption,
                                const QRect& geometry) {
  return Place(new QGroupBox(caption, parent), name, geometry);
}

// Widens a fixed-size label, never narrows it, so that its text fits the embedded font, which is
// a little wider than the one the design was drawn with.
inline void WidenToFitText(QLabel* label) {
  const int needed = label->fontMetrics().horizontalAdvance(label->text());
  if (needed > label->width()) {
    label->resize(needed, label->height());
  }
}

// Gives a window the gray background of the design.
inline void PaintWindowGray(QWidget* window) {
  QPalette gray = window->palette();
  gray.setColor(QPalette::Window, kWindowGray);
  window->setPalette(gray);
  window->setAutoFillBackground(true);
}

}  // namespace kestrune
