/*
 * Drives the web-lookup dialog with canned sources, so its pictures need no network. The factories
 * return a TCannedSource for each search, and it answers on the next event-loop pass. Covers are
 * drawn beforehand into a temporary download cache, under the names TPictureNames::cacheName gives
 * for the same addresses the canned books carry. Each OpenFor... call runs the dialog modally; the
 * TModalRunner driver, keyed by the current shot name, settles events, adjusts the dialog, saves
 * it and rejects it. The configuration values that are changed are saved first and restored at the
 * end.
 */
#include "TLookupGallery.h"

#include "app/gallery/TGallery.h"
#include "core/TConfiguration.h"
#include "core/TPictureNames.h"
#include "data/TCollections.h"
#include "lookup/TLookupSource.h"
#include "ui/lookup/TWebServiceForm.h"
#include "ui/widgets/TModalRunner.h"
#include "core/TUserInteraction.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

QUrl coverAddress(const QString &asin, int n)
{
    // The addresses only have to match: the canned books and the cache filling both call this
    // function, so the cached file names agree.
    return QUrl(QStringLiteral("http://127.0.0.1:9/covers/%1-%2.png").arg(asin).arg(n));
}

// A cover as a shop shows it: a coloured page with the title.
QImage cover(const QString &title, int n)
{
    QImage image(200, 300, QImage::Format_RGB32);
    // n selects both the background and the footer text: 1 draws the primary cover, and any other
    // value draws the variant.
    image.fill(n == 1 ? QColor::fromRgb(0x1F4E79) : QColor::fromRgb(0x7A2E1F));
    QPainter p(&image);
    p.setPen(Qt::white);
    QFont font = p.font();
    font.setPixelSize(26);
    font.setBold(true);
    p.setFont(font);
    p.drawText(image.rect().adjusted(14, 40, -14, -40), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, title);
    font.setPixelSize(16);
    font.setBold(false);
    p.setFont(font);
    p.drawText(image.rect().adjusted(14, 0, -14, -24), Qt::AlignHCenter | Qt::AlignBottom,
               n == 1 ? QStringLiteral("Ben Aaronovitch") : QStringLiteral("dtv"));
    return image;
}

// Answers every call at once with a few books, or with a failure.
class TCannedSource final : public TLookupSource
{
public:
    // The books of one of the book catalogues.
    TCannedSource(QList<TAmazonBook> items, QObject *parent)
        : TLookupSource(parent)
        , m_failing(false)
        , m_items(std::move(items))
    {
    }
    // All six books are always built; the failing flag only empties GetItems and changes the error
    // text and the totals.
    explicit TCannedSource(bool failing, QObject *parent)
        : TLookupSource(parent)
        , m_failing(failing)
    {
        const char *titles[] = {"Rivers of London", "Moon over Soho", "Whispers Under Ground", "Broken Homes",
                                "Foxglove Summer", "The Hanging Tree"};
        for (int i = 0; i < 6; ++i) {
            TAmazonBook b;
            // For example, i = 2 gives "B000000002", and the same ASIN keys that book's covers.
            b.ASIN = QStringLiteral("B00000000%1").arg(i);
            b.Title = QString::fromLatin1(titles[i]);
            b.Author = QStringLiteral("Ben Aaronovitch");
            b.Creators = {{QStringLiteral("DefaultAuthor"), QStringLiteral("Ben Aaronovitch")}};
            b.Binding = QStringLiteral("Taschenbuch");
            b.Publisher = QStringLiteral("dtv");
            b.PublishedYear = QString::number(2011 + i);
            b.NumberOfPages = QString::number(380 + 12 * i);
            // 3417 + 101·i, padded to four digits: i = 0 gives "3423213417" (the code searched
            // below), and i = 5 gives 3922, so "3423213922".
            b.ISBN = QStringLiteral("342321%1").arg(3417 + i * 101, 4, 10, QLatin1Char('0'));
            b.Cycle = QStringLiteral("Peter Grant");
            b.Volume = QString::number(i + 1);
            b.ReceivedTitle = b.Title + QStringLiteral(" (Peter Grant, Band %1)").arg(i + 1);
            b.URL = QStringLiteral("https://www.example.org/dp/") + b.ASIN;
            b.MainCost = {QStringLiteral("9,95"), QStringLiteral("EUR")};
            b.MainPackageDimensions = {QStringLiteral("190"), QStringLiteral("190"), QStringLiteral("120"),
                                       QStringLiteral("340"), QStringLiteral("millimeters"), QStringLiteral("grams")};
            // Two covers, already in the download cache (renderLookupGallery).
            for (int n : {1, 2}) {
                TAmazonPicture &picture = b.AddPicture(n == 1 ? QStringLiteral("primary") : QStringLiteral("variant"));
                picture.large = coverAddress(b.ASIN, n).toString();
            }
            b.Reviews = {{QStringLiteral("Kurzbeschreibung"),
                          QStringLiteral("Peter Grant ist Police Constable in London, als ihm ein Geist begegnet.")}};
            m_items.append(b);
        }
    }
    // Every request ignores its arguments and answers with the same list.
    void LookupByCode(const QString &, TIdType, int) override { answer(); }
    void SearchByAuthorTitle(const QString &, const QString &, int) override { answer(); }
    // Narrows GetItems to one ASIN until the queued answer has been emitted.
    void details(const QString &asin) override
    {
        m_asin = asin;
        answer();
    }
    void cancel() override {}
    bool isBusy() const override { return m_busy; }
    void GetItems(QList<TAmazonBook> &list) const override
    {
        list.clear();
        if (m_failing)
            return;
        // An empty m_asin returns every book.
        for (const TAmazonBook &b : m_items)
            if (m_asin.isEmpty() || b.ASIN == m_asin)
                list.append(b);
    }
    QString errorText() const override
    {
        return m_failing ? QStringLiteral("Trop de requêtes ont été envoyées au service : réessayez dans un instant.")
                         : QString();
    }
    // The six built-in books report 46 results on 5 pages; a catalogue list reports its own size
    // on one page; a failing source reports zero.
    int totalResults() const override { return m_failing ? 0 : m_items.size() == 6 ? 46 : int(m_items.size()); }
    int totalPages() const override { return m_failing ? 0 : m_items.size() == 6 ? 5 : 1; }

private:
    // Busy until a zero-delay timer fires, so finished arrives after the caller has returned, on a
    // later event-loop pass. m_asin is cleared only after the signal, so slots calling GetItems
    // during finished still get the narrowed list.
    void answer()
    {
        m_busy = true;
        QTimer::singleShot(0, this, [this] {
            m_busy = false;
            Q_EMIT finished(m_failing ? Status::Failed : Status::Found);
            m_asin.clear();
        });
    }
    bool m_failing;
    bool m_busy = false;
    QString m_asin;
    QList<TAmazonBook> m_items;
};

