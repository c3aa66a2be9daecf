// The options dialog driven as a user would, over a main window on a
// generated data set.
#include "support/TCliRun.h"
#include "support/TMemorySecretStore.h"
#include "support/TScriptedInteraction.h"
#include "core/TProgramFlags.h"
#include "library/TLibrary.h"
#include "ui/core/TMain.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/options/TOptionsForm.h"
#include "ui/options/TOptionsProxyForm.h"
#include "ui/options/TOptionsServiceKeysForm.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

// Qt Test class that drives the options dialog the way a user would, over a main window built on a
// library generated fresh for each test. init generates 30 books into a temporary folder through
// the command line, builds the library with scripted answers and an in-memory secret store, and
// then shows a TMain over it; cleanup clears the dialog driver and resets the window before the
// library. Each test goes through runOptions, which installs a TModalRunner driver that sends the
// options form to one lambda and any other modal dialog to a second, then opens the options on a
// given page. Results are checked afterwards on the configuration, the window, the secret store
// and the saved Tomary.ini.
class TestOptionsForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void opensOnTheGivenPage();
    void loansOffTakesTheBorrowersAndBothTabs();
    void refusedOkStaysOnTheFaultyField();
    void descriptionReachesTheCaption();
    void cancelDropsWhatSubDialogsKept();
    void okWithoutChangeKeepsEverySetting();
    void modesOffHideTheirPagesAndFolder();
    void reservedColourOffWithBookColours();
    // Feeds the keyring column, so the key test runs once with the store available and once
    // without it.
    void serviceKeysGoToTheKeyringOnly_data();
    void serviceKeysGoToTheKeyringOnly();
    void serviceKeysShownFromTheKeyringAndCleared();
    void lookupSourcesOrderedOnTheWebPage();

private:
    // Runs the options of the window with a driver for the dialog.
    void runOptions(int page, const std::function<int(TOptionsForm &)> &drive,
                    const std::function<int(QDialog &)> &subDialogs = {});
    // Presses 5 pixels in from the left edge at half the height; for a widget 20 pixels high, that
    // is the point (5, 10), inside any widget at least that wide.
    static void click(QWidget *w) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, w->height() / 2)); }
    static int clickOk(TOptionsForm &form)
    {
        // If validation refuses OK, the form stays open and its result is not Accepted;
        // refusedOkStaysOnTheFaultyField relies on that.
        form.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        // The driver returns this value, so it becomes the outcome of the options dialog.
        return form.result();
    }

    // Opens "Clés du service" from the "Services Web" page, lets keys work
    // the keys' dialog and confirms the options.
    void typeServiceKeys(const std::function<int(TOptionsServiceKeysForm &)> &keys);
    // Saves the configuration before reading, so the file reflects the current in-memory state; it
    // is empty if the file cannot be opened.
    QByteArray savedIni();

    // Holds the generated data set, the database and Tomary.ini for the current test; init empties
    // it each time.
    QTemporaryDir m_dir;
    // Records the messages the library shows; refusedOkStaysOnTheFaultyField reads them back.
    TScriptedInteraction m_answers;
    // Stands in for the keyring: available decides whether it takes keys, and values holds what it
    // kept.
    TMemorySecretStore m_store;
    std::unique_ptr<TLibrary> m_library;
    // Built on *m_library, so cleanup resets it before the library.
    std::unique_ptr<TMain> m_main;
};

void TestOptionsForm::init()
{
    // Global flags are reset so switches set by an earlier test cannot leak into this one.
    programFlags() = TProgramFlags();
    // The folder is emptied and recreated so the generator starts from nothing.
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path());
    QCOMPARE(runCli({QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("30"),
                     QStringLiteral("--folder"), m_dir.path()})
                 .code,
             0);
    // Set before the library is constructed, so the library opens the database that was just
    // generated.
    programFlags().switches.databasePath = m_dir.path() + QStringLiteral("/Bibliotheque.LIV");
    // A fresh interaction and a fresh store per test, so earlier messages and stored keys are
    // gone.
    m_answers = TScriptedInteraction();
    m_library = std::make_unique<TLibrary>(m_dir.path(), m_answers);
    m_store = TMemorySecretStore();
    // Attached before the window exists and before any options dialog reads the keys.
    m_library->configuration().secrets().setSecretStore(&m_store);
    m_main = std::make_unique<TMain>(*m_library);
    // Shown so that tab visibility means something, and so that cleanup finds it visible.
    m_main->show();
}

