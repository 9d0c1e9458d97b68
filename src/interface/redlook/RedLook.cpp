#include "redlook/RedLook.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "redlook/NightPalette.h"
#include "redlook/RedPixels.h"

namespace kestrune {

namespace {

// Works on the pixels of the window system's buffer (or of the picture a widget is rendered
// into) that the widget's paint event may change now: the painter the toolkit gives the widget
// paints on that picture, clipped to them. Does nothing where the widget paints on anything else.
template <typename Work>
void OnPaintedPixels(QWidget& widget, Work work) {
  QPainter painter(&widget);
  if (!painter.isActive()) {
    return;
  }
  QPaintEngine* engine = painter.paintEngine();
  QPaintDevice* device = engine->paintDevice();
  const QRegion area = engine->systemClip();
  painter.end();
  if (device != nullptr && device->devType() == QInternal::Image) {
    work(*static_cast<QImage*>(device), area);
  }
}

void RepaintEveryWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) {
      window->update();
    }
  }
}

}  // namespace

RedLook::RedLook(QObject* parent) : QObject(parent), nightPalette_(NightPalette()) {}

RedLook::~RedLook() {
  Hide();
}

void RedLook::Show(int brightnessPercent) {
  if (!Shown()) {
    applicationPalette_ = QApplication::palette();
    QApplication::setPalette(nightPalette_);
    for (QWidget* widget : QApplication::allWidgets()) {
      if (widget->testAttribute(Qt::WA_SetPalette)) {
        TakeOwnPalette(*widget);
      }
    }
    qApp->installEventFilter(this);
  }
  brightnessPercent_ = brightnessPercent;
  RepaintEveryWindow();
}

void RedLook::Hide() {
  if (!Shown()) {
    return;
  }
  qApp->removeEventFilter(this);
  brightnessPercent_.reset();
  for (const auto& [widget, own] : ownPalettes_) {
    if (widget) {
      widget->setPalette(own);
    }
  }
  ownPalettes_.clear();
  QApplication::setPalette(applicationPalette_);
  RepaintEveryWindow();
}

bool RedLook::eventFilter(QObject* watched, QEvent* event) {
  if (!watched->isWidgetType()) {
    return false;
  }
  auto& widget = *static_cast<QWidget*>(watched);
  if (event->type() == QEvent::Paint) {
    if (!painting_.empty() && painting_.back() == &widget) {
      return false;  // the paint event on its way to the widget
    }
    PaintRed(widget, *event);
    return true;
  }
  if (event->type() == QEvent::PaletteChange && widget.testAttribute(Qt::WA_SetPalette)) {
    TakeOwnPalette(widget);
  }
  return false;
}

void RedLook::TakeOwnPalette(QWidget& widget) {
  // A style sheet's colours are the style sheet's to set and take back; they are turned red where
  // painted as any other.
  if (widget.testAttribute(Qt::WA_StyleSheet)) {
    return;
  }
  // Its own palette, set before or just now (not the night palette given here).
  const QPalette own = widget.palette();
  if (own == nightPalette_) {
    return;
  }
  const auto kept = std::find_if(ownPalettes_.begin(), ownPalettes_.end(),
                                 [&widget](const auto& entry) { return entry.first == &widget; });
  if (kept == ownPalettes_.end()) {
    ownPalettes_.emplace_back(&widget, own);
  } else {
    kept->second = own;
  }
  widget.setPalette(nightPalette_);
}

void RedLook::PaintRed(QWidget& widget, QEvent& paint) {
  const int brightness = *brightnessPercent_;
  // A widget that paints over what lies under it: what was turned red there is grey again for it
  // to blend with. One that paints all of its area, or whose background the toolkit fills first,
  // leaves nothing of it.
  const bool paintsOver = !widget.testAttribute(Qt::WA_OpaquePaintEvent) &&
                          !widget.autoFillBackground() && !widget.isWindow();
  if (paintsOver) {
    OnPaintedPixels(widget, [brightness](QImage& image, const QRegion& area) {
      TurnRedBackToGrey(image, area, brightness);
    });
  }
  painting_.push_back(&widget);
  QCoreApplication::sendEvent(&widget, &paint);
  painting_.pop_back();
  OnPaintedPixels(widget, [brightness](QImage& image, const QRegion& area) {
    TurnRed(image, area, brightness);
  });
}

}  // namespace kestrune