// One volume as the BnF's UNIMARC record and Google Books' volume give it.
QList<TAmazonBook> catalogueBook(bool bnf)
{
    TAmazonBook b;
    // With bnf true this builds the French edition with a translator, cycle, volume and euro
    // price. Otherwise it builds the US edition priced in dollars, with a euro conversion and the
    // text for its rates.
    b.ASIN = bnf ? QStringLiteral("bnf:ark:/12148/cb40047391t") : QStringLiteral("googlebooks:R7YsowJI9-IC");
    b.Title = bnf ? QStringLiteral("Harry Potter et le prince de sang-mêlé")
                  : QStringLiteral("Harry Potter and the Half-Blood Prince");
    b.Author = QStringLiteral("J. K. Rowling");
    b.Creators = {{QStringLiteral("Auteur"), QStringLiteral("J. K. Rowling")}};
    if (bnf) {
        b.Creators.append({QStringLiteral("Traducteur"), QStringLiteral("Jean-François Ménard")});
        b.Author = QStringLiteral("Several");
        b.Cycle = QStringLiteral("Harry Potter");
        b.Volume = QStringLiteral("6");
        b.Publisher = QStringLiteral("Gallimard jeunesse");
        b.PublishedYear = QStringLiteral("2005");
        b.NumberOfPages = QStringLiteral("760");
        b.ISBN = QStringLiteral("2070572676");
        b.EAN = QStringLiteral("9782070572670");
        b.Cost = b.MainCost = {QStringLiteral("25,00"), QStringLiteral("EUR")};
        b.URL = QStringLiteral("https://catalogue.bnf.fr/ark:/12148/cb40047391t");
    } else {
        b.Publisher = QStringLiteral("Scholastic Inc.");
        b.PublishedYear = QStringLiteral("2005");
        b.NumberOfPages = QStringLiteral("652");
        b.ISBN = QStringLiteral("0439784549");
        b.EAN = QStringLiteral("9780439784542");
        b.Cost = {QStringLiteral("29,99"), QStringLiteral("USD")};
        b.MainCost = {QStringLiteral("25,44"), QStringLiteral("EUR")};
        b.MainCostRates =
            QCoreApplication::translate("TAmazonCurrency", "taux BCE du %1").arg(QStringLiteral("11/06/2018"));
        b.URL = QStringLiteral("https://books.google.fr/books?id=R7YsowJI9-IC");
        b.Reviews = {{QStringLiteral("Google Books"), QStringLiteral("The war against Voldemort is not going well.")}};
    }
    return {b};
}

// Twenty event-loop passes let the timer answers, the list filling and the repaints finish before
// a picture.
void settle()
{
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
}

} // namespace