void TestOptionsForm::cleanup()
{
    // Cleared here as well, because a failed check can return before runOptions clears it itself.
    TModalRunner::setDriver(nullptr);
    // quitWithoutSaving is used only while the window is still visible.
    if (m_main && m_main->isVisible())
        m_main->quitWithoutSaving();
    m_main.reset();
    m_library.reset();
}

void TestOptionsForm::runOptions(int page, const std::function<int(TOptionsForm &)> &drive,
                                 const std::function<int(QDialog &)> &subDialogs)
{
    // The lambda captures drive and subDialogs by reference; that is valid only because the driver
    // is removed before runOptions returns.
    TModalRunner::setDriver([&](QDialog &dialog) {
        if (auto *form = qobject_cast<TOptionsForm *>(&dialog))
            return drive(*form);
        // With no subDialogs given, every other modal dialog, such as a message or a sub-form, is
        // rejected.
        return subDialogs ? subDialogs(dialog) : int(QDialog::Rejected);
    });
    // The dialog and any sub-dialogs run through the driver inside this call, so the test sees
    // their effects once it returns.
    m_main->showOptions(page);
    TModalRunner::setDriver(nullptr);
}

void TestOptionsForm::opensOnTheGivenPage()
{
    QString shown;
    runOptions(TOptionsModel::Loans, [&](TOptionsForm &form) {
        shown = form.pages()->currentWidget()->objectName();
        // Rejected, so nothing the dialog holds is applied.
        return int(QDialog::Rejected);
    });
    QCOMPARE(shown, QStringLiteral("tsLoans"));
}

void TestOptionsForm::loansOffTakesTheBorrowersAndBothTabs()
{
    // Both tabs must be visible at the start; otherwise the hidden checks below would prove
    // nothing.
    QVERIFY(m_main->tabs()->isTabVisible(2) && m_main->tabs()->isTabVisible(3));
    bool borrowersFollowed = false;
    runOptions(TOptionsModel::General, [&](TOptionsForm &form) {
        auto *loans = qobject_cast<QCheckBox *>(form.control(QStringLiteral("ModePret")));
        auto *borrowers = qobject_cast<QCheckBox *>(form.control(QStringLiteral("ModeEmprunteur")));
        // A real mouse click, so the check box's own signals run and the borrowers box can follow
        // it.
        QTest::mouseClick(loans, Qt::LeftButton, Qt::NoModifier, QPoint(5, loans->height() / 2));
        // Turning loans off must also uncheck and disable the borrowers box.
        borrowersFollowed = !loans->isChecked() && !borrowers->isChecked() && !borrowers->isEnabled();
        return clickOk(form);
    });
    QVERIFY(borrowersFollowed);
    QVERIFY(!m_library->configuration().ModePret);
    QVERIFY(!m_library->configuration().ModeEmprunteur);
    QVERIFY(!m_main->tabs()->isTabVisible(2));
    QVERIFY(!m_main->tabs()->isTabVisible(3));
    // Tab 1 must stay visible, so only the two loan-related tabs go.
    QVERIFY(m_main->tabs()->isTabVisible(1));
}

