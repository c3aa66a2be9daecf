#include "ui/core/TApplication.h"

#include <QApplication>

#ifdef TOMARY_TEST_HOOKS
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "library/TLibrary.h"
#include "ui/core/TMain.h"

#include <QTimer>

#include <cstdio>

namespace {
// Builds with the tests only: TOMARY_TEST_RETITLE=TEXT gives the first book
// that title once the main window runs, as the user editing it would, and
// says so on the error output, so that a test can end the session of a real
// process holding unsaved changes.
void retitleForTests()
{
    const QString title = qEnvironmentVariable("TOMARY_TEST_RETITLE");
    if (title.isEmpty())
        return;
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, title] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *main = qobject_cast<TMain *>(widget);
            if (!main || !main->isVisible())
                continue;
            poll->stop();
            TBookCollection &books = main->library().books();
            if (books.count() > 0) {
                books.at(0)->SetTitle(title);
                books.setModified(true);
                std::fputs("CHANGED\n", stderr);
                std::fflush(stderr);
            }
            return;
        }
    });
    poll->start(100);
}
} // namespace
#endif

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
#ifdef TOMARY_TEST_HOOKS
    retitleForTests();
#endif
    return TApplication::run(app);
}
