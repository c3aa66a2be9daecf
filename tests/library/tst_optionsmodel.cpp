// The options dialog's draft, checks and what OK does, on a real data set
// and without a window.
#include "support/TCliRun.h"
#include "support/TScriptedInteraction.h"
#include "core/TPaths.h"
#include "core/TProgramFlags.h"
#include "data/TAuthor.h"
#include "data/TBook.h"
#include "data/TBorrowerCollection.h"
#include "library/TLibrary.h"
#include "library/TOptionsModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Each test starts from a generated set of 40 books and a library started in init(); TOptionsModel
// works on a draft of the library's settings, validate() reports the first fault to show and
// accept() copies the draft into the configuration.
class TestOptionsModel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void checksOnOk_data();
    void checksOnOk();
    void dependentSettings();
    void nothingReachesTheConfigurationBeforeOk();
    void okStoresAndMarksTheDatabase();
    void namesShownAgainWhenTheirFormChanges();
    void authorsModeSwitchedOnLoadsTheAuthors();
    void linkStorageChangeAsksAndMakesTheDatabaseRelative();
    void settingsReachTheFile();
    void picturesFollowANewFolder();
    void aPictureSharedByTwoBooksFollowsForBoth();
    void sharedDatabaseLabel_data();
    void sharedDatabaseLabel();
    void linkStorageSwitchLeavesAddressesAlone();
    void sharedBorrowerFileKeptWhenTheOldOneCannotBeWritten();
    void reservedColourNeedsBookColoursAndReservations_data();
    void reservedColourNeedsBookColoursAndReservations();
    void pagesFollowTheirModes_data();
    void pagesFollowTheirModes();

private:
    void startUp();

    QTemporaryDir m_dir;
    QString m_book;
    // The scripted answers and the messages read by the tests; init() replaces it with an empty
    // one.
    TScriptedInteraction m_ui;
    // Held by pointer so init() can build it and authorsModeSwitchedOnLoadsTheAuthors can restart
    // it on a changed configuration.
    std::unique_ptr<TLibrary> m_library;
};

void TestOptionsModel::init()
{
    programFlags() = TProgramFlags();
    QDir(m_dir.path()).removeRecursively();
    QDir().mkpath(m_dir.path());
    m_book = m_dir.path() + QStringLiteral("/Bib.LIV");
    QCOMPARE(runCli({QStringLiteral("generate"), QStringLiteral("--books"), QStringLiteral("40"),
                     QStringLiteral("--folder"), m_dir.path()})
                 .code,
             0);
    // The database opened at start; linkStorageChangeAsksAndMakesTheDatabaseRelative checks this
    // file name after the switch.
    m_book = m_dir.path() + QStringLiteral("/Bibliotheque.LIV");
    // A fresh script, so expectations and messages of the previous test do not carry over.
    m_ui = TScriptedInteraction();
    m_library = std::make_unique<TLibrary>(m_dir.path(), m_ui);
    startUp();
}

// Releases the borrower lock before the library is destroyed; the null check covers an init() that
// failed before the library was made.
void TestOptionsModel::cleanup()
{
    if (m_library)
        m_library->collections().borrowers().releaseLock();
    m_library.reset();
}

void TestOptionsModel::startUp()
{
    QVERIFY(m_library->loadConfiguration());
    m_library->loadAuthorFile();
    m_library->openFirstDatabase(m_book);
    m_library->loadBorrowerFile();
    m_library->loadLoanFile();
    QVERIFY(m_library->books().count() > 0);
}

