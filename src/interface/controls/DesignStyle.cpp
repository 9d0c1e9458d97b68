/*
 * Overrides Fusion in two places, the indicator metrics and the group-box frame, and passes
 * everything else to the base style. The frame picture is read at the first frame drawn and kept
 * for later ones.
 */
#include "controls/DesignStyle.h"

#include <qdrawutil.h>

#include <QGroupBox>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

#include "resources/EmbeddedResources.h"

namespace kestrune {

namespace {

constexpr int kIndicatorSizePx = 13;
constexpr int kIndicatorToCaptionPx = 4;

// Fusion's group-box frame: its picture, the picture's corners kept whole, and the gap above the
// frame (below the caption's line, when there is a caption).
const QString kGroupBoxFramePicture =
    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
// The picture is stretched only between these corners, so they stay sharp at any box size.
constexpr QMargins kGroupBoxFrameCornersPx(6, 6, 6, 6);
constexpr int kGroupBoxFrameGapPx = 3;

}  // namespace

DesignStyle::DesignStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

int DesignStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const {
  switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight:
      return kIndicatorSizePx;
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing:
      return kIndicatorToCaptionPx;
    default:
      return QProxyStyle::pixelMetric(metric, option, widget);
  }
}

void DesignStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const {
  // A failed read leaves the pixmap null: the base style then draws this frame, and the next one
  // tries the read again.
  if (element == PE_FrameGroupBox && groupBoxFrame_.isNull()) {
    groupBoxFrame_ = QPixmap::fromImage(ResourcePng(kGroupBoxFramePicture));
  }
  if (element != PE_FrameGroupBox || groupBoxFrame_.isNull()) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  const auto* groupBox = qobject_cast<const QGroupBox*>(widget);
  // Without a group box to ask, room for a caption is assumed.
  const bool captionLine =
      groupBox == nullptr || groupBox->isCheckable() || !groupBox->title().isEmpty();
  // The base style is asked for its own indicator height, not the 13 pixels set above. If that
  // were 14 and the font 17 pixels high, the frame would start 3 + 17 = 20 pixels down; with no
  // caption line, 3.
  const int gapPx = kGroupBoxFrameGapPx +
                    (captionLine ? std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                                            option->fontMetrics.height())
                                 : 0);
  qDrawBorderPixmap(painter, option->rect.adjusted(0, gapPx, 0, 0), kGroupBoxFrameCornersPx,
                    groupBoxFrame_);
}

}  // namespace kestrune
