// "Editer les modèles de courriel", offscreen: the checks of OK in their
// order, each bringing its tab to front with the focus on its field; the
// "@" line of the list body; "Insérer un champ"; "Modèles par défaut"; the
// TLS warning; the login warning; "Tester la connexion" against a local peer.
#include "core/TConfiguration.h"
#include "library/TLibrary.h"
#include "library/TOptionsModel.h"
#include "support/TScriptedInteraction.h"
#include "support/TSmtpPeer.h"
#include "ui/options/TOptionsEmailTemplateForm.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// Each slot builds its own TOptionsEmailTemplateForm over the model made by init, drives it
// through its public calls, and compares the texts recorded in m_ui.messages with their "I:" or
// "W:" prefix included.
class TestEmailTemplateForm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void okChecksInOrder_data();
    void okChecksInOrder();
    void listBodyNeedsAnAtLine();
    void insertField();
    void defaultTemplates();
    void tlsWithoutLibraries();
    void loginWithoutTlsWarns();
    void testConnection();

private:
    void fillAll(TOptionsEmailTemplateForm &form);
    // Looks a child up by object name and type; it returns nullptr when none matches, and every
    // caller dereferences the result at once.
    template <typename T> T *field(TOptionsEmailTemplateForm &form, const char *name)
    {
        return form.findChild<T *>(QString::fromLatin1(name));
    }

    // One folder for the whole test object: each init builds a new TLibrary over this same path.
    QTemporaryDir m_dir;
    // Re-created in init, so each slot starts from a default TScriptedInteraction with nothing
    // recorded.
    TScriptedInteraction m_ui;
    std::unique_ptr<TLibrary> m_library;
    // Holds a reference to *m_library, so it must be destroyed before the library.
    std::unique_ptr<TOptionsModel> m_model;
};

void TestEmailTemplateForm::init()
{
    // Reset before the library is built, because the library is handed m_ui.
    m_ui = TScriptedInteraction();
    m_library = std::make_unique<TLibrary>(m_dir.path(), m_ui);
    m_model = std::make_unique<TOptionsModel>(*m_library);
}

void TestEmailTemplateForm::cleanup()
{
    // The model goes first because it refers to the library.
    m_model.reset();
    m_library.reset();
}

// restoreDefaults fills the four templates but leaves the server fields as they are, so those four
// are set by hand; after this, all eight checked fields hold text and accept passes its checks.
void TestEmailTemplateForm::fillAll(TOptionsEmailTemplateForm &form)
{
    form.restoreDefaults();
    field<QLineEdit>(form, "ReminderServer")->setText(QStringLiteral("smtp.example.org"));
    field<QLineEdit>(form, "ReminderPort")->setText(QStringLiteral("587"));
    field<QLineEdit>(form, "ReminderName")->setText(QStringLiteral("Bibliothèque"));
    field<QLineEdit>(form, "ReminderEmail")->setText(QStringLiteral("biblio@example.org"));
}

// Sixteen rows, two for each of the eight fields; for example "ReminderPort and the rest" empties
// Port, Name and Email, and expects ReminderPort focused on tsServer.
void TestEmailTemplateForm::okChecksInOrder_data()
{
    QTest::addColumn<QStringList>("emptied");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("tab");
    const QStringList all = {u"ReminderSimpleTitle"_s, u"ReminderSimpleBody"_s, u"ReminderMultipleTitle"_s,
                             u"ReminderMultipleBody"_s, u"ReminderServer"_s, u"ReminderPort"_s, u"ReminderName"_s,
                             u"ReminderEmail"_s};
    // Parallel to all: tabs[i] is the tab that holds all[i].
    const QStringList tabs = {u"tsSimple"_s, u"tsSimple"_s, u"tsMultiple"_s, u"tsMultiple"_s,
                              u"tsServer"_s, u"tsServer"_s, u"tsServer"_s,   u"tsServer"_s};
    // Each field alone, then with every later one emptied too: the first is named.
    for (int i = 0; i < all.size(); ++i) {
        // The "alone" row shows that the check fires by itself; the "and the rest" row shows that
        // it wins over every later check.
        QTest::addRow("%s alone", qPrintable(all[i])) << QStringList{all[i]} << all[i] << tabs[i];
        QTest::addRow("%s and the rest", qPrintable(all[i])) << all.mid(i) << all[i] << tabs[i];
    }
}