// Each row: link storage (0 absolute, 1 relative), a setting and its value, then the page expected
// to report the fault (-1 for none), the field to point at and a piece of the message.
void TestOptionsModel::checksOnOk_data()
{
    QTest::addColumn<int>("storage");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    const QString relativeNeeded = QStringLiteral("doit être relatif");
    const QString absoluteNeeded = QStringLiteral("doit être absolu");
    QTest::newRow("relative storage, absolute folder")
        << 1 << "RepertImagesAuteur" << "/tmp" << int(TOptionsModel::Links) << "RepertImagesAuteur" << relativeNeeded;
    QTest::newRow("absolute storage, relative folder")
        << 0 << "FixedFolder" << "Bases/" << int(TOptionsModel::Links) << "FixedFolder" << absoluteNeeded;
    QTest::newRow("missing folder") << 0 << "RepertImages" << "/no/such/folder" << int(TOptionsModel::Links)
                                    << "RepertImages" << "introuvable";
    QTest::newRow("database folder missing") << 0 << "PictureFolder" << "/no/such/folder" << int(TOptionsModel::Books)
                                             << "PictureFolder" << "introuvable";
    QTest::newRow("reminders without templates") << 0 << "ReminderEmails" << "1" << int(TOptionsModel::Borrowers)
                                                 << "btnTemplates" << "modèles de courriel";
    QTest::newRow("everything in order") << 0 << "CheckNumber" << "0" << -1 << "" << "";
}

void TestOptionsModel::checksOnOk()
{
    QFETCH(int, storage);
    QFETCH(QString, setting);
    QFETCH(QString, value);
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QString, message);
    TOptionsModel model(*m_library);
    // Set first, since the storage decides whether a folder must be relative or absolute.
    model.linksStorageChanged(storage);
    // The database's picture folder is not a named setting; it is written into the draft directly
    // and marked as the database's own folder.
    if (setting == QLatin1String("PictureFolder")) {
        model.ownPictureFolder = true;
        model.database.PictureFolder = value;
    } else if (TOptionsModel::field(setting)->kind == TOptionsModel::Kind::Bool) {
        model.setValue(setting, value == QLatin1String("1"));
    } else {
        model.setValue(setting, value);
    }
    // The reminders row also empties the reminder server.
    if (setting == QLatin1String("ReminderEmails"))
        model.setValue(QStringLiteral("ReminderServer"), QString());
    // An empty result means OK would pass; otherwise it holds the page, the field and the message.
    const auto failure = model.validate();
    if (page < 0) {
        QVERIFY2(!failure, failure ? qPrintable(failure->message) : "");
        return;
    }
    QVERIFY(failure);
    QCOMPARE(int(failure->page), page);
    QCOMPARE(failure->field, field);
    QVERIFY2(failure->message.contains(message), qPrintable(failure->message));
}

void TestOptionsModel::dependentSettings()
{
    TOptionsModel model(*m_library);
    // ModeLivre cannot be switched by the user.
    QVERIFY(!model.enabled(QStringLiteral("ModeLivre")));
    // Loans off takes the borrowers with them.
    model.modeLoansChanged(false);
    QVERIFY(!model.boolValue(QStringLiteral("ModeEmprunteur")));
    QVERIFY(!model.enabled(QStringLiteral("ModeEmprunteur")));
    model.modeLoansChanged(true);
    QVERIFY(model.enabled(QStringLiteral("ModeEmprunteur")));
    // "Tous" covers the other filter fields.
    model.setValue(QStringLiteral("AllFilter"), true);
    QVERIFY(!model.enabled(QStringLiteral("FiltreTitre")));
    // The working days need a loan length.
    model.setValue(QStringLiteral("DureeDefaut"), 0);
    QVERIFY(!model.enabled(QStringLiteral("Monday")));
    model.setValue(QStringLiteral("DureeDefaut"), 14);
    QVERIFY(model.enabled(QStringLiteral("Monday")));
    // The print title takes its personalisation with it.
    model.setValue(QStringLiteral("TitrePerso"), true);
    model.printTitleChanged(false);
    QVERIFY(!model.boolValue(QStringLiteral("TitrePerso")));
    QVERIFY(!model.enabled(QStringLiteral("TitrePerso")));
    // The link storage makes the folders relative at once, and back.
    model.setValue(QStringLiteral("RepertImages"), m_dir.path());
    // Storage 1 turns the folder relative at once and storage 0 turns it back into the same
    // absolute path, compared after cleanPath so separators written differently do not count.
    model.linksStorageChanged(1);
    QVERIFY(QDir::isRelativePath(model.text(QStringLiteral("RepertImages"))));
    model.linksStorageChanged(0);
    QCOMPARE(QDir::cleanPath(model.text(QStringLiteral("RepertImages"))), QDir::cleanPath(m_dir.path()));
}

