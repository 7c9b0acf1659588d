/*
 * Measures the width a control needs for a caption: the text's advance in the control's font, plus
 * the style's indicator and label gap for a radio button, or both side margins for a push button.
 */
#include "qtkittest/caption_fit.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

namespace qtkittest {

int CaptionWidth(const QWidget* control, const QString& caption) {
  const int text = QFontMetrics(control->font()).horizontalAdvance(caption);
  const QStyle* style = control->style();
  if (qobject_cast<const QRadioButton*>(control) != nullptr) {
    return text + style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, control) +
           style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, control);
  }
  if (qobject_cast<const QPushButton*>(control) != nullptr) {
    return text + 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, control);
  }
  return text;
}

}  // namespace qtkittest