bool renderLookupGallery(const QString &folder, TCollections &collections, QWidget *parent)
{
    bool ok = true;
    // Every message the dialog raises goes to the gallery's chosen interaction, which is silent
    // unless one has been set.
    TWebServiceForm form(collections, TGallery::interaction(), parent);
    form.setOnline(true);
    // The author dialog is the main window's to give; here it offers nothing.
    form.setAuthorEditor([](TLookupAuthor &, bool, QWidget *) { return false; });
    bool failing = false;
    // failing is captured by reference, so each source the factory makes reads its current value;
    // setting it before an OpenFor... call changes the searches that call starts.
    form.setSourceFactory([&failing](int, QObject *p) { return new TCannedSource(failing, p); });
    // The name "bnf" gives the French record; any other catalogue name gives the Google Books
    // record.
    form.setNamedSourceFactory([](const QString &name, QObject *p) -> TLookupSource * {
        return new TCannedSource(catalogueBook(name == u"bnf"), p);
    });
    TConfiguration &config = collections.configuration();
    // Every configuration value changed below is saved here and restored before returning.
    const QString sources = config.LookupSources;
    const bool pictures = config.Import.Pictures;
    config.LookupSources = QStringLiteral("catalogue");
    const bool detailed = config.DetailedMode;
    const bool automatic = config.AutomaticSearch;
    const bool byCode = config.SearchByCode;
    const QString cacheFolder = config.cacheFolder();
    config.AutomaticSearch = true;
    // The covers are in the download cache already: nothing is fetched.
    QTemporaryDir cache;
    config.setCacheFolder(cache.path());
    {
        // A parentless, non-failing source, used only to list the six books whose covers are
        // cached.
        const TCannedSource books(false, nullptr);
        QList<TAmazonBook> items;
        books.GetItems(items);
        // Two covers for each book, saved under the cache names of their addresses, so the dialog
        // finds them without fetching.
        for (const TAmazonBook &b : items)
            for (int n : {1, 2})
                cover(b.Title, n).save(QDir(cache.path()).filePath(TPictureNames::cacheName(coverAddress(b.ASIN, n),
                                                                                            QStringLiteral(".png"))));
    }

    QString shot;
    // Captures by reference and always returns Rejected, so each OpenFor... call gives exactly one
    // picture, chosen by the value of shot.
    TModalRunner::setDriver([&](QDialog &) {
        settle();
        if (shot == u"lookup-sources-menu") {
            // The search button's drop-down, open.
            QMenu *menu = form.findChild<QToolButton *>(QStringLiteral("btnSearch"))->menu();
            menu->popup(form.mapToGlobal(QPoint(10, 10)));
            settle();
            ok &= TGallery::saveWidget(*menu, folder, shot);
            menu->hide();
            return int(QDialog::Rejected);
        }
        if (shot == u"lookup-googlebooks-dollars") {
            // Google Books chosen in the drop-down after the BnF answered.
            form.chooseSource(2);
            settle();
        }
        if (shot == u"lookup-new-books-selected") {
            auto *list = form.findChild<QListWidget *>(QStringLiteral("lstResults"));
            // Rows 0, 2 and 3 are selected before the picture.
            for (int row : {0, 2, 3})
                list->item(row)->setSelected(true);
            settle();
        }
        ok &= TGallery::saveWidget(form, folder, shot);
        return int(QDialog::Rejected);
    });

    // DetailedMode is on for the first shot and off for the second, so the dialog is shown
    // detailed and then compact.
    config.DetailedMode = true;
    shot = QStringLiteral("lookup-book-details");
    form.OpenForBook(QStringLiteral("3423213417"), QStringLiteral("Aaronovitch Ben"),
                     QStringLiteral("Rivers of London"),
                     QCoreApplication::translate("TBookEditor", "Modification du livre"));
    config.DetailedMode = false;
    shot = QStringLiteral("lookup-book-compact");
    form.OpenForBook(QStringLiteral("3423213417"), QString(), QString(),
                     QCoreApplication::translate("TBookEditor", "Ajout d'un nouveau livre"));
    config.DetailedMode = true;
    shot = QStringLiteral("lookup-new-books-selected");
    form.OpenForNewBooks(QStringLiteral("Aaronovitch"));
    // Set before the fourth opening, so its source answers Failed and the dialog shows the error
    // text.
    failing = true;
    shot = QStringLiteral("lookup-error");
    form.OpenForNewBooks(QStringLiteral("Aaronovitch"));

    // The book catalogues, in the default order.
    failing = false;
    // Four sources, in the default order; picture import is turned off for the catalogue shots.
    config.LookupSources = QStringLiteral("bnf,openlibrary,googlebooks,catalogue");
    config.Import.Pictures = false;
    shot = QStringLiteral("lookup-sources-menu");
    form.OpenForBook(QStringLiteral("0439784549"), QString(), QString(),
                     QCoreApplication::translate("TBookEditor", "Modification du livre"));
    shot = QStringLiteral("lookup-bnf-result");
    form.OpenForBook(QStringLiteral("2070572676"), QString(), QString(),
                     QCoreApplication::translate("TBookEditor", "Modification du livre"));
    shot = QStringLiteral("lookup-googlebooks-dollars");
    form.OpenForBook(QStringLiteral("0439784549"), QString(), QString(),
                     QCoreApplication::translate("TBookEditor", "Modification du livre"));
    // The driver is cleared, so later modal dialogs are no longer intercepted.
    TModalRunner::setDriver(nullptr);

    // Puts back every value saved above, including the original cache folder, before the temporary
    // cache is removed.
    config.LookupSources = sources;
    config.Import.Pictures = pictures;
    config.DetailedMode = detailed;
    config.AutomaticSearch = automatic;
    config.SearchByCode = byCode;
    config.setCacheFolder(cacheFolder);
    return ok;
}