void TestOptionsForm::refusedOkStaysOnTheFaultyField()
{
    // Kept so the test can prove that a refused OK wrote nothing.
    const QString before = m_library->configuration().RepertImages;
    bool stayed = false;
    QString page;
    QString focused;
    runOptions(TOptionsModel::General, [&](TOptionsForm &form) {
        qobject_cast<QLineEdit *>(form.control(QStringLiteral("RepertImages")))->setText(QStringLiteral("/no/such/folder"));
        clickOk(form);
        // Still visible and not Accepted: the OK click was refused and the dialog stayed open.
        stayed = form.isVisible() && form.result() != QDialog::Accepted;
        // The dialog must have switched to the page holding the faulty field (tsLinks) and given
        // that field focus.
        page = form.pages()->currentWidget()->objectName();
        focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        return int(QDialog::Rejected);
    });
    QVERIFY(stayed);
    QCOMPARE(page, QStringLiteral("tsLinks"));
    QCOMPARE(focused, QStringLiteral("RepertImages"));
    // The refusal message reaches the user through the scripted interaction.
    QVERIFY(!m_answers.messages.isEmpty());
    QVERIFY(m_answers.messages.last().contains(QStringLiteral("Le répertoire est introuvable")));
    QCOMPARE(m_library->configuration().RepertImages, before);
}

void TestOptionsForm::descriptionReachesTheCaption()
{
    // Cleared first, so that the flag checked at the end can only come from the new description.
    m_library->books().setModified(false);
    runOptions(TOptionsModel::Books, [&](TOptionsForm &form) {
        qobject_cast<QLineEdit *>(form.control(QStringLiteral("edtDescription")))->setText(QStringLiteral("Grenier"));
        return clickOk(form);
    });
    // The description is appended to the program name in the caption: "Grenier" gives "Tomary -
    // Grenier".
    QCOMPARE(m_main->windowTitle(), QStringLiteral("Tomary - Grenier"));
    QVERIFY(m_library->books().isModified());
}

void TestOptionsForm::cancelDropsWhatSubDialogsKept()
{
    bool proxyShown = false;
    runOptions(
        TOptionsModel::WebServices,
        [&](TOptionsForm &form) {
            // Opens the proxy sub-dialog, which the second lambda fills in and accepts.
            click(form.control(QStringLiteral("btnProxy")));
            // The draft has it; the configuration does not.
            proxyShown = form.model().text(QStringLiteral("ProxyServer")) == QLatin1String("proxy.example.org");
            // The options dialog is cancelled, so the proxy server kept by the sub-dialog must not
            // reach the configuration.
            return int(QDialog::Rejected);
        },
        [](QDialog &dialog) {
            auto *proxy = qobject_cast<TOptionsProxyForm *>(&dialog);
            // Only the proxy form is accepted; any other dialog is rejected.
            if (!proxy)
                return int(QDialog::Rejected);
            proxy->findChild<QLineEdit *>(QStringLiteral("edtServer"))->setText(QStringLiteral("proxy.example.org"));
            return int(QDialog::Accepted);
        });
    QVERIFY(proxyShown);
    QVERIFY(m_library->configuration().ProxyServer.isEmpty());
}

// OK on every page without touching anything: every setting and the
// database's options read back as they were (no field of the dialog may
// clamp, drop or rewrite a value on the way).
void TestOptionsForm::okWithoutChangeKeepsEverySetting()
{
    auto settings = [this] {
        // Saves, then reads the ini file as sorted lines, so the comparison ignores line order;
        // the list is empty if the file cannot be opened.
        m_library->saveConfiguration();
        QFile ini(m_dir.path() + QStringLiteral("/Tomary.ini"));
        if (!ini.open(QIODevice::ReadOnly))
            return QStringList();
        QStringList lines = QString::fromUtf8(ini.readAll()).split(QLatin1Char('\n'));
        lines.sort();
        return lines;
    };
    const QStringList before = settings();
    // More than 50 lines, so that an empty or near-empty file cannot make the comparison below
    // pass trivially.
    QVERIFY(before.size() > 50);
    QStringList pages;
    // Page 0, and every page is then visited once before OK.
    runOptions(0, [&](TOptionsForm &form) {
        // Every page shown once, as a user looking around would.
        for (int p = 0; p < form.pages()->count(); ++p) {
            form.pages()->setCurrentIndex(p);
            pages << form.pages()->currentWidget()->objectName();
        }
        return clickOk(form);
    });
    QVERIFY(pages.size() > 3);
    const QStringList after = settings();
    // The lines are checked both ways: each line from before must still be there, and no line may
    // appear that was not there before.
    for (const QString &line : before)
        QVERIFY2(after.contains(line), qPrintable(QStringLiteral("lost or changed: ") + line));
    for (const QString &line : after)
        QVERIFY2(before.contains(line), qPrintable(QStringLiteral("new: ") + line));
}

