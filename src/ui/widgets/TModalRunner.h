#pragma once

#include <functional>

class QDialog;

// Runs modal dialogs. Tests replace exec() by a driver that works the dialog
// (clicks, keys) and returns the result, so no event loop waits for a person.
namespace TModalRunner {

using Driver = std::function<int(QDialog &dialog)>;

// dialog.exec(), or the driver when one is set: the dialog is shown first,
// the driver's answer is the result.
int exec(QDialog &dialog);
// nullptr / empty restores exec().
void setDriver(Driver driver);

} // namespace TModalRunner