void TestOptionsModel::nothingReachesTheConfigurationBeforeOk()
{
    {
        // The model is dropped without accept(), as Cancel does, so its changes to loans, proxy
        // and description must not reach the configuration.
        TOptionsModel model(*m_library);
        model.modeLoansChanged(false);
        model.setValue(QStringLiteral("ProxyServer"), QStringLiteral("proxy.example.org"));
        model.database.Description = QStringLiteral("Autre");
    } // Annuler
    const TConfiguration &config = m_library->configuration();
    QVERIFY(config.ModePret);
    QVERIFY(config.ProxyServer.isEmpty());
    QVERIFY(config.Database.Description != QLatin1String("Autre"));
}

void TestOptionsModel::okStoresAndMarksTheDatabase()
{
    // Cleared first, so the check at the end shows that accept() marked the books as modified.
    m_library->books().setModified(false);
    TOptionsModel model(*m_library);
    model.database.Description = QStringLiteral("Ma bibliothèque");
    // A label of spaces counts as empty, and its default comes back on accept.
    model.database.CustomFieldLabel = QStringLiteral("  ");
    model.setValue(QStringLiteral("ChampPerso"), QString());
    model.setValue(QStringLiteral("DureeDefaut"), 21);
    model.modeLoansChanged(false);
    // OK validates before it accepts.
    QVERIFY(!model.validate());
    model.accept();
    const TConfiguration &config = m_library->configuration();
    QCOMPARE(config.Database.Description, QStringLiteral("Ma bibliothèque"));
    QCOMPARE(config.DureeDefaut, 21);
    QVERIFY(!config.ModePret);
    QVERIFY(!config.ModeEmprunteur);
    // Empty custom labels get their defaults back.
    QCOMPARE(config.Database.CustomFieldLabel, QStringLiteral("Lieu d'édition"));
    QCOMPARE(config.ChampPerso, QStringLiteral("Période"));
    QVERIFY(m_library->books().isModified());
}

void TestOptionsModel::namesShownAgainWhenTheirFormChanges()
{
    // The first author has a first name and no nickname, and its full name starts with the last
    // name.
    TAuthor *author = m_library->collections().authors().at(0);
    const QString last = author->LastName();
    const QString first = author->FirstName();
    QVERIFY(!first.isEmpty() && author->NickName().isEmpty());
    QVERIFY(author->FullName().startsWith(last));
    TOptionsModel model(*m_library);
    model.setValue(QStringLiteral("NomPrenom"), false);
    // Turning NomPrenom off is reported as a change of names, and the author's full name and the
    // book's authors text already show the first name first.
    const TOptionsModel::Outcome outcome = model.accept();
    QVERIFY(outcome.namesChanged);
    QVERIFY2(author->FullName().startsWith(first), qPrintable(author->FullName()));
    const TBook *book = m_library->books().at(0);
    QVERIFY2(!book->AuthorsText().startsWith(book->AuthorLastName()), qPrintable(book->AuthorsText()));
}

void TestOptionsModel::authorsModeSwitchedOnLoadsTheAuthors()
{
    // A start without the authors mode reads no author.
    m_library->collections().borrowers().releaseLock();
    m_library.reset();
    {
        QFile ini(m_dir.path() + QStringLiteral("/Tomary.ini"));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QByteArray text = ini.readAll();
        ini.close();
        text.replace("ModeAuteur=1", "ModeAuteur=0");
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // replace changes the text in place; if no "ModeAuteur=0" results, the line is added under
        // the [GENERAL] heading instead.
        ini.write(text.contains("ModeAuteur=0") ? text : text.replace("[GENERAL]", "[GENERAL]\r\nModeAuteur=0"));
    }
    m_library = std::make_unique<TLibrary>(m_dir.path(), m_ui);
    startUp();
    QVERIFY(!m_library->configuration().ModeAuteur);
    QVERIFY(m_library->collections().authors().isEmpty());
    TOptionsModel model(*m_library);
    model.setValue(QStringLiteral("ModeAuteur"), true);
    // Switching the mode on reloads the bases and the authors are read.
    QVERIFY(model.accept().basesReloaded);
    QVERIFY(m_library->collections().authors().count() > 0);
}

