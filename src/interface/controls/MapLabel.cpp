/*
 * Sets a label's colours, margins and mouse handling in one call.
 */
#include "controls/MapLabel.h"

#include <QLabel>
#include <QMargins>
#include <QPalette>

namespace kestrune {

namespace {

const QMargins kLabelMarginsPx(3, 1, 3, 1);

}  // namespace

void StyleAsMapLabel(QLabel& label) {
  QPalette whiteOnBlack = label.palette();
  // All three groups are set so that the colours stay the same when the window loses focus or the
  // label is disabled.
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    whiteOnBlack.setColor(group, QPalette::Window, Qt::black);
    whiteOnBlack.setColor(group, QPalette::WindowText, Qt::white);
  }
  label.setPalette(whiteOnBlack);
  // Without this a child label leaves its Window colour unpainted.
  label.setAutoFillBackground(true);
  label.setContentsMargins(kLabelMarginsPx);
  label.setAttribute(Qt::WA_TransparentForMouseEvents);
}

}  // namespace kestrune
