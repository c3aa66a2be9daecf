/*
 * Saves the read-only view forms for an author, a book on both its pages and in a bad-code state,
 * up to three loans and a borrower, all taken from the collections. For each kind it takes the
 * first record with the wanted details, falling back to the first record. The author and book are
 * worked on as copies, so the pictures, links, flags and code given to them stay off the stored
 * records. The local save hides each form after grabbing it, and the book and loan forms are
 * reloaded between shots.
 */
#include "TViewGallery.h"

#include "ui/editing/TViewAuthorForm.h"
#include "ui/editing/TViewBookForm.h"
#include "core/TConfiguration.h"
#include "data/TCollections.h"
#include "app/gallery/TGallery.h"
#include "ui/loans/TViewBorrowerForm.h"
#include "ui/loans/TViewLoanForm.h"
#include "ui_TViewBookForm.h"

#include <QDir>
#include <QImage>
#include <QPainter>

namespace {

using S = TGradientBackground::Surface;

// Hiding after the grab lets the same form be loaded and shown again for the next picture.
bool save(QWidget &widget, const QString &folder, const QString &name)
{
    const bool ok = TGallery::saveWidget(widget, folder, name);
    widget.hide();
    return ok;
}

// A plain drawn portrait, so the author's picture frame has something to show.
QString drawPortrait(const QString &folder)
{
    // The figure is drawn from fixed shapes, and each call overwrites the same portrait.jpg,
    // creating its folder when needed.
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(QColor(0xD8, 0xCF, 0xB8));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x3A, 0x3A, 0x48));
    p.drawEllipse(QRectF(60, 250, 180, 220));
    p.setBrush(QColor(0xE8, 0xC4, 0xA0));
    p.drawEllipse(QRectF(95, 90, 110, 140));
    p.setBrush(QColor(0xF2, 0xF2, 0xF2));
    p.drawEllipse(QRectF(105, 175, 90, 70));
    p.end();
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/portrait.jpg");
    image.save(path, "JPEG", 85);
    return path;
}

} // namespace

bool renderViewGallery(const QString &folder, TCollections &collections, QWidget *parent)
{
    TConfiguration &config = collections.configuration();
    bool ok = true;

    // The author with the most details, given a portrait and a link.
    if (collections.authors().count() > 0) {
        // Stays on the first author when none has a death date, comments and a nickname.
        const TAuthor *chosen = collections.authors().at(0);
        for (int i = 0; i < collections.authors().count(); ++i) {
            const TAuthor *a = collections.authors().at(i);
            if (!a->DeathDate().isEmpty() && !a->Comments().isEmpty() && !a->NickName().isEmpty()) {
                chosen = a;
                break;
            }
        }
        TAuthor author(&config);
        // A copy, so the portrait and link below do not reach the collection.
        author.AssignFrom(*chosen);
        // The drawn portrait replaces any pictures the author had.
        author.Pictures.assign({drawPortrait(QDir::tempPath() + QStringLiteral("/tomary-gallery/portraits"))});
        author.Links.assign({QStringLiteral("https://fr.wikipedia.org/wiki/") + author.LastName()});
        TViewAuthorForm view(config, parent);
        view.load(author, S::AuthorDialog);
        ok &= save(view, folder, QStringLiteral("view-author"));
    }

    // A book with a cover, a summary and flags, on both pages.
    TBookCollection &books = collections.books();
    if (books.count() > 0) {
        const TBook *chosen = books.at(0);
        for (int i = 0; i < books.count(); ++i) {
            const TBook *b = books.at(i);
            if (!b->Pictures.isEmpty() && !b->Summary().isEmpty()) {
                chosen = b;
                break;
            }
        }
        TBook book(&config, false);
        book.AssignFrom(*chosen);
        // Flags 1 and 3 are switched on so the view shows some flags.
        book.SetFlag(1, true);
        book.SetFlag(3, true);
        // Keywords are supplied only when the chosen book has none.
        if (book.Keywords().isEmpty())
            book.SetKeywords(QStringLiteral("roman, classique"));
        TViewBookForm view(config, parent);
        view.load(book, S::BookDialog);
        ok &= save(view, folder, QStringLiteral("view-book-general"));
        // The second page of the book's tabs is the details picture.
        view.form()->pgcBook->setCurrentIndex(1);
        ok &= save(view, folder, QStringLiteral("view-book-details"));
        // From the search tab, a code that is neither ISBN nor EAN while the
        // check is on.
        const bool check = config.CheckIsbnCode;
        // The previous setting is kept and restored after the shot, so the configuration ends
        // unchanged.
        config.CheckIsbnCode = true;
        book.SetCode(QStringLiteral("2070-3682"));
        book.SetRating(QStringLiteral("Très bien"));
        view.load(book, S::SearchDialog);
        ok &= save(view, folder, QStringLiteral("view-book-bad-code"));
        config.CheckIsbnCode = check;
    }

    // Loans: one late, one still running, one returned.
    {
        // The first loan of each kind is kept: one that is not open counts as returned, an open
        // overdue one as late, any other open one as running. A kind with no loan gets no picture.
        const TLoan *late = nullptr, *ahead = nullptr, *returned = nullptr;
        for (int i = 0; i < collections.loans().count(); ++i) {
            const TLoan *loan = collections.loans().at(i);
            if (!loan->IsOpen())
                returned = returned ? returned : loan;
            else if (loan->IsOverdueLoan())
                late = late ? late : loan;
            else
                ahead = ahead ? ahead : loan;
        }
        TViewLoanForm view(config, parent);
        const std::pair<const TLoan *, const char *> shown[] = {
            {late, "view-loan-late"}, {ahead, "view-loan-ahead"}, {returned, "view-loan-returned"}};
        for (const auto &[loan, name] : shown) {
            if (!loan)
                continue;
            view.load(*loan, S::LoanDialog);
            ok &= save(view, folder, QString::fromLatin1(name));
        }
    }

    // The borrower with an address.
    if (collections.borrowers().count() > 0) {
        // The first borrower with an address, else the first borrower.
        const TBorrower *chosen = collections.borrowers().at(0);
        for (int i = 0; i < collections.borrowers().count(); ++i) {
            if (!collections.borrowers().at(i)->Text(BorrowerColumn::Address).isEmpty()) {
                chosen = collections.borrowers().at(i);
                break;
            }
        }
        TViewBorrowerForm view(config, parent);
        view.load(*chosen, S::BorrowerDialog);
        ok &= save(view, folder, QStringLiteral("view-borrower"));
    }
    // With empty collections no picture is made and the result is still true.
    return ok;
}
