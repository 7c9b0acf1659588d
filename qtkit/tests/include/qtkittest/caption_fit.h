#pragma once
// The width a drawn control's caption needs in the control's own font: the
// text, with a radio button's indicator and gap or a push button's margins.

#include <QString>

class QWidget;

namespace qtkittest {

int CaptionWidth(const QWidget* control, const QString& caption);

}  // namespace qtkittest
