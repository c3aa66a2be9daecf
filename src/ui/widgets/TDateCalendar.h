#pragma once

#include <functional>

class QLineEdit;
class QToolButton;

// The calendar of a date field: the button drops a calendar opened on the
// field's date (today when it holds none); a day picked is written into the
// field, then `changed` runs.
void attachDateCalendar(QToolButton *button, QLineEdit *field, std::function<void()> changed);
