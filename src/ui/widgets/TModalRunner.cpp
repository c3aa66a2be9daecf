#include "TModalRunner.h"

#include <QApplication>
#include <QDialog>

namespace {
TModalRunner::Driver &driver()
{
    static TModalRunner::Driver instance;
    return instance;
}
} // namespace

int TModalRunner::exec(QDialog &dialog)
{
    if (!driver())
        return dialog.exec();
    dialog.show();
    QApplication::processEvents();
    // The driver may close the dialog itself (Open, OK); it still answers.
    const int result = driver()(dialog);
    dialog.hide();
    return result;
}

void TModalRunner::setDriver(Driver newDriver)
{
    driver() = std::move(newDriver);
}
