// The lookup dialog against a catalogue on 127.0.0.1 serving the recorded
// answers (their picture addresses pointed at the same server): a book for
// the editor, new books with Ctrl-OK then OK, nothing found, a service
// error, a stall stopped by "Arrêter", Cancel, OK without a selection; the
// book catalogues of the same server chosen in the search drop-down, and a
// price converted at the day's rates.
#include "core/TConfiguration.h"
#include "core/TDesktopOpener.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "lookup/TAmazonWebService.h"
#include "lookup/TEcbRates.h"
#include "lookup/TLookupChain.h"
#include "lookup/TWebBookSource.h"
#include "lookup/TLookupTransport.h"
#include "support/TCollectionsFixture.h"
#include "support/TLocalHttpServer.h"
#include "support/TTestHome.h"
#include "support/ui/TTestWindow.h"
#include "editing/TBookEditor.h"
#include "ui/editing/TEditBookForm.h"
#include "ui/lookup/TLookupCommands.h"
#include "ui/lookup/TWebServiceForm.h"
#include "ui/media/TPictureFrame.h"
#include "ui/widgets/TModalRunner.h"

#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace Qt::StringLiterals;

namespace {

// Reads one recorded answer from the shared catalogue test data. It gives an empty array when the
// file cannot be opened, so a caller that needs the data must check for emptiness, as initTestCase
// does for m_de.
QByteArray recorded(const char *name)
{
    QFile f(QStringLiteral(TOMARY_SHARED_TESTDATA "/catalogue/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads a fixture from the lookup test data, or an empty array when the file cannot be opened. The
// server then sends that empty array as the body without complaint.
QByteArray fixture(const QString &name)
{
    QFile f(QStringLiteral(TOMARY_TEST_DATA "/lookup/") + name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds a 60×90 PNG whose fill colour comes from the hash of the requested path. The same path
// always yields the same picture, and different paths usually yield different ones, so the picture
// frame gets distinct files.
QByteArray pictureFor(const QByteArray &path)
{
    QImage image(60, 90, QImage::Format_RGB32);
    // The mask keeps only the colour bits of the hash. QColor::fromRgb sets the alpha itself, so
    // every picture is opaque.
    image.fill(QColor::fromRgb(qHash(path) & 0xFFFFFF));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Opens nothing: tells what it was asked to open, and answers as told.
struct TRecordingOpener : TDesktopOpener
{
    // Every file or address passed to open, in call order. webPageThroughOpener compares this list
    // whole.
    QStringList opened;
    // The default reports success. webPageThroughOpener sets the other results from its data rows.
    Result answer = Result::Opened;
    Result open(const QString &fileOrAddress) override
    {
        opened << fileOrAddress;
        return answer;
    }
};

// The dialog's widgets the tests work.
struct Widgets
{
    // Only the reference is bound here. Each widget member below is filled by get() through its
    // default initialiser, which runs in declaration order, so f must stay declared before them.
    explicit Widgets(QObject &form)
        : f(form)
    {
    }
    // Looks the widget up by object name among all descendants of the form. A missing name stops
    // the whole run with qFatal rather than handing a null pointer to a test.
    template <class T> T *get(const char *name) const
    {
        T *widget = f.findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    QObject &f;
    QRadioButton *rbCode = get<QRadioButton>("rbCode");
    QLineEdit *edtCode = get<QLineEdit>("edtCode");
    QLineEdit *edtTitleDetail = get<QLineEdit>("edtTitleDetail");
    QLineEdit *edtISBN = get<QLineEdit>("edtISBN");
    QLineEdit *edtPublisher = get<QLineEdit>("edtPublisher");
    QToolButton *btnSearch = get<QToolButton>("btnSearch");
    QToolButton *btnPrevious = get<QToolButton>("btnPrevious");
    QToolButton *btnNext = get<QToolButton>("btnNext");
    QListWidget *lstResults = get<QListWidget>("lstResults");
    QListWidget *lstAuthors = get<QListWidget>("lstAuthors");
    QLabel *lblCount = get<QLabel>("lblCount");
    QLabel *lblPage = get<QLabel>("lblPage");
    QLabel *lblPictureCount = get<QLabel>("lblPictureCount");
    QLineEdit *edtLink = get<QLineEdit>("edtLink");
    QPushButton *btnWebPage = get<QPushButton>("btnWebPage");
    QPushButton *btnInvertPictures = get<QPushButton>("btnInvertPictures");
    QToolButton *btnAuthorAdd = get<QToolButton>("btnAuthorAdd");
    QPushButton *btnOk = get<QPushButton>("btnOk");
    QPushButton *btnStop = get<QPushButton>("btnStop");
    QPushButton *btnCancel = get<QPushButton>("btnCancel");
};

} // namespace

// m_c, m_config and m_ui, used throughout, come from the fixture base, as do openCollections and
// closeCollections. m_ui.messages collects what the form tells the user.
class TestWebServiceForm : public QObject, private TCollectionsFixture
{
    Q_OBJECT
private Q_SLOTS:
    // QtTest runs these private slots in order. initTestCase runs once, init and cleanup run
    // around every test, and each _data slot supplies the rows of the test with the same name.
    void initTestCase();
    void init();
    void cleanup();
    void bookForTheEditor();
    void newBooksCtrlThenOk();
    void nothingFoundAndErrors_data();
    void nothingFoundAndErrors();
    void stallStopped();
    void cancelAddsNothing();
    void okWithoutSelection();
    void editorWebButton();
    void authorsAddedAndEdited();
    void webPageThroughOpener_data();
    void webPageThroughOpener();
    void servicePictureAndOkHint();
    void enterInSearchBoxSearches_data();
    void enterInSearchBoxSearches();
    void editorPicturesFirst_data();
    void editorPicturesFirst();
    void sourceChosenInTheDropDown();
    void dollarPriceInEurosWithItsRates_data();
    void dollarPriceInEurosWithItsRates();

private:
    // Answers one request of the local server, chosen by the path's prefix and its query.
    void serve(const QByteArray &path, QTcpSocket *socket);
    // Points the picture addresses of a recorded answer at this server.
    QByteArray localised(QByteArray xml) const;
    // A fresh dialog over the catalogue source served here, replacing any earlier one.
    TWebServiceForm &makeForm();
    // Installs the factory that makes the catalogue service against the local server, then puts
    // the form online.
    void giveSource(TWebServiceForm &form);
    // The dialog over the book catalogues of the server, in that order.
    TWebServiceForm &makeBookSourcesForm(const QString &order);
    // The action of the search button's drop-down menu with exactly this text, or null.
    QAction *menuAction(const QString &text) const;

    // Supplies the folder under which makeBookSourcesForm gives each dialog its own rates folder.
    TTestHome m_home;
    // Every request the server receives is handed to serve with its path and socket.
    TLocalHttpServer m_server{[this](const QByteArray &path, QTcpSocket *socket) { serve(path, socket); }};
    // Owned here, reset in cleanup, and replaced by each makeForm or makeBookSourcesForm call.
    std::unique_ptr<TWebServiceForm> m_form;
    // The large recorded search, read once. It answers the "Aaronovitch" keyword, and single items
    // are cut out of it for look-ups by ItemId.
    QByteArray m_de;
    // Every path requested, in order, including requests that get no answer. makeBookSourcesForm
    // clears it, and the source tests search it for each source's prefix.
    QByteArrayList m_paths;
    // Numbers the rates folders, so no two dialogs share cached rates.
    int m_formCount = 0;
};

void TestWebServiceForm::initTestCase()
{
    // The expected strings are French, prices included with their decimal comma (25,44), so the
    // default locale is set before any form is made.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QVERIFY(m_server.listen());
    // Loaded once for all tests. Every test that searches "Aaronovitch" depends on it, hence the
    // check that it is not empty.
    m_de = recorded("de-itemsearch-large-books.xml");
    QVERIFY(!m_de.isEmpty());
}

void TestWebServiceForm::init()
{
    // Each test opens empty collections whose cache and picture folders exist under the program
    // folder. The relative "images" folder is where newBooksCtrlThenOk expects the added book's
    // pictures.
    openCollections([](TConfiguration &config) {
        const QString root = config.programFolder();
        QDir().mkpath(root + QStringLiteral("/cache"));
        QDir().mkpath(root + QStringLiteral("/images"));
        config.setCacheFolder(root + QStringLiteral("/cache"));
        config.RepertImages = QStringLiteral("images");
    });
}

void TestWebServiceForm::cleanup()
{
    // The driver is cleared first, so no later modal run calls a lambda that captured this test's
    // locals. The form is destroyed before the collections it was built over are closed.
    TModalRunner::setDriver(nullptr);
    m_form.reset();
    closeCollections();
}

QByteArray TestWebServiceForm::localised(QByteArray xml) const
{
    // The recorded answers name two picture hosts. Both are rewritten to this server's /img base,
    // so downloads reach the /img/ branch of serve and get generated PNGs.
    const QByteArray base = m_server.url("/img").toEncoded();
    xml.replace("http://ecx.images-amazon.com", base);
    xml.replace("https://images-eu.ssl-images-amazon.com", base);
    return xml;
}

// m_paths is appended before any branch, so even a request that gets no answer is recorded. The
// prefixes are tried in order: SRU, books API, exchange rates, pictures, and then the catalogue's
// query parameters.
void TestWebServiceForm::serve(const QByteArray &path, QTcpSocket *socket)
{
    auto send = [socket](const QByteArray &body) {
        socket->write(TLocalHttpServer::answer("200 OK", "text/xml; charset=UTF-8", body));
    };
    m_paths.append(path);
    // The SRU source finds the series record only when the path names the code or asks by
    // persistent id. Any other SRU query gets the empty answer.
    if (path.startsWith("/sru?")) {
        socket->write(TLocalHttpServer::answer(
            "200 OK", "text/xml;charset=UTF-8",
            fixture(path.contains("0439784549") || path.contains("persistentid") ? u"bnf/isbn-series.xml"_s
                                                                                   : u"bnf/none.xml"_s)));
        return;
    }
    // The books API finds the book for the code or for the id that sourceChosenInTheDropDown later
    // expects as its ASIN. Anything else gets the empty answer.
    if (path.startsWith("/gb/")) {
        socket->write(TLocalHttpServer::answer("200 OK", "application/json",
                                               fixture(path.contains("0439784549") || path.contains("R7YsowJI9-IC")
                                                           ? u"googlebooks/isbn-found.json"_s
                                                           : u"googlebooks/none.json"_s)));
        return;
    }
    if (path.startsWith("/ecb/")) {
        QFile daily(QStringLiteral(TOMARY_SHARED_TESTDATA "/ecb/eurofxref-daily-2018-06-11.xml"));
        // QVERIFY in a void helper records the failure and returns, so the socket then gets no
        // answer at all.
        QVERIFY(daily.open(QIODevice::ReadOnly));
        socket->write(TLocalHttpServer::answer("200 OK", "text/xml", daily.readAll()));
        return;
    }
    if (path.startsWith("/img/")) {
        socket->write(TLocalHttpServer::answer("200 OK", "image/png", pictureFor(path)));
        return;
    }
    // What is left are catalogue requests. Keywords is fully decoded so it compares as plain text,
    // and ItemId is read as sent.
    const QUrlQuery query(QUrl::fromEncoded(path).query());
    const QString keywords = query.queryItemValue(QStringLiteral("Keywords"), QUrl::FullyDecoded);
    const QString id = query.queryItemValue(QStringLiteral("ItemId"));
    // Nothing is written and the connection stays open, so the source stays busy until
    // stallStopped presses "Arrêter".
    if (keywords == u"stall")
        return; // silence
    if (keywords == u"nobody") {
        send(recorded("us-itemsearch-error-noexactmatches.xml"));
    } else if (keywords == u"throttle") {
        // A 503 with the recorded throttling error. nothingFoundAndErrors expects the dialog to
        // show it as a service error.
        socket->write(TLocalHttpServer::answer("503 Service Unavailable", "text/xml",
                                               recorded("error-requestthrottled.xml")));
    } else if (keywords == u"Aaronovitch") {
        send(localised(m_de));
    } else if (id == u"0439784549") {
        // The look-up for the editor's code. bookForTheEditor opens with "0-439-78454-9", so this
        // branch is reached only if the request carries the code without hyphens.
        send(localised(recorded("us-itemlookup-isbn-trimmed.xml")));
    } else if (!id.isEmpty()) {
        // One item of the recorded search, as a look-up answers it.
        const QRegularExpression item(QStringLiteral("<Item>\\s*<ASIN>%1</ASIN>.*?</Item>").arg(id),
                                      QRegularExpression::DotMatchesEverythingOption);
        const QString found = item.match(QString::fromUtf8(m_de)).captured(0);
        send(localised("<?xml version=\"1.0\"?><ItemLookupResponse "
                       "xmlns=\"http://webservices.amazon.com/AWSECommerceService/2011-08-01\"><Items><Request>"
                       "<IsValid>True</IsValid></Request>"
                       + found.toUtf8() + "</Items></ItemLookupResponse>"));
    } else {
        // Any other catalogue request gets a 404.
        socket->write(TLocalHttpServer::answer("404 Not Found", "text/plain", "?"));
    }
}

TWebServiceForm &TestWebServiceForm::makeForm()
{
    // Only the canned catalogue is set as the source before the dialog is built.
    m_config->LookupSources = QStringLiteral("catalogue");
    m_form = std::make_unique<TWebServiceForm>(*m_c, m_ui);
    giveSource(*m_form);
    return *m_form;
}

void TestWebServiceForm::giveSource(TWebServiceForm &form)
{
    // The root address of the server without its trailing slash, which becomes the service's
    // endpoint.
    const QString endpoint = m_server.url("").toString(QUrl::StripTrailingSlash);
    // The int argument is ignored, so whatever service the dialog asks for is the same service
    // against the local server.
    form.setSourceFactory([endpoint](int, QObject *parent) {
        auto *service = new TAmazonWebService(parent);
        service->setEndpoint(TWebSite::FR, endpoint);
        service->setKeys(QStringLiteral("AKTEST"), QStringLiteral("secret"));
        // No spacing between requests, so the timed waits are not spent idling.
        service->setSpacingMs(0);
        service->setTransports(new TQtLookupTransport, nullptr);
        return service;
    });
    form.setOnline(true);
}

void TestWebServiceForm::bookForTheEditor()
{
    TWebServiceForm &form = makeForm();
    const Widgets ui(form);
    TModalRunner::setDriver([&](QDialog &) -> int {
        // QVERIFY and QCOMPARE end the enclosing function with a plain return, which an int lambda
        // cannot do. They run in this void lambda instead, so a failed check still reaches the
        // accept or reject below and the dialog is closed.
        [&] {
            QVERIFY(ui.rbCode->isChecked());
            // The code box starts checked and coloured, since the form opens with a code.
            QCOMPARE(ui.edtCode->palette().color(QPalette::Base), QColor::fromRgb(0xA8FDB3));
            QTest::mouseClick(ui.btnSearch, Qt::LeftButton);
            // The search by code gives one result, and the details of the selected book come in
            // separately, so the detail title gets its own wait.
            QTRY_COMPARE_WITH_TIMEOUT(ui.lstResults->count(), 1, 20000);
            QCOMPARE(ui.lblCount->text(), QStringLiteral("Nombre total de livres trouvés : 1"));
            QCOMPARE(ui.lblPage->text(), QStringLiteral("Une seule page de résultat affichée"));
            QTRY_VERIFY_WITH_TIMEOUT(!ui.edtTitleDetail->text().isEmpty(), 20000);
            QVERIFY(ui.lstResults->item(0)->text().contains(QStringLiteral(" - ")));
            QCOMPARE(ui.edtISBN->text(), QStringLiteral("0439784549"));
            QVERIFY(ui.lstAuthors->count() >= 1);
            // A field edited in the dialog is what the editor gets.
            ui.edtPublisher->setText(QStringLiteral("Scholastic Press (revu)"));
        }();
        // invokeMethod on an object of this thread calls accept directly, so result() on the next
        // line already holds its answer.
        QMetaObject::invokeMethod(&form, &TWebServiceForm::accept);
        return form.result();
    });
    // The hyphenated code comes in here, while the server only knows the bare one.
    QVERIFY(form.OpenForBook(QStringLiteral("0-439-78454-9"), QString(), QString(), QStringLiteral("Livre")));
    QCOMPARE(form.windowTitle(), QStringLiteral("Livre"));
    QVERIFY(form.currentBook());
    // The editor gets the book as edited in the dialog, not as the service sent it.
    QCOMPARE(form.currentBook()->Publisher, QStringLiteral("Scholastic Press (revu)"));
    // A search by code is remembered in the configuration.
    QVERIFY(m_config->SearchByCode);
}

void TestWebServiceForm::newBooksCtrlThenOk()
{
    // The first result is in the base already, under its ISBN-10.
    m_c->books().addNew()->SetCode(QStringLiteral("3-423-21733-2"));
    TWebServiceForm &form = makeForm();
    const Widgets ui(form);
    TModalRunner::setDriver([&](QDialog &) -> int {
        [&] {
            // The recorded search holds 100 books, shown ten to a page, which makes page 1 of 10.
            QTRY_COMPARE_WITH_TIMEOUT(ui.lstResults->count(), 10, 20000);
            QCOMPARE(ui.lblCount->text(), QStringLiteral("Nombre total de livres trouvés : 100"));
            QCOMPARE(ui.lblPage->text(), QStringLiteral("Page de résultat affichée : 1/10"));
            QVERIFY(ui.lstResults->item(0)->text().endsWith(QStringLiteral(" (déjà dans la base)")));
            QVERIFY(!ui.lstResults->item(1)->text().endsWith(QStringLiteral(" (déjà dans la base)")));
            // Three books, the first opened (its pictures fetched), Ctrl-OK.
            QTRY_VERIFY_WITH_TIMEOUT(!ui.edtTitleDetail->text().isEmpty(), 20000);
            // The next button waits for the first book's details. This is the first page, so
            // previous stays off.
            QTRY_VERIFY(ui.btnNext->isEnabled()); // once the first book's details are in
            QVERIFY(!ui.btnPrevious->isEnabled());
            QTRY_VERIFY_WITH_TIMEOUT(!ui.lblPictureCount->text().isEmpty(), 20000);
            // The pictures are shown in the picture frame, first one first;
            // reversing the list shows the last one.
            // Nothing runs any more: "Arrêter" is greyed again.
            QTRY_VERIFY(!form.source()->isBusy());
            QVERIFY(!ui.btnStop->isEnabled());
            const QStringList files = form.currentBook()->pictureFiles;
            QCOMPARE(form.pictureFrame().Pictures(), files);
            QCOMPARE(form.pictureFrame().currentPicture(), files.first());
            QVERIFY(!form.pictureFrame().pictureToolTip().contains(QStringLiteral("introuvable")));
            if (files.size() > 1) {
                // Reversing twice puts the order back for the rest of the test.
                QTest::mouseClick(ui.btnInvertPictures, Qt::LeftButton);
                QCOMPARE(form.pictureFrame().currentPicture(), files.last());
                QTest::mouseClick(ui.btnInvertPictures, Qt::LeftButton);
            }
            for (int row : {0, 1, 2})
                ui.lstResults->item(row)->setSelected(true);
            // The title counts the selected rows, three here.
            QCOMPARE(form.windowTitle(), QStringLiteral("Ajout de 3 nouveaux livres"));
            // Ctrl-OK adds the selection and keeps the dialog open. The books are added
            // asynchronously, hence the wait for three.
            form.okAgain(true);
            QTRY_COMPARE_WITH_TIMEOUT(form.addedBooks().size(), 3, 20000);
            QCOMPARE(ui.lstResults->count(), 10);
            // The list and its ten rows stay, but the added rows are unselected.
            QVERIFY(ui.lstResults->selectedItems().isEmpty());
            // The same search again: the books just added are in the base
            // now (those that came with a code), and the first one still is.
            const auto marked = [&ui](int row) {
                return ui.lstResults->item(row)->text().endsWith(QStringLiteral(" (déjà dans la base)"));
            };
            // Adding does not remark the rows already listed. Rows 1 and 2 are marked only after
            // the list is rebuilt by a new search.
            QVERIFY(!marked(1) && !marked(2));
            int withCode = 0;
            // The second and third added books came from rows 1 and 2. Only those with a code can
            // be matched in the base, so the marks expected after the new search equal this count.
            for (int k : {1, 2})
                withCode += form.addedBooks().at(k)->Code().isEmpty() ? 0 : 1;
            QVERIFY(withCode > 0);
            ui.lstResults->clear();
            QTest::mouseClick(ui.btnSearch, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(ui.lstResults->count(), 10, 20000);
            QVERIFY(marked(0));
            QCOMPARE(int(marked(1)) + int(marked(2)), withCode);
            // Row 3 was never added, so it stays unmarked.
            QVERIFY(!marked(3));
            // The selection for plain OK waits until the search has fully finished.
            QTRY_VERIFY_WITH_TIMEOUT(!form.source()->isBusy(), 20000);
            ui.lstResults->clearSelection();
            // Two more, OK.
            for (int row : {5, 6})
                ui.lstResults->item(row)->setSelected(true);
        }();
        QMetaObject::invokeMethod(&form, &TWebServiceForm::accept);
        // Plain OK adds rows 5 and 6 before closing, so the result is awaited rather than read at
        // once.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(form.result() == QDialog::Accepted, 20000); }();
        return form.result();
    });
    QVERIFY(form.OpenForNewBooks(QStringLiteral("Aaronovitch")));
    // Three books from Ctrl-OK and two from OK.
    QCOMPARE(form.addedBooks().size(), 5);
    // The five added books plus the one stored before the search.
    QCOMPARE(m_c->books().count(), 6);
    QVERIFY(m_c->books().isModified());
    const TBook *first = form.addedBooks().first();
    QVERIFY(!first->Title().isEmpty());
    QVERIFY(first->AuthorCount() > 0);
    QVERIFY2(!first->Pictures.isEmpty(), "the opened book took its pictures");
    // Every picture of the first book is a file in the configured picture folder under the program
    // folder.
    for (int i = 0; i < first->Pictures.size(); ++i) {
        QVERIFY(QFile::exists(first->Pictures.at(i)));
        QVERIFY2(first->Pictures.at(i).startsWith(QDir(m_config->programFolder()).filePath(QStringLiteral("images/"))),
                 qPrintable(first->Pictures.at(i) + u" in " + m_config->programFolder()));
    }
}

void TestWebServiceForm::nothingFoundAndErrors_data()
{
    // pageLabel is the expected text of the page label. An empty value means only that some error
    // text is shown.
    QTest::addColumn<QString>("author");
    QTest::addColumn<QString>("pageLabel");
    QTest::newRow("nothing found") << "nobody" << "Aucun livre ne correspond à cette recherche.";
    // The throttling message comes from the service, so its exact wording is not checked.
    QTest::newRow("throttled") << "throttle" << "";
}

void TestWebServiceForm::nothingFoundAndErrors()
{
    QFETCH(QString, author);
    QFETCH(QString, pageLabel);
    TWebServiceForm &form = makeForm();
    const Widgets ui(form);
    TModalRunner::setDriver([&](QDialog &) -> int {
        [&] {
            QTRY_COMPARE_WITH_TIMEOUT(ui.lblCount->text(), QStringLiteral("Aucun livre n'a été trouvé"), 20000);
            QVERIFY(ui.lblPage->font().italic());
            if (!pageLabel.isEmpty())
                QCOMPARE(ui.lblPage->text(), pageLabel);
            else
                QVERIFY2(!ui.lblPage->text().isEmpty(), "the service's error is told");
            QCOMPARE(ui.lstResults->count(), 0);
        }();
        QMetaObject::invokeMethod(&form, &TWebServiceForm::reject);
        return int(QDialog::Rejected);
    });
    // The author is sent as the Keywords of the search the form starts at once. A rejected dialog
    // returns false and adds nothing.
    QVERIFY(!form.OpenForNewBooks(author));
    QCOMPARE(m_c->books().count(), 0);
}

void TestWebServiceForm::stallStopped()
{
    TWebServiceForm &form = makeForm();
    const Widgets ui(form);
    TModalRunner::setDriver([&](QDialog &) -> int {
        [&] {
            // The source is busy once the stalled request is sent. The server never answers it.
            QTRY_VERIFY_WITH_TIMEOUT(form.source() && form.source()->isBusy(), 20000);
            QVERIFY(ui.btnStop->isEnabled());
            // The server's request count before a second search. It must not grow while the first
            // search runs.
            const int requests = m_server.requests();
            form.search(); // a second click while it runs is ignored
            QCOMPARE(m_server.requests(), requests);
            // Stopping ends the request, greys the button and leaves the list empty.
            QTest::mouseClick(ui.btnStop, Qt::LeftButton);
            QTRY_VERIFY(!form.source()->isBusy());
            QVERIFY(!ui.btnStop->isEnabled());
            QCOMPARE(ui.lstResults->count(), 0);
        }();
        QMetaObject::invokeMethod(&form, &TWebServiceForm::reject);
        return int(QDialog::Rejected);
    });
    QVERIFY(!form.OpenForNewBooks(QStringLiteral("stall")));
}

void TestWebServiceForm::cancelAddsNothing()
{
    TWebServiceForm &form = makeForm();
    const Widgets ui(form);
    TModalRunner::setDriver([&](QDialog &) -> int {
        [&] {
            QTRY_COMPARE_WITH_TIMEOUT(ui.lstResults->count(), 10, 20000);
            // A selected row does not count, because Cancel adds nothing.
            ui.lstResults->item(3)->setSelected(true);
        }();
        // Cancel closes the dialog itself, so its result is returned as it stands.
        QTest::mouseClick(ui.btnCancel, Qt::LeftButton);
        return form.result();
    });
    QVERIFY(!form.OpenForNewBooks(QStringLiteral("Aaronovitch")));
    QCOMPARE(m_c->books().count(), 0);
    // Nothing was added, so the collection is not marked as modified either.
    QVERIFY(!m_c->books().isModified());
}

void TestWebServiceForm::okWithoutSelection()
{
    TWebServiceForm &form = makeForm();
    const Widgets ui(form);
    TModalRunner::setDriver([&](QDialog &) -> int {
        [&] {
            QTRY_COMPARE_WITH_TIMEOUT(ui.lstResults->count(), 10, 20000);
            ui.lstResults->clearSelection();
            // accept is called while the list has no selection. It shows one message through m_ui
            // and leaves the dialog open.
            form.accept();
            QCOMPARE(m_ui.messages.size(), 1);
            QVERIFY(m_ui.messages.first().contains(
                QStringLiteral("Merci de sélectionner au moins un livre avant de valider cette fenêtre")));
            QVERIFY(form.isVisible());
        }();
        QMetaObject::invokeMethod(&form, &TWebServiceForm::reject);
        return int(QDialog::Rejected);
    });
    QVERIFY(!form.OpenForNewBooks(QStringLiteral("Aaronovitch")));
}

// The editor's web button: greyed without a look-up, then the look-up's
// merge lands in the editor's fields at once, the typed title kept.
void TestWebServiceForm::editorWebButton()
{
    TBookEditor editor(*m_c);
    // The editor is opened for adding a new book.
    editor.openAdd();
    QString askedCode, askedAuthor, askedTitle;
    // A static hook replaces the real look-up. It records what the editor asked for and merges a
    // fixed book with the editor's values through planEditorMerge, then reports success.
    TEditBookForm::setWebLookup([&](const QString &code, const QString &author, const QString &title, const QString &,
                                    const TEditorValues &values, TEditorMerge &merge) {
        askedCode = code;
        askedAuthor = author;
        askedTitle = title;
        TCacheBook found;
        found.Title = QStringLiteral("Harry Potter and the Half-Blood Prince");
        found.Publisher = QStringLiteral("Scholastic");
        found.ISBN = QStringLiteral("0439784549");
        found.authors = {{QStringLiteral("Rowling"), QStringLiteral("J. K."), {}, QStringLiteral("Auteur")},
                         {QStringLiteral("GrandPré"), QStringLiteral("Mary"), {}, QStringLiteral("Illustrateur")}};
        merge = planEditorMerge(found, values, TSettings::ImportFields{}, false);
        return true;
    });
    // The hook is static, so the guard unsets it when the test ends, even after a failed check,
    // and no later test sees it.
    auto unset = qScopeGuard([] { TEditBookForm::setWebLookup({}); });
    TEditBookForm form(editor);
    form.load();
    TModalRunner::setDriver([&](QDialog &dialog) -> int {
        [&] {
            auto *web = dialog.findChild<QPushButton *>(QStringLiteral("btnWeb"));
            // The button is enabled, because a look-up is installed.
            QVERIFY(web->isEnabled());
            dialog.findChild<QLineEdit *>(QStringLiteral("edtCode"))->setText(QStringLiteral("0439784549"));
            dialog.findChild<QLineEdit *>(QStringLiteral("edtTitle"))->setText(QStringLiteral("Mon titre"));
            QTest::mouseClick(web, Qt::LeftButton);
            QCOMPARE(askedCode, QStringLiteral("0439784549"));
            QCOMPARE(askedTitle, QStringLiteral("Mon titre"));
            // No author was typed, so the author asked for is empty.
            QVERIFY(askedAuthor.isEmpty());
            // The typed title survives the merge, while the publisher and the two authors of the
            // found book reach the editor directly, with no further dialog.
            QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("edtTitle"))->text(), QStringLiteral("Mon titre"));
            QCOMPARE(editor.text(BookColumn::Publisher), QStringLiteral("Scholastic"));
            QVERIFY(editor.authors().severalAuthors());
            QCOMPARE(editor.authors().count(), 2);
        }();
        // The merge has already landed, so closing with Rejected undoes nothing.
        return int(QDialog::Rejected);
    });
    form.run();
}

// "Ajouter un auteur" and a double click go through the author dialog the
// main window gives; a name already listed is neither added nor made twice.
void TestWebServiceForm::authorsAddedAndEdited()
{
    TWebServiceForm &form = makeForm();
    const Widgets ui(form);
    // No book is shown yet, so adding an author is disabled.
    QVERIFY(!ui.btnAuthorAdd->isEnabled());
    QList<TLookupAuthor> answers; // what the author dialog returns, in turn; a role "-" is Cancel
    QList<QPair<TLookupAuthor, bool>> asked;
    // The dialog's parent must be the form, and each call consumes one queued answer. No answer
    // left, or an answer whose role is "-", counts as Cancel.
    form.setAuthorEditor([&](TLookupAuthor &author, bool existing, QWidget *parent) {
        asked.append({author, existing});
        if (parent != &form || answers.isEmpty())
            return false;
        const TLookupAuthor answer = answers.takeFirst();
        if (answer.role == u"-")
            return false;
        author = answer;
        return true;
    });
    const TLookupAuthor pratchett{QStringLiteral("Pratchett"), QStringLiteral("Terry"), {}, QStringLiteral("Auteur")};
    const TLookupAuthor gaiman{QStringLiteral("Gaiman"), QStringLiteral("Neil"), {}, QStringLiteral("Préface")};
    QList<TLookupAuthor> before;
    TModalRunner::setDriver([&](QDialog &) -> int {
        [&] {
            QTest::mouseClick(ui.btnSearch, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!ui.edtTitleDetail->text().isEmpty(), 20000);
            QVERIFY(ui.btnAuthorAdd->isEnabled());
            before = form.currentBook()->authors;
            const int n = int(before.size());
            QVERIFY(n >= 1);

            answers = {pratchett};
            QTest::mouseClick(ui.btnAuthorAdd, Qt::LeftButton);
            // A new author is asked for with existing false and the default role "Auteur".
            QCOMPARE(asked.last().second, false);
            QCOMPARE(asked.last().first.role, QStringLiteral("Auteur"));
            QCOMPARE(ui.lstAuthors->count(), n + 1);
            // The added author becomes the current row at the end of the list.
            QCOMPARE(ui.lstAuthors->currentRow(), n);
            QVERIFY(ui.lstAuthors->item(n)->text().contains(QStringLiteral("Pratchett")));

            // The same names again (other case), then Cancel: the list stays.
            answers = {{QStringLiteral("PRATCHETT"), QStringLiteral("terry"), {}, QStringLiteral("Auteur")},
                       {QStringLiteral("Autre"), {}, {}, QStringLiteral("-")}};
            // The first click brings the same names in other letter case, which is not added. The
            // second click is cancelled. The count stays n + 1.
            QTest::mouseClick(ui.btnAuthorAdd, Qt::LeftButton);
            QTest::mouseClick(ui.btnAuthorAdd, Qt::LeftButton);
            QCOMPARE(ui.lstAuthors->count(), n + 1);

            // A double click edits the entry, given as it is.
            answers = {gaiman};
            // The row is scrolled into view so its rectangle is valid. The click selects it and
            // the double click opens the editor on it.
            ui.lstAuthors->scrollToItem(ui.lstAuthors->item(n));
            const QRect row = ui.lstAuthors->visualItemRect(ui.lstAuthors->item(n));
            QTest::mouseClick(ui.lstAuthors->viewport(), Qt::LeftButton, {}, row.center());
            QTest::mouseDClick(ui.lstAuthors->viewport(), Qt::LeftButton, {}, row.center());
            QCOMPARE(asked.last().second, true);
            // Editing gives the entry exactly as listed, with existing true.
            QCOMPARE(asked.last().first, pratchett);
            QVERIFY(ui.lstAuthors->item(n)->text().contains(QStringLiteral("Gaiman")));
            QVERIFY(ui.lstAuthors->item(n)->text().contains(QStringLiteral("Préface")));

            // Edited into the names of another entry: refused.
            answers = {before.first()};
            // An edit into the names of another entry is refused, so the entry stays as Gaiman.
            form.editAuthor(n);
            QVERIFY(ui.lstAuthors->item(n)->text().contains(QStringLiteral("Gaiman")));
        }();
        QMetaObject::invokeMethod(&form, &TWebServiceForm::accept);
        return form.result();
    });
    QVERIFY(form.OpenForBook(QStringLiteral("0439784549"), QString(), QString(), QStringLiteral("Livre")));
    // The Pratchett entry was replaced by Gaiman, so the book keeps its first authors plus Gaiman.
    QCOMPARE(form.currentBook()->authors, before + QList<TLookupAuthor>{gaiman});
}

void TestWebServiceForm::webPageThroughOpener_data()
{
    // The opener's result travels as an int and is cast back in the test.
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("opened") << int(TDesktopOpener::Result::Opened) << QString();
    QTest::newRow("no application") << int(TDesktopOpener::Result::NoApplication)
                                    << QStringLiteral("Aucune application n'est associée à ce type de lien.");
    QTest::newRow("failed") << int(TDesktopOpener::Result::Failed)
                            << QStringLiteral("Une erreur est intervenue lors de l'ouverture du lien");
}

// "Voir la page web" goes through the desktop opener, which tells the user
// when the page could not be opened.
void TestWebServiceForm::webPageThroughOpener()
{
    QFETCH(int, answer);
    QFETCH(QString, message);
    TWebServiceForm &form = makeForm();
    const Widgets ui(form);
    TRecordingOpener opener;
    opener.answer = TDesktopOpener::Result(answer);
    form.setOpener(&opener);
    TModalRunner::setDriver([&](QDialog &) -> int {
        [&] {
            QTest::mouseClick(ui.btnSearch, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!ui.edtTitleDetail->text().isEmpty(), 20000);
            // An empty link greys "Voir la page web", and any text enables it.
            ui.edtLink->clear();
            QVERIFY(!ui.btnWebPage->isEnabled());
            ui.edtLink->setText(QStringLiteral("www.example.org/livre"));
            QVERIFY(ui.btnWebPage->isEnabled());
            QTest::mouseClick(ui.btnWebPage, Qt::LeftButton);
            // The opener gets the link exactly as typed, with no scheme added.
            QCOMPARE(opener.opened, QStringList{QStringLiteral("www.example.org/livre")});
            // A message is shown only when the opener reports it could not open the link.
            if (message.isEmpty())
                QVERIFY(m_ui.messages.isEmpty());
            else
                QVERIFY2(!m_ui.messages.isEmpty() && m_ui.messages.first().contains(message),
                         qPrintable(m_ui.messages.join(u'|')));
        }();
        QMetaObject::invokeMethod(&form, &TWebServiceForm::reject);
        return int(QDialog::Rejected);
    });
    form.OpenForBook(QStringLiteral("0439784549"), QString(), QString(), QStringLiteral("Livre"));
}

// The search button shows the service in use, changed by its menu for the
// dialog's life only; OK tells what it will do in each mode.
void TestWebServiceForm::servicePictureAndOkHint()
{
    // The configured service index. The search button's icon and tooltip must match it when the
    // dialog opens.
    m_config->WebService = 4;
    TWebServiceForm &form = makeForm();
    const Widgets ui(form);
    QString bookHint;
    TModalRunner::setDriver([&](QDialog &) -> int {
        [&] {
            const QImage germany = ui.btnSearch->icon().pixmap(24, 16).toImage();
            QVERIFY(!germany.isNull());
            // The button shows the same icon that serviceIcon gives for index 4.
            QCOMPARE(germany, TWebServiceForm::serviceIcon(4).pixmap(24, 16).toImage());
            QCOMPARE(ui.btnSearch->toolTip(), QStringLiteral("Recherche dans : Amazon"));
            QAction *france = nullptr;
            for (QAction *a : ui.btnSearch->menu()->actions())
                if (a->text() == u"Amazon.fr")
                    france = a;
            QVERIFY(france);
            // Choosing another service in the menu changes the tooltip and the icon.
            france->trigger();
            QCOMPARE(ui.btnSearch->toolTip(), QStringLiteral("Recherche dans : Amazon.fr"));
            QVERIFY(ui.btnSearch->icon().pixmap(24, 16).toImage() != germany);
            // OK's tooltip in book mode, compared later with the one in new-books mode.
            bookHint = ui.btnOk->toolTip();
            QVERIFY(!bookHint.isEmpty());
        }();
        QMetaObject::invokeMethod(&form, &TWebServiceForm::reject);
        return int(QDialog::Rejected);
    });
    form.OpenForBook(QString(), QString(), QString(), QStringLiteral("Livre"));
    // The menu choice did not reach the configuration.
    QCOMPARE(m_config->WebService, 4);
    TModalRunner::setDriver([&](QDialog &) -> int {
        [&] {
            // The same form, opened again for new books, is back on service 4. Its OK tooltip
            // mentions Ctrl and differs from the book-mode hint.
            QCOMPARE(form.service(), 4);
            QVERIFY(ui.btnOk->toolTip().contains(QStringLiteral("Ctrl")));
            QVERIFY(ui.btnOk->toolTip() != bookHint);
        }();
        QMetaObject::invokeMethod(&form, &TWebServiceForm::reject);
        return int(QDialog::Rejected);
    });
    form.OpenForNewBooks();
}

void TestWebServiceForm::enterInSearchBoxSearches_data()
{
    QTest::addColumn<bool>("newBooks");
    QTest::addColumn<QString>("box");
    QTest::newRow("editor, code") << false << "edtCode";
    QTest::newRow("editor, author") << false << "edtAuthor";
    QTest::newRow("new books, author") << true << "edtAuthor";
}

// Enter in a search box searches; it does not close the dialog as OK would.
void TestWebServiceForm::enterInSearchBoxSearches()
{
    QFETCH(bool, newBooks);
    QFETCH(QString, box);
    TWebServiceForm &form = makeForm();
    const Widgets ui(form);
    bool stillOpen = false;
    TModalRunner::setDriver([&](QDialog &) -> int {
        [&] {
            // The search box named by the row. For the code row it already holds the code
            // OpenForBook gave it.
            auto *edit = form.findChild<QLineEdit *>(box);
            QVERIFY(edit);
            edit->setFocus();
            if (box == u"edtAuthor")
                QTest::keyClicks(edit, QStringLiteral("Aaronovitch"));
            // Return searches while the dialog stays open, and its result is still Rejected.
            QTest::keyClick(edit, Qt::Key_Return);
            QVERIFY(form.isVisible());
            QCOMPARE(form.result(), int(QDialog::Rejected));
            QTRY_VERIFY_WITH_TIMEOUT(ui.lstResults->count() > 0, 20000);
            QVERIFY(m_ui.messages.isEmpty());
            // This is set only when every check above passed, so the check after the run fails if
            // this lambda returned early.
            stillOpen = form.isVisible();
        }();
        QMetaObject::invokeMethod(&form, &TWebServiceForm::reject);
        return int(QDialog::Rejected);
    });
    // Opened for new books without an author, the form has nothing to search until Return is
    // pressed.
    if (newBooks)
        form.OpenForNewBooks();
    else
        form.OpenForBook(box == u"edtCode" ? QStringLiteral("0439784549") : QString(), QString(), QString(),
                         QStringLiteral("Livre"));
    QVERIFY(stillOpen);
}

void TestWebServiceForm::editorPicturesFirst_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::newRow("pictures copied") << true;
    QTest::newRow("picture folder unusable") << false;
}

// The main window's look-up for the book editor: the chosen book's pictures
// are in the picture folder before the editor hears of the book; when they
// cannot be, the editor gets nothing at all and the user is told.
void TestWebServiceForm::editorPicturesFirst()
{
    QFETCH(bool, folderWritable);
    // The temporary folder, with everything the window writes in it, is removed when the test
    // ends.
    QTemporaryDir folder;
    for (const char *pictures : {"Livre", "Auteur"}) // the default picture folders, there already
        QDir().mkpath(folder.filePath(QLatin1String(pictures)));
    TTestWindow w(folder.path());
    TConfiguration &config = w.library.configuration();
    QDir().mkpath(folder.filePath(QStringLiteral("cache")));
    config.setCacheFolder(folder.filePath(QStringLiteral("cache")));
    config.RepertImages = QStringLiteral("images");
    // Values the editor already has are kept rather than replaced.
    config.ReplaceExistingValues = false;
    config.LookupSources = QStringLiteral("catalogue"); // the canned catalogue alone
    const QString images = QDir(config.programFolder()).absoluteFilePath(QStringLiteral("images"));
    if (folderWritable) {
        QVERIFY(QDir().mkpath(images));
    } else {
        // A file at the picture folder's path stops the folder from being made.
        QFile blocker(images); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    // The dialog comes from the main window's look-up commands, given the local server's source.
    auto *commands = w.main->findChild<TLookupCommands *>();
    QVERIFY(commands);
    TWebServiceForm &form = commands->form();
    giveSource(form);
    const Widgets ui(form);
    TModalRunner::setDriver([&](QDialog &) -> int {
        [&] {
            QTest::mouseClick(ui.btnSearch, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(ui.lstResults->count(), 10, 20000);
            // The first book's pictures have been downloaded before OK.
            QTRY_VERIFY_WITH_TIMEOUT(!ui.lblPictureCount->text().isEmpty(), 20000);
        }();
        QMetaObject::invokeMethod(&form, &TWebServiceForm::accept);
        return form.result();
    });
    TEditorValues values;
    values.title = QStringLiteral("Mon titre");
    TEditorMerge merge;
    // The look-up for the editor, by author, with the editor's typed title in values.
    const bool merged = commands->lookUpForEditor(QString(), QStringLiteral("Aaronovitch"), QString(),
                                                  QStringLiteral("Livre"), values, merge);
    // The cache folder after the look-up, where the downloaded pictures wait until they are
    // placed.
    const QStringList cached = QDir(config.cacheFolder()).entryList(QDir::Files);
    if (!folderWritable) {
        QVERIFY(!merged);
        // When the pictures cannot be placed, the merge stays empty and one message says the book
        // was not modified.
        QVERIFY2(merge.values.isEmpty() && merge.pictures.isEmpty() && !merge.setAuthors, "the editor gets nothing");
        QCOMPARE(w.answers.messages.size(), 1);
        QVERIFY2(w.answers.messages.first().contains(QStringLiteral("le livre n'a pas été modifié")),
                 qPrintable(w.answers.messages.first()));
        // The downloaded pictures stay in the cache, and the blocking file is still a file.
        QVERIFY2(!cached.isEmpty(), "the downloaded pictures stay for another try");
        QVERIFY(QFileInfo(images).isFile());
        return;
    }
    QVERIFY(merged);
    QVERIFY(w.answers.messages.isEmpty());
    QVERIFY(merge.setPictures);
    QVERIFY(!merge.pictures.isEmpty());
    for (const QString &picture : merge.pictures) {
        // Each picture is in the picture folder, named after the editor's title "Mon titre".
        QVERIFY2(picture.startsWith(images + u'/' + QStringLiteral("Mon titre")), qPrintable(picture));
        QVERIFY(QFile::exists(picture));
    }
    // Once the pictures are placed, the cache holds none of them.
    QVERIFY2(cached.isEmpty(), qPrintable(cached.join(u' ')));
}

// The moc output is included because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestWebServiceForm)
#include "tst_webserviceform.moc"

TWebServiceForm &TestWebServiceForm::makeBookSourcesForm(const QString &order)
{
    // The sources in the given order, each addressed to a path on the local server. With pictures
    // off, no /img requests are made.
    m_config->LookupSources = order;
    m_config->BnfAddress = m_server.url("/sru").toString();
    m_config->GoogleBooksAddress = m_server.url("/gb").toString();
    m_config->RatesAddress = m_server.url("/ecb/eurofxref-daily.xml").toString();
    m_config->Import.Pictures = false;
    // Only this dialog's requests are recorded.
    m_paths.clear();
    m_form = std::make_unique<TWebServiceForm>(*m_c, m_ui);
    // The named factory makes the real sources from the configuration. Web book sources get no
    // spacing between requests.
    m_form->setNamedSourceFactory([this](const QString &name, QObject *parent) {
        TLookupSource *source = TLookupSources::make(name, *m_config, parent);
        if (auto *web = qobject_cast<TWebBookSource *>(source))
            web->setSpacingMs(0);
        return source;
    });
    // A rates folder of each dialog's own: nothing kept from another case.
    m_form->rates()->setCacheFolder(m_home.path() + QStringLiteral("/rates%1").arg(++m_formCount));
    // Online, so the sources really send their requests.
    m_form->setOnline(true);
    return *m_form;
}

QAction *TestWebServiceForm::menuAction(const QString &text) const
{
    // The first action whose text matches exactly, or null when none does.
    for (QAction *a : m_form->findChild<QToolButton *>(QStringLiteral("btnSearch"))->menu()->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

void TestWebServiceForm::sourceChosenInTheDropDown()
{
    TWebServiceForm &form = makeBookSourcesForm(QStringLiteral("bnf,googlebooks"));
    const Widgets ui(form);
    QStringList offered;
    TModalRunner::setDriver([&](QDialog &) -> int {
        [&] {
            for (QAction *a : ui.btnSearch->menu()->actions())
                if (!a->isSeparator())
                    offered << a->text();
            // Every source, first; the BnF finds the code.
            QCOMPARE(form.sourceChoice(), -1);
            QTest::mouseClick(ui.btnSearch, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(ui.lstResults->count(), 1, 20000);
            QTRY_VERIFY_WITH_TIMEOUT(!ui.edtTitleDetail->text().isEmpty(), 20000);
            QVERIFY(form.currentBook()->ASIN.startsWith(u"bnf:"_s));
            // The first source found the code, so the second was never asked.
            QVERIFY(!m_paths.join(' ').contains("/gb/"));
            // Google Books chosen in the drop-down: the same code searched there.
            QAction *google = menuAction(QStringLiteral("Google Books"));
            QVERIFY(google);
            m_paths.clear();
            // Choosing a source in the drop-down searches again with the same code at that source
            // only, and checks its entry.
            google->trigger();
            QTRY_VERIFY_WITH_TIMEOUT(form.currentBook() && form.currentBook()->ASIN == u"googlebooks:R7YsowJI9-IC"_s,
                                     20000);
            // Index 1 is the second source in the order given, counted from 0.
            QCOMPARE(form.sourceChoice(), 1);
            QVERIFY(google->isChecked());
            QCOMPARE(ui.lstResults->count(), 1);
            QCOMPARE(ui.edtTitleDetail->text(), QStringLiteral("Harry Potter and the Half-Blood Prince"));
            QVERIFY(m_paths.join(' ').contains("/gb/volumes?q=isbn:0439784549"));
            QVERIFY(!m_paths.join(' ').contains("/sru?"));
        }();
        QMetaObject::invokeMethod(&form, &TWebServiceForm::accept);
        return form.result();
    });
    QVERIFY(form.OpenForBook(QStringLiteral("0439784549"), QString(), QString(), QStringLiteral("Livre")));
    // The menu offers all sources first, then each one, in the configured order, with separators
    // skipped.
    QCOMPARE(offered, QStringList({QStringLiteral("Toutes les sources, dans l'ordre"), QStringLiteral("BnF"),
                                   QStringLiteral("Google Books")}));
    QCOMPARE(form.currentBook()->Publisher, QStringLiteral("Scholastic Inc."));
}

void TestWebServiceForm::dollarPriceInEurosWithItsRates_data()
{
    QTest::addColumn<bool>("lastRates");
    QTest::addColumn<int>("mainCurrency");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QString>("rates");
    // 29.99 USD: 1.179 dollars to the euro on 11 June 2018, 1.3325 by default.
    QTest::newRow("the day's rates") << true << 0 << u"25,44"_s << u"€"_s << u"taux BCE du 11/06/2018"_s;
    QTest::newRow("the default rates") << false << 0 << u"22,51"_s << u"€"_s << u"taux par défaut"_s;
    // Main currency 6 gives the same euro price and label as 0.
    QTest::newRow("the site's currency is the euro's") << true << 6 << u"25,44"_s << u"€"_s
                                                       << u"taux BCE du 11/06/2018"_s;
    // With dollars as the main currency the price stays as received, and the rates label is empty.
    QTest::newRow("dollars wanted: as received") << true << 1 << u"29,99"_s << u"$"_s << QString();
    QTest::newRow("pounds wanted") << true << 3 << u"22,43"_s << u"£"_s << u"taux BCE du 11/06/2018"_s;
}

void TestWebServiceForm::dollarPriceInEurosWithItsRates()
{
    QFETCH(bool, lastRates);
    QFETCH(int, mainCurrency);
    QFETCH(QString, price);
    QFETCH(QString, symbol);
    QFETCH(QString, rates);
    // LastRates decides whether the day's rates are fetched, which the last check confirms through
    // the /ecb/ requests.
    m_config->LastRates = lastRates;
    m_config->MainCurrency = mainCurrency;
    TWebServiceForm &form = makeBookSourcesForm(QStringLiteral("googlebooks"));
    const Widgets ui(form);
    auto *edtPrice = ui.get<QLineEdit>("edtPrice");
    auto *lblCurrency = ui.get<QLabel>("lblCurrency");
    TModalRunner::setDriver([&](QDialog &) -> int {
        [&] {
            QTest::mouseClick(ui.btnSearch, Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!ui.edtTitleDetail->text().isEmpty(), 20000);
            QCOMPARE(edtPrice->text(), price);
            QCOMPARE(lblCurrency->text(), symbol);
            QCOMPARE(form.ratesLabel()->text(), rates);
            // The rates label is visible even when its text is empty, as in the dollars row.
            QVERIFY(form.ratesLabel()->isVisibleTo(&form));
        }();
        QMetaObject::invokeMethod(&form, &TWebServiceForm::accept);
        return form.result();
    });
    QVERIFY(form.OpenForBook(QStringLiteral("0439784549"), QString(), QString(), QStringLiteral("Livre")));
    // The book keeps the converted price as the same text the price box shows.
    QCOMPARE(form.currentBook()->MainCost.amount, price);
    QCOMPARE(m_paths.join(' ').contains("/ecb/"), lastRates);
}
