#include "ui/core/TApplication.h"

#include <QApplication>

#ifdef TOMARY_TEST_HOOKS
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "library/TLibrary.h"
#include "grid/TGrid.h"
#include "ui/core/TMain.h"
#include "ui/widgets/TMainActions.h"
#include "ui/core/TMainCommands.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <memory>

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

void report(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stderr);
    std::fflush(stderr);
}

// Builds with the tests only: TOMARY_TEST_REPORT=1 or TOMARY_TEST_DIALOG
// have the error output tell "OPENED <path>" whenever the open database
// changes, "WAITING" once a handed-over database waits, "ASKED <text>" once
// for each question and "DIALOG" once a dialog shows. TOMARY_TEST_DIALOG=COMMAND
// also selects the first book once the main window runs and triggers that
// command (a dialog opens), so that a test can hand a database over to a
// real process while the dialog is open; questions are then refused until
// the file named by TOMARY_TEST_DIALOG_GO exists. Then the dialog's title
// field (if any) takes TOMARY_TEST_DIALOG_TITLE, its OK button is clicked
// ("CLOSED"), and the questions asked after that are answered Yes.
void reportAndDriveForTests()
{
    const QString command = qEnvironmentVariable("TOMARY_TEST_DIALOG");
    if (command.isEmpty() && qEnvironmentVariableIsEmpty("TOMARY_TEST_REPORT"))
        return;
    struct State
    {
        bool started = false;
        bool shown = false;
        bool waiting = false;
        bool closed = false;
        QString database;
        QPointer<QMessageBox> asked;
    };
    auto state = std::make_shared<State>();
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [state, command] {
        TMain *main = nullptr;
        QDialog *dialog = nullptr;
        QMessageBox *question = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (!widget->isVisible())
                continue;
            if (auto *box = qobject_cast<QMessageBox *>(widget))
                question = box;
            else if (auto *form = qobject_cast<QDialog *>(widget))
                dialog = form;
            else if (auto *window = qobject_cast<TMain *>(widget))
                main = window;
        }
        if (!main)
            return;
        const QString database = main->library().configuration().NomBaseLivres;
        if (!state->started) {
            state->started = true;
            state->database = database;
            if (command.isEmpty())
                return;
            TGrid &books = main->grid(TGridKind::Books);
            books.SelectionModel().SetCurrentRow(1);
            books.SelectionModel().SetSelection({1});
            main->currentRecordChanged(TGridKind::Books);
            main->commands().readSelection(TGridKind::Books);
            main->commands().refreshCommands();
            // From the event loop: the dialog's own loop does not run inside this poll.
            QTimer::singleShot(0, main, [main, command] { main->actions().action(command)->trigger(); });
            return;
        }
        if (database != state->database) {
            state->database = database;
            report(QStringLiteral("OPENED ") + database);
        }
        if (!state->waiting && !main->waitingDatabaseFiles().isEmpty()) {
            state->waiting = true;
            report(QStringLiteral("WAITING"));
        }
        if (question) {
            if (state->asked != question) {
                state->asked = question;
                report(QStringLiteral("ASKED ") + question->text());
            }
            if (command.isEmpty())
                return;
            if (state->closed && question->button(QMessageBox::Yes))
                question->button(QMessageBox::Yes)->click();
            else
                question->reject();
            return;
        }
        if (!dialog)
            return;
        if (!state->shown) {
            state->shown = true;
            report(QStringLiteral("DIALOG"));
        }
        if (!command.isEmpty() && !state->closed && QFile::exists(qEnvironmentVariable("TOMARY_TEST_DIALOG_GO"))) {
            state->closed = true;
            if (auto *title = dialog->findChild<QLineEdit *>(QStringLiteral("edtTitle")))
                title->setText(qEnvironmentVariable("TOMARY_TEST_DIALOG_TITLE"));
            report(QStringLiteral("CLOSED"));
            if (auto *ok = dialog->findChild<QAbstractButton *>(QStringLiteral("btnOk")))
                ok->click();
            else if (auto *buttons = dialog->findChild<QDialogButtonBox *>())
                buttons->button(QDialogButtonBox::Ok)->click();
        }
    });
    poll->start(100);
}

// Builds with the tests only: TOMARY_TEST_ACCEPT_MESSAGES=1 has every message
// box told on the error output ("MESSAGE <text>", once each) and closed with
// its default button, so that a test can run a mode without a main window
// (the upgrade) as a process to its end.
void acceptMessagesForTests()
{
    if (qEnvironmentVariableIsEmpty("TOMARY_TEST_ACCEPT_MESSAGES"))
        return;
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible() || box->property("tomaryTestTold").toBool())
                continue;
            box->setProperty("tomaryTestTold", true);
            report(QStringLiteral("MESSAGE ") + box->text().replace(QLatin1Char('\n'), QLatin1Char('|')));
            if (QAbstractButton *button = box->defaultButton())
                button->click();
            else
                box->accept();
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
    reportAndDriveForTests();
    acceptMessagesForTests();
#endif
    return TApplication::run(app);
}