void TestOptionsForm::modesOffHideTheirPagesAndFolder()
{
    auto tabShown = [](TOptionsForm &form, const char *page) {
        // indexOf gives -1 for a widget that is not a page; a hidden tab stays in the widget, so
        // its visibility is checked separately.
        const int index = form.pages()->indexOf(form.control(QString::fromLatin1(page)));
        return index >= 0 && form.pages()->isTabVisible(index);
    };
    QStringList seen;
    runOptions(TOptionsModel::General, [&](TOptionsForm &form) {
        QWidget *authorFolder = form.control(QStringLiteral("RepertImagesAuteur"));
        QWidget *bookFolder = form.control(QStringLiteral("RepertImages"));
        // Folder fields count as visible only on the current page, so tsLinks is shown before they
        // are tested.
        form.pages()->setCurrentWidget(form.control(QStringLiteral("tsLinks")));
        if (tabShown(form, "tsAuthors") && tabShown(form, "tsLoans") && tabShown(form, "tsBorrowers")
            && authorFolder->isVisibleTo(&form))
            seen << QStringLiteral("all shown");
        // Back to page 0, where the mode check boxes are.
        form.pages()->setCurrentIndex(0);
        click(form.control(QStringLiteral("ModeAuteur")));
        click(form.control(QStringLiteral("ModePret")));
        if (!tabShown(form, "tsAuthors"))
            seen << QStringLiteral("authors hidden");
        if (!tabShown(form, "tsLoans") && !tabShown(form, "tsBorrowers"))
            seen << QStringLiteral("loans and borrowers hidden");
        form.pages()->setCurrentWidget(form.control(QStringLiteral("tsLinks")));
        if (!authorFolder->isVisibleTo(&form) && bookFolder->isVisibleTo(&form))
            seen << QStringLiteral("author folder hidden");
        return clickOk(form);
    });
    // The order matters: a step that failed leaves a gap, and the list no longer matches.
    QCOMPARE(seen, (QStringList{QStringLiteral("all shown"), QStringLiteral("authors hidden"), QStringLiteral("loans and borrowers hidden"),
                                QStringLiteral("author folder hidden")}));
    // Asked for a hidden page, the dialog opens on the first one.
    QString shown;
    // Loans is now hidden, so asking for it must open the dialog on tsGeneral.
    runOptions(TOptionsModel::Loans, [&](TOptionsForm &form) {
        shown = form.pages()->currentWidget()->objectName();
        return int(QDialog::Rejected);
    });
    QCOMPARE(shown, QStringLiteral("tsGeneral"));
}

void TestOptionsForm::reservedColourOffWithBookColours()
{
    bool reservedFollowed = false;
    runOptions(TOptionsModel::Loans, [&](TOptionsForm &form) {
        auto *reservations = qobject_cast<QCheckBox *>(form.control(QStringLiteral("Reservation")));
        auto *bookColours = qobject_cast<QCheckBox *>(form.control(QStringLiteral("CouleursLivres")));
        // Set in code rather than clicked; the enabling rule must still follow the new states.
        reservations->setChecked(true);
        bookColours->setChecked(true);
        // BookReserved is enabled while reservations and book colours are both on; turning book
        // colours off must disable it.
        const bool onWithBoth = form.control(QStringLiteral("BookReserved"))->isEnabled();
        bookColours->setChecked(false);
        reservedFollowed = onWithBoth && !form.control(QStringLiteral("BookReserved"))->isEnabled();
        return int(QDialog::Rejected);
    });
    QVERIFY(reservedFollowed);
}