void TestOptionsModel::linkStorageChangeAsksAndMakesTheDatabaseRelative()
{
    // The database starts under an absolute name.
    QVERIFY(!QDir::isRelativePath(m_library->configuration().NomBaseLivres));
    TOptionsModel model(*m_library);
    model.linksStorageChanged(1);
    QVERIFY2(!model.validate(), qPrintable(model.validate() ? model.validate()->message : QString()));
    // The answer No to the storage question still leaves the storage at 1 and the database name
    // relative, with the loan file named after it.
    m_ui.expect(QStringLiteral("changement de stockage des liens"), TUserInteraction::Answer::No);
    model.accept();
    QVERIFY(m_ui.done());
    const TConfiguration &config = m_library->configuration();
    QCOMPARE(config.LinksStorage, 1);
    QVERIFY2(QDir::isRelativePath(config.NomBaseLivres), qPrintable(config.NomBaseLivres));
    QCOMPARE(QFileInfo(config.NomBaseLivres).fileName(), QStringLiteral("Bibliotheque.LIV"));
    QCOMPARE(QFileInfo(config.loanFile()).fileName(), QStringLiteral("Bibliotheque.PRE"));
}

void TestOptionsModel::settingsReachTheFile()
{
    TOptionsModel model(*m_library);
    model.setValue(QStringLiteral("DureeDefaut"), 30);
    model.setValue(QStringLiteral("Saturday"), true);
    model.setValue(QStringLiteral("FiltreTitre"), false);
    model.accept();
    // The settings reach the file only with saveConfiguration; true and false are written as 1 and
    // 0.
    m_library->saveConfiguration();
    QFile ini(m_dir.path() + QStringLiteral("/Tomary.ini"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    const QByteArray text = ini.readAll();
    QVERIFY(text.contains("DureeDefaut=30"));
    QVERIFY(text.contains("Saturday=1"));
    QVERIFY(text.contains("FiltreTitre=0"));
}

void TestOptionsModel::picturesFollowANewFolder()
{
    // Two pictures in a third folder; the new folder already holds a file
    // named as the second one.
    const QString third = m_dir.path() + QStringLiteral("/ailleurs");
    const QString target = m_dir.path() + QStringLiteral("/couvertures");
    QVERIFY(QDir().mkpath(third) && QDir().mkpath(target));
    for (const QString &path : QStringList{third + QStringLiteral("/a.jpg"), third + QStringLiteral("/b.jpg"),
                                           target + QStringLiteral("/b.jpg")}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    // With no picture folder of the database's own, the general picture folder is the one being
    // changed.
    m_library->configuration().Database.PictureFolder.clear();
    TBook *first = m_library->books().at(0);
    TBook *second = m_library->books().at(1);
    first->Pictures.assign({third + QStringLiteral("/a.jpg")});
    second->Pictures.assign({third + QStringLiteral("/b.jpg")});

    TOptionsModel cancelled(*m_library);
    cancelled.setValue(QStringLiteral("RepertImages"), target);
    m_ui.expect(QStringLiteral("déplacer les 2 images"), TUserInteraction::Answer::Cancel);
    // Cancel moves nothing and reports failure.
    QVERIFY(!cancelled.movePictures());
    QVERIFY(QFile::exists(third + QStringLiteral("/a.jpg")));

    m_library->books().setModified(false);
    TOptionsModel model(*m_library);
    model.setValue(QStringLiteral("RepertImages"), target);
    // The question counts both pictures while only one moves, as the message below shows.
    m_ui.expect(QStringLiteral("Souhaitez vous déplacer les 2 images"), TUserInteraction::Answer::Yes);
    QVERIFY(model.movePictures());
    QVERIFY(m_ui.done());
    QCOMPARE(first->Pictures.at(0), target + QStringLiteral("/a.jpg"));
    QVERIFY(QFile::exists(target + QStringLiteral("/a.jpg")) && !QFile::exists(third + QStringLiteral("/a.jpg")));
    // The target existed: that picture stays where it was.
    QCOMPARE(second->Pictures.at(0), third + QStringLiteral("/b.jpg"));
    QVERIFY(QFile::exists(third + QStringLiteral("/b.jpg")));
    QVERIFY(m_ui.messages.last().contains(QStringLiteral("1 images ont été déplacées")));
    QVERIFY(m_library->books().isModified());

    // The same folder again (written another way) asks nothing.
    m_library->configuration().RepertImages = target;
    TOptionsModel again(*m_library);
    again.setValue(QStringLiteral("RepertImages"), QString(target + QStringLiteral("/./")));
    QVERIFY(again.movePictures());
}

void TestOptionsModel::aPictureSharedByTwoBooksFollowsForBoth()
{
    // Two books name one file: once it is moved both name its new place.
    const QString old = m_dir.path() + QStringLiteral("/ailleurs");
    const QString target = m_dir.path() + QStringLiteral("/couvertures");
    QVERIFY(QDir().mkpath(old) && QDir().mkpath(target));
    {
        QFile f(old + QStringLiteral("/commune.jpg"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    m_library->configuration().Database.PictureFolder.clear();
    TBook *first = m_library->books().at(0);
    TBook *second = m_library->books().at(1);
    // Both books name one file; it moves once, the message counts 1 image, and both books then
    // name its new place.
    first->Pictures.assign({old + QStringLiteral("/commune.jpg")});
    second->Pictures.assign({old + QStringLiteral("/commune.jpg")});

    TOptionsModel model(*m_library);
    model.setValue(QStringLiteral("RepertImages"), target);
    m_ui.expect(QStringLiteral("déplacer les"), TUserInteraction::Answer::Yes);
    QVERIFY(model.movePictures());
    QVERIFY(m_ui.done());
    QCOMPARE(first->Pictures.at(0), target + QStringLiteral("/commune.jpg"));
    QCOMPARE(second->Pictures.at(0), target + QStringLiteral("/commune.jpg"));
    QVERIFY(QFile::exists(target + QStringLiteral("/commune.jpg")));
    QVERIFY(m_ui.messages.last().contains(QStringLiteral("1 images ont été déplacées")));
}

// The label comes from the borrower file's name whatever its case or folder; an unknown name gives
// "UNKNOWN" and an empty path an empty label.
void TestOptionsModel::sharedDatabaseLabel_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("label");
    QTest::newRow("none") << "" << "";
    QTest::newRow("ours") << "/data/TOMARY.emp" << "Tomary";
    QTest::newRow("vinylo") << "/data/Vinylo.emp" << "Vinylo";
    QTest::newRow("reelmark") << "reelmark.emp" << "Reelmark";
    QTest::newRow("other") << "/data/amis.emp" << "UNKNOWN";
}

void TestOptionsModel::sharedDatabaseLabel()
{
    QFETCH(QString, path);
    QFETCH(QString, label);
    QCOMPARE(TOptionsModel::sharedDatabaseLabel(path), label);
}

void TestOptionsModel::linkStorageSwitchLeavesAddressesAlone()
{
    // A book with two addresses and a file of the program folder: each
    // switch of the storage converts the file alone, both ways.
    const QString file = m_dir.path() + QStringLiteral("/docs/notice.pdf");
    QVERIFY(QDir().mkpath(m_dir.path() + QStringLiteral("/docs")));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("pdf");
    }
    const QStringList addresses = {QStringLiteral("https://example.org/x"), QStringLiteral("mailto:anne@example.org")};
    TBook *book = m_library->books().at(0);
    // Two addresses followed by a file inside the program folder.
    book->Links.assign(QStringList(addresses) << file);
    book->Pictures.assign({QStringLiteral("http://example.org/cover.jpg")});
    // Storage 1 first, then back to 0, answering Yes to the conversion each time.
    for (int storage : {1, 0}) {
        TOptionsModel model(*m_library);
        model.linksStorageChanged(storage);
        QVERIFY2(!model.validate(), qPrintable(model.validate() ? model.validate()->message : QString()));
        m_ui.expect(QStringLiteral("changement de stockage des liens"), TUserInteraction::Answer::Yes);
        // Cleared so that the first message is the conversion report.
        m_ui.messages.clear();
        model.accept();
        QVERIFY(m_ui.done());
        QVERIFY(m_ui.messages.value(0).startsWith(QStringLiteral("I:Nombre de liens correctement convertis")));
        const QStringList links = book->Links.toStringList();
        QCOMPARE(links.mid(0, 2), addresses);
        // Only the program-folder file changes form, to ./docs/notice.pdf and back; the addresses
        // and the picture address stay as typed.
        QCOMPARE(links.at(2), storage == 1 ? QStringLiteral("./docs/notice.pdf") : file);
        QCOMPARE(book->Pictures.toStringList(), QStringList{QStringLiteral("http://example.org/cover.jpg")});
    }
}

void TestOptionsModel::sharedBorrowerFileKeptWhenTheOldOneCannotBeWritten()
{
    TConfiguration &config = m_library->configuration();
    TBorrowerCollection &borrowers = m_library->collections().borrowers();
    // The absolute path of the borrower file in use.
    const QString own = makeAbsolutePath(config.programFolder(), config.borrowerFile());
    const QString shared = m_dir.path() + QStringLiteral("/partage/amis.emp");
    QVERIFY(QDir().mkpath(QFileInfo(shared).path()));
    // The shared file is copied before the borrower below is added, so it lacks that borrower.
    QVERIFY(QFile::copy(own, shared));
    // A borrower typed since the start, then a folder in the way of the
    // file it belongs to (chmod does not stop the tests' user).
    borrowers.addNew(QStringLiteral("Durand"), QStringLiteral("Anne"), QStringLiteral("D1"));
    const int count = borrowers.count();
    // A folder now stands where the borrower file must be saved before the switch.
    QVERIFY(QFile::remove(own));
    QVERIFY(QDir().mkdir(own));

    TOptionsModel model(*m_library);
    model.setValue(QStringLiteral("SharedDatabase"), shared);
    QVERIFY(!model.validate());
    m_ui.messages.clear();
    const TOptionsModel::Outcome outcome = model.accept();
    // The save failed, so the switch is refused.
    QVERIFY(outcome.borrowerSwitchRefused);
    // The write failure is named, then why the file did not change.
    QCOMPARE(m_ui.messages.size(), 2);
    QVERIFY2(m_ui.messages.at(0).startsWith(QLatin1String("E:")), qPrintable(m_ui.messages.at(0)));
    QVERIFY2(m_ui.messages.at(1).startsWith(QStringLiteral("W:Les emprunteurs n'ont pu être enregistrés")),
             qPrintable(m_ui.messages.at(1)));
    // The configuration still names the old file and the borrower typed since the start is still
    // in memory.
    QVERIFY(config.SharedDatabase.isEmpty());
    QCOMPARE(makeAbsolutePath(config.programFolder(), config.borrowerFile()), own);
    QCOMPARE(borrowers.count(), count);
    QVERIFY(borrowers.FindByNames(QStringLiteral("Durand"), QStringLiteral("Anne")));

    // Once the way is clear, the same switch saves them and takes the new file.
    QVERIFY(QDir().rmdir(own));
    TOptionsModel again(*m_library);
    again.setValue(QStringLiteral("SharedDatabase"), shared);
    // With the folder gone the save works: the old file is written again and the shared copy is
    // loaded, which lacks the added borrower.
    QVERIFY(!again.accept().borrowerSwitchRefused);
    QCOMPARE(config.SharedDatabase, shared);
    QVERIFY(QFileInfo(own).isFile());
    QVERIFY(!borrowers.FindByNames(QStringLiteral("Durand"), QStringLiteral("Anne")));
}

void TestOptionsModel::reservedColourNeedsBookColoursAndReservations_data()
{
    QTest::addColumn<bool>("bookColours");
    QTest::addColumn<bool>("reservations");
    QTest::newRow("both") << true << true;
    QTest::newRow("book colours off") << false << true;
    QTest::newRow("reservations off") << true << false;
    QTest::newRow("neither") << false << false;
}

void TestOptionsModel::reservedColourNeedsBookColoursAndReservations()
{
    QFETCH(bool, bookColours);
    QFETCH(bool, reservations);
    TOptionsModel model(*m_library);
    model.setValue(QStringLiteral("CouleursLivres"), bookColours);
    model.setValue(QStringLiteral("Reservation"), reservations);
    // The reserved colour needs both settings; the loaned colour needs only the book colours, the
    // expiry delay only reservations.
    QCOMPARE(model.enabled(QStringLiteral("BookReserved")), bookColours && reservations);
    QCOMPARE(model.enabled(QStringLiteral("BookLoaned")), bookColours);
    QCOMPARE(model.enabled(QStringLiteral("ExpirationDelay")), reservations);
}

void TestOptionsModel::pagesFollowTheirModes_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QList<int>>("hiddenPages");
    QTest::addColumn<bool>("authorFolderHidden");
    // Each row turns one mode off; turning loans off hides the borrowers page too, and only the
    // authors row hides the author picture folder.
    QTest::newRow("authors off") << "ModeAuteur" << QList<int>{TOptionsModel::Authors} << true;
    QTest::newRow("loans off, borrowers with them")
        << "ModePret" << QList<int>{TOptionsModel::Loans, TOptionsModel::Borrowers} << false;
    QTest::newRow("borrowers off") << "ModeEmprunteur" << QList<int>{TOptionsModel::Borrowers} << false;
}

void TestOptionsModel::pagesFollowTheirModes()
{
    QFETCH(QString, mode);
    QFETCH(QList<int>, hiddenPages);
    QFETCH(bool, authorFolderHidden);
    TOptionsModel model(*m_library);
    // Every page is shown while all modes are on.
    for (int p = 0; p < TOptionsModel::PageCount; ++p)
        QVERIFY(model.pageShown(TOptionsModel::Page(p)));
    QVERIFY(model.shown(QStringLiteral("RepertImagesAuteur")));
    // Things the user could not reach once hidden: a missing author folder
    // and reminders without templates.
    model.setValue(QStringLiteral("RepertImagesAuteur"), QStringLiteral("/no/such/folder"));
    model.setValue(QStringLiteral("ReminderEmails"), true);
    model.setValue(QStringLiteral("ReminderServer"), QString());
    QVERIFY(model.validate());
    if (mode == QLatin1String("ModePret"))
        model.modeLoansChanged(false);
    else
        model.setValue(mode, false);
    for (int p = 0; p < TOptionsModel::PageCount; ++p)
        QCOMPARE(model.pageShown(TOptionsModel::Page(p)), !hiddenPages.contains(p));
    QCOMPARE(model.shown(QStringLiteral("RepertImagesAuteur")), !authorFolderHidden);
    QCOMPARE(model.shown(QStringLiteral("LoanLimit")), !hiddenPages.contains(TOptionsModel::Borrowers));
    // OK stops only at what is shown: mend the one shown fault and it passes.
    const auto failure = model.validate();
    QVERIFY(failure);
    // With the authors hidden the reminder fault is the one reported; in the other rows the
    // borrowers page is hidden and the author folder is reported.
    QCOMPARE(failure->field, authorFolderHidden ? QStringLiteral("btnTemplates") : QStringLiteral("RepertImagesAuteur"));
    // Mending the one shown fault is enough: the hidden fault stays in the draft yet validate()
    // passes.
    if (authorFolderHidden)
        model.setValue(QStringLiteral("ReminderEmails"), false);
    else
        model.setValue(QStringLiteral("RepertImagesAuteur"), m_library->configuration().RepertImagesAuteur);
    QVERIFY(!model.validate());
}

QTEST_GUILESS_MAIN(TestOptionsModel)
#include "tst_optionsmodel.moc"