void TestEmailTemplateForm::okChecksInOrder()
{
    QFETCH(QStringList, emptied);
    QFETCH(QString, focused);
    QFETCH(QString, tab);
    TOptionsEmailTemplateForm form(*m_model, m_ui);
    fillAll(form);
    for (const QString &name : emptied) {
        // Only blanks are written, so the rows also prove that whitespace-only text counts as
        // empty.
        if (auto *line = form.findChild<QLineEdit *>(name))
            line->setText(QStringLiteral("   "));
        else
            form.findChild<QPlainTextEdit *>(name)->setPlainText(QStringLiteral(" \n "));
    }
    // The tab in front is another one than the field's.
    form.findChild<QTabWidget *>(QStringLiteral("pcMail"))->setCurrentIndex(tab == u"tsServer" ? 0 : 2);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // A failed check leaves the result Rejected and does not hide the dialog.
    form.accept();
    QCOMPARE(form.result(), int(QDialog::Rejected));
    QVERIFY(form.isVisible());
    // Exactly one message: only the first failing field is reported.
    QCOMPARE(m_ui.messages,
             QStringList{QStringLiteral("I:Merci de remplir le champ suivant afin de compléter le paramétrage de la "
                                        "fonction")});
    QCOMPARE(form.findChild<QTabWidget *>(QStringLiteral("pcMail"))->currentWidget()->objectName(), tab);
    // Polled, because the focus change may arrive only after queued events; with no focus widget
    // the empty string is compared.
    QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focused);
}

void TestEmailTemplateForm::listBodyNeedsAnAtLine()
{
    TOptionsEmailTemplateForm form(*m_model, m_ui);
    fillAll(form);
    auto *body = field<QPlainTextEdit>(form, "ReminderMultipleBody");
    // Turning every "@" into "-" leaves no line starting with "@", while the rest of the default
    // body stays valid.
    body->setPlainText(body->toPlainText().replace(u'@', u'-'));
    form.accept();
    // The message goes on after "\r\n", so only its start is compared.
    QCOMPARE(m_ui.messages.size(), 1);
    QVERIFY(m_ui.messages[0].startsWith(
        QStringLiteral("I:Le corps du modèle de type liste doit contenir une ligne commençant par le caractère @.\r\n")));
    QCOMPARE(form.result(), int(QDialog::Rejected));
    // A "@" further in a line does not count; at the start it does.
    body->setPlainText(QStringLiteral("Bonjour\nTitre @ {Titre}"));
    form.accept();
    // The count rising to 2 shows that this body was refused too.
    QCOMPARE(m_ui.messages.size(), 2);
    body->setPlainText(QStringLiteral("Bonjour\n@{Titre}"));
    form.accept();
    // Still 2: this body passed without any message.
    QCOMPARE(m_ui.messages.size(), 2);
    QCOMPARE(form.result(), int(QDialog::Accepted));
    // store copies the form into the model, keyed by the same object names as the fields.
    form.store();
    QCOMPARE(m_model->text(QStringLiteral("ReminderMultipleBody")), QStringLiteral("Bonjour\n@{Titre}"));
    QCOMPARE(m_model->text(QStringLiteral("ReminderServer")), QStringLiteral("smtp.example.org"));
}

void TestEmailTemplateForm::insertField()
{
    TOptionsEmailTemplateForm form(*m_model, m_ui);
    auto *body = field<QPlainTextEdit>(form, "ReminderSimpleBody");
    // In "Le  est rendu." the caret at position 3 sits between the two spaces, so inserting
    // "{Titre}" there gives "Le {Titre} est rendu.".
    body->setPlainText(QStringLiteral("Le  est rendu."));
    QTextCursor caret = body->textCursor();
    caret.setPosition(3);
    body->setTextCursor(caret);
    QMenu *menu = form.bodyMenu(body);
    QMenu *fields = menu->findChild<QMenu *>(QStringLiteral("mnuInsertField"));
    QVERIFY(fields);
    QCOMPARE(fields->title(), QStringLiteral("Insérer un champ"));
    QStringList names;
    for (QAction *action : fields->actions())
        names << action->text();
    QCOMPARE(names, (QStringList{u"Auteur"_s, u"Titre"_s, u"Emprunteur"_s, u"Nom de l'emprunteur"_s, u"Prénom de l'emprunteur"_s,
                                 u"Code de l'emprunteur"_s, u"Date de prêt"_s, u"Date due"_s, u"Date de retour"_s, u"Commentaire"_s}));
    // Index 1 is "Titre", and the field is inserted at the caret in braces.
    fields->actions().at(1)->trigger();
    QCOMPARE(body->toPlainText(), QStringLiteral("Le {Titre} est rendu."));
    delete menu;
}