void TestOptionsForm::typeServiceKeys(const std::function<int(TOptionsServiceKeysForm &)> &keys)
{
    runOptions(
        TOptionsModel::WebServices,
        [&](TOptionsForm &form) {
            // Opens the keys sub-dialog; once it returns, the options dialog is confirmed with OK.
            click(form.control(QStringLiteral("btnServiceKeys")));
            return clickOk(form);
        },
        [&](QDialog &dialog) {
            auto *form = qobject_cast<TOptionsServiceKeysForm *>(&dialog);
            return form ? keys(*form) : int(QDialog::Rejected);
        });
}

QByteArray TestOptionsForm::savedIni()
{
    m_library->saveConfiguration();
    QFile ini(m_dir.path() + QStringLiteral("/Tomary.ini"));
    return ini.open(QIODevice::ReadOnly) ? ini.readAll() : QByteArray();
}

void TestOptionsForm::serviceKeysGoToTheKeyringOnly_data()
{
    QTest::addColumn<bool>("keyring");
    QTest::newRow("keyring") << true;
    QTest::newRow("no keyring: this run only") << false;
}

void TestOptionsForm::serviceKeysGoToTheKeyringOnly()
{
    QFETCH(bool, keyring);
    // Without a keyring, the keys are still taken, but only for this run.
    m_store.available = keyring;
    bool masked = false;
    bool sessionOnlyShown = false;
    typeServiceKeys([&](TOptionsServiceKeysForm &form) {
        auto *access = form.findChild<QLineEdit *>(QStringLiteral("edtAccessKey"));
        auto *secret = form.findChild<QLineEdit *>(QStringLiteral("edtSecretKey"));
        // The secret key must be masked while the access key stays readable.
        masked = secret->echoMode() == QLineEdit::Password && access->echoMode() == QLineEdit::Normal;
        // The session-only notice appears only when there is no keyring.
        sessionOnlyShown = form.findChild<QWidget *>(QStringLiteral("lblSessionOnly"))->isVisibleTo(&form);
        QTest::keyClicks(access, QStringLiteral("AKTAPE123"));
        // The spaces typed around the secret key must be trimmed, so the key is stored as
        // "s3cr3t+/=K".
        QTest::keyClicks(secret, QStringLiteral(" s3cr3t+/=K "));
        QTest::keyClicks(form.findChild<QLineEdit *>(QStringLiteral("edtGoogleBooksKey")), QStringLiteral("AIzaTAPE9"));
        return int(QDialog::Accepted);
    });
    QVERIFY(masked);
    QCOMPARE(sessionOnlyShown, !keyring);
    QCOMPARE(m_library->configuration().catalogueAccessKey, QStringLiteral("AKTAPE123"));
    QCOMPARE(m_library->configuration().catalogueSecretKey, QStringLiteral("s3cr3t+/=K"));
    QCOMPARE(m_library->configuration().googleBooksKey, QStringLiteral("AIzaTAPE9"));

    // In the keyring from the options' OK on, never in the file.
    const QHash<QString, QString> stored = keyring ? QHash<QString, QString>{{QStringLiteral("AccessKeyId"), QStringLiteral("AKTAPE123")},
                                                                           {QStringLiteral("SecretKey"), QStringLiteral("s3cr3t+/=K")},
                                                                           {QStringLiteral("GoogleBooksKey"), QStringLiteral("AIzaTAPE9")}}
                                                   : QHash<QString, QString>{};
    QCOMPARE(m_store.values, stored);
    // Saving must neither write the keys to the file nor change what the store holds.
    const QByteArray ini = savedIni();
    QVERIFY(ini.contains("[WEBSERVICES]"));
    QVERIFY(!ini.contains("AKTAPE") && !ini.contains("s3cr3t") && !ini.contains("AIzaTAPE"));
    QCOMPARE(m_store.values, stored);
    // Without a keyring, still there for the lookups of this run.
    QCOMPARE(m_library->configuration().catalogueAccessKey, QStringLiteral("AKTAPE123"));
}