void TestEmailTemplateForm::defaultTemplates()
{
    TOptionsEmailTemplateForm form(*m_model, m_ui);
    field<QLineEdit>(form, "ReminderSimpleTitle")->setText(QStringLiteral("x"));
    field<QPlainTextEdit>(form, "ReminderMultipleBody")->setPlainText(QStringLiteral("y"));
    field<QLineEdit>(form, "ReminderServer")->setText(QStringLiteral("kept.example.org"));
    form.restoreDefaults();
    QCOMPARE(field<QLineEdit>(form, "ReminderSimpleTitle")->text(), QStringLiteral("Restitution d'un livre en prêt"));
    QCOMPARE(field<QLineEdit>(form, "ReminderMultipleTitle")->text(), QStringLiteral("Restitution de livres en prêt"));
    QVERIFY(field<QPlainTextEdit>(form, "ReminderSimpleBody")
                ->toPlainText()
                .startsWith(QStringLiteral("Madame, Monsieur {Nom de l'emprunteur},\n\nVous nous avez emprunté")));
    QVERIFY(field<QPlainTextEdit>(form, "ReminderMultipleBody")
                ->toPlainText()
                .contains(QStringLiteral("\n@ - {Auteur} - {Titre} - échéance : {Date due}\n")));
    QCOMPARE(field<QLineEdit>(form, "ReminderServer")->text(), QStringLiteral("kept.example.org"));
}

void TestEmailTemplateForm::tlsWithoutLibraries()
{
    TOptionsEmailTemplateForm form(*m_model, m_ui);
    auto *tls = field<QCheckBox>(form, "ReminderUseTLS");
    // Overrides the form's own check for the TLS libraries.
    form.setTlsAvailableForTests(true);
    tls->setChecked(true);
    QVERIFY(tls->isChecked());
    QVERIFY(m_ui.messages.isEmpty());
    // Unchecking first makes the next setChecked(true) a real change, so the form reacts to it.
    tls->setChecked(false);
    form.setTlsAvailableForTests(false);
    tls->setChecked(true);
    // Without the libraries, the box is unchecked again and a single warning is given.
    QVERIFY(!tls->isChecked());
    QCOMPARE(m_ui.messages,
             QStringList{QStringLiteral("W:Cette option nécessite l'installation préalable de librairies "
                                        "complémentaires. Pour plus de précisions, consultez l'aide en ligne du "
                                        "logiciel à la page \"Les fichiers\".")});
}

void TestEmailTemplateForm::loginWithoutTlsWarns()
{
    TOptionsEmailTemplateForm form(*m_model, m_ui);
    fillAll(form);
    // A user name with TLS off still lets accept succeed, but it gives one warning.
    field<QLineEdit>(form, "ReminderUser")->setText(QStringLiteral("biblio"));
    form.accept();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QCOMPARE(m_ui.messages.size(), 1);
    QVERIFY(m_ui.messages[0].startsWith(QStringLiteral("W:Le nom d'utilisateur et le mot de passe ne sont envoyés")));
    // Resetting the result shows that the second accept sets Accepted by itself.
    form.setResult(QDialog::Rejected);
    m_ui.messages.clear();
    form.setTlsAvailableForTests(true);
    field<QCheckBox>(form, "ReminderUseTLS")->setChecked(true);
    form.accept();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    QVERIFY(m_ui.messages.isEmpty());
}

void TestEmailTemplateForm::testConnection()
{
    QTemporaryDir folder;
    TSmtpPeer peer;
    // The peer serves under folder with empty options; on failure its error text is shown.
    QVERIFY2(peer.start(folder.path(), {}), qPrintable(peer.error()));
    TOptionsEmailTemplateForm form(*m_model, m_ui);
    fillAll(form);
    field<QLineEdit>(form, "ReminderServer")->setText(QStringLiteral("127.0.0.1"));
    field<QLineEdit>(form, "ReminderPort")->setText(QString::number(peer.port()));
    form.testConnection();
    QCOMPARE(m_ui.messages, QStringList{QStringLiteral("I:La connexion au serveur de messagerie 127.0.0.1 a réussi.")});
    m_ui.messages.clear();
    // With nothing answering on this port, the connection fails and a single warning is given.
    field<QLineEdit>(form, "ReminderPort")->setText(QString::number(TSmtpPeer::closedPort()));
    form.testConnection();
    QCOMPARE(m_ui.messages.size(), 1);
    QVERIFY2(m_ui.messages[0].startsWith(QStringLiteral("W:Impossible de joindre le serveur de messagerie")),
             qPrintable(m_ui.messages[0]));
}

// Builds the application and runs each slot between init and cleanup.
QTEST_MAIN(TestEmailTemplateForm)
#include "tst_emailtemplateform.moc"