// The dialog shows what the keyring holds; keys cleared there are removed
// from it, and do not come back when the dialog is opened again.
void TestOptionsForm::serviceKeysShownFromTheKeyringAndCleared()
{
    // Keys already in the keyring before the dialog opens.
    m_store.values.insert(QStringLiteral("AccessKeyId"), QStringLiteral("AKGARDE"));
    m_store.values.insert(QStringLiteral("SecretKey"), QStringLiteral("gardee"));
    QStringList shown;
    auto clear = [&](TOptionsServiceKeysForm &form) {
        auto *access = form.findChild<QLineEdit *>(QStringLiteral("edtAccessKey"));
        auto *secret = form.findChild<QLineEdit *>(QStringLiteral("edtSecretKey"));
        shown << access->text() + QLatin1Char('/') + secret->text();
        access->clear();
        secret->clear();
        return int(QDialog::Accepted);
    };
    // The first opening shows the stored keys and clears them; the second must show both fields
    // empty, "/".
    typeServiceKeys(clear);
    typeServiceKeys(clear);
    QCOMPARE(shown, (QStringList{QStringLiteral("AKGARDE/gardee"), QStringLiteral("/")}));
    // Checked after a save, so the removal must still hold once the configuration is written.
    savedIni();
    QVERIFY(!m_store.values.contains(QStringLiteral("AccessKeyId")));
    QVERIFY(!m_store.values.contains(QStringLiteral("SecretKey")));
}

// The sources' list: moved with its buttons, one unchecked, the last one
// on kept on; OK writes the order.
void TestOptionsForm::lookupSourcesOrderedOnTheWebPage()
{
    QStringList shown;
    runOptions(TOptionsModel::WebServices, [&](TOptionsForm &form) {
        auto *list = qobject_cast<QListWidget *>(form.control(QStringLiteral("LookupSources")));
        auto *up = form.control(QStringLiteral("btnLookupSourceUp"));
        auto *down = form.control(QStringLiteral("btnLookupSourceDown"));
        // Describes the list as text: one entry per row, with a leading "-" for an unchecked row,
        // joined by commas.
        const auto state = [list] {
            QStringList lines;
            for (int i = 0; i < list->count(); ++i)
                lines << (list->item(i)->checkState() == Qt::Checked ? QString() : QStringLiteral("-")) +
                             list->item(i)->text();
            return lines.join(QLatin1Char(','));
        };
        shown << state();
        list->setCurrentRow(2); // Google Books first
        // Two presses move row 2 to the top: BnF,Open Library,Google Books,Amazon becomes
        // BnF,Google Books,Open Library,Amazon, then Google Books,BnF,Open Library,Amazon.
        click(up);
        click(up);
        list->setCurrentRow(3);
        click(down); // the last cannot go down
        // After the moves, row 2 holds Open Library.
        list->item(2)->setCheckState(Qt::Unchecked); // Open Library
        shown << state();
        return clickOk(form);
    });
    QCOMPARE(shown, (QStringList{QStringLiteral("BnF,Open Library,Google Books,Amazon"),
                                 QStringLiteral("Google Books,BnF,-Open Library,Amazon")}));
    // Only checked rows are written, in list order; the Amazon row is written as catalogue, and
    // the unchecked Open Library is left out.
    QCOMPARE(m_library->configuration().LookupSources, QStringLiteral("googlebooks,bnf,catalogue"));
    QVERIFY(savedIni().contains("LookupSources=googlebooks,bnf,catalogue"));

    // Every source off but one: that one stays on.
    runOptions(TOptionsModel::WebServices, [&](TOptionsForm &form) {
        auto *list = qobject_cast<QListWidget *>(form.control(QStringLiteral("LookupSources")));
        // Every row is unchecked, yet the last source still on, catalogue, is kept.
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Unchecked);
        return clickOk(form);
    });
    QCOMPARE(m_library->configuration().LookupSources, QStringLiteral("catalogue"));
}

// Creates the application and runs each private slot, calling init before each test and cleanup
// after it.
QTEST_MAIN(TestOptionsForm)
#include "tst_optionsform.moc"
