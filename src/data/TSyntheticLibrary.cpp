/*
 * Builds a test library of invented books from a seed: every value comes from one QRandomGenerator
 * inside Draw, so a given seed always gives the same sequence of draws. Word lists are built once
 * on first use; title, slug, isbn13, amount and lines turn draws into field texts. fillOptions
 * sets the database options to match the flag and role labels the books use, and generate appends
 * the books. Record identifiers come from a private manual clock, never from the real one.
 */
#include "TSyntheticLibrary.h"

#include "core/TClock.h"
#include "core/TCodes.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "data/TRecordId.h"

#include <QRandomGenerator>

namespace {

// UTF-8 word lists, read once.
QStringList words(const char *const *list, int size)
{
    // size is the number of entries in list; each entry is decoded as UTF-8.
    QStringList result;
    for (int i = 0; i < size; ++i)
        result << QString::fromUtf8(list[i]);
    return result;
}
// Each use defines a function whose static list is built on its first call and then returned by
// reference on every call.
#define TOMARY_WORDS(name, ...)                                                                                        \
    const QStringList &name()                                                                                          \
    {                                                                                                                  \
        static const char *const raw[] = {__VA_ARGS__};                                                                \
        static const QStringList list = words(raw, int(std::size(raw)));                                               \
        return list;                                                                                                   \
    }

// The names include accented and ligature letters, apostrophes and particles such as "de La
// Fontaine", so sorting, searching and the slug all meet them.
TOMARY_WORDS(lastNames, "Martin", "Bernard", "Dubois", "Thomas", "Robert", "Richard", "Petit", "Durand", "Leroy",
             "Moreau", "Lefèvre", "Garnier", "Faure", "Rousseau", "Blanc", "Guérin", "Müller", "Hélias", "Côté",
             "Bélanger", "Gagné", "Lévesque", "Chênedollé", "Dumézil", "Smith", "Johnson", "Brown", "Taylor",
             "Wilson", "O'Brien", "MacLeod", "Brontë", "Nuñez", "García", "Åström", "Ægidius", "Østergaard",
             "Zoë", "Saint-Exupéry", "de La Fontaine", "du Maurier", "Le Guin")
TOMARY_WORDS(firstNames, "Jean", "Marie", "Émile", "Hélène", "François", "Françoise", "Jérôme", "Chloé", "Zoé",
             "Anaïs", "Noël", "Joël", "Gaëlle", "Agnès", "Benoît", "Céline", "Thérèse", "André", "Léa", "Mathéo",
             "Anne", "Paul", "John", "Mary", "Elizabeth", "William", "Charlotte", "Emily", "George", "Ursula",
             "Ann", "Renée", "Björn", "Søren", "José", "Iñès")
TOMARY_WORDS(nickNames, "Le Vicomte", "Alcofribas", "Vercors", "Stendhal", "Colette", "Pierre Loti", "Saki",
             "Lewis Carroll", "Mark Twain", "George Eliot", "Anatole", "Boz")
TOMARY_WORDS(frenchNouns, "mémoire", "forêt", "rivière", "château", "île", "cœur", "été", "hiver", "fenêtre",
             "lumière", "silence", "frontière", "rêve", "chemin", "étoile", "mer", "ville", "nuit", "âme", "écume",
             "horloge", "mystère", "voyage", "héritage", "secret", "jardin", "dernière lettre", "maison")
TOMARY_WORDS(frenchAdjectives, "perdu", "éternel", "oublié", "secret", "dernier", "premier", "étrange", "noir",
             "doré", "lointain", "silencieux", "brûlant")
TOMARY_WORDS(englishNouns, "Garden", "River", "Shadow", "Empire", "Winter", "Promise", "Harbour", "Lighthouse",
             "Voyage", "Inheritance", "Clockmaker", "Letters", "Orchard", "Island", "Storm", "Crown")
TOMARY_WORDS(englishAdjectives, "Silent", "Forgotten", "Last", "Golden", "Hidden", "Distant", "Broken", "Secret",
             "Burning", "Endless")
TOMARY_WORDS(publishers, "Gallimard", "Flammarion", "Le Seuil", "Albin Michel", "Actes Sud", "Éditions de Minuit",
             "Grasset", "Hachette", "Le Livre de Poche", "Folio", "Penguin Books", "Vintage", "HarperCollins",
             "Bragelonne", "L'École des loisirs", "Presses de la Cité")
TOMARY_WORDS(collections, "Folio", "Blanche", "Points", "Pocket", "J'ai lu", "Babel", "Penguin Classics",
             "Bibliothèque de la Pléiade", "Le Masque", "Présence du futur", "")
TOMARY_WORDS(categories, "Roman", "Policier", "Science-fiction", "Fantastique", "Biographie", "Histoire", "Poésie",
             "Théâtre", "Essai", "Bande dessinée", "Jeunesse", "Voyage", "Cuisine")
TOMARY_WORDS(places, "Paris", "Lyon", "Montréal", "Bruxelles", "Genève", "London", "New York", "Québec",
             "Toulouse", "Édimbourg")
TOMARY_WORDS(locations, "Salon", "Bureau", "Chambre", "Grenier", "Étagère 3", "Cave", "Bibliothèque du haut")
TOMARY_WORDS(formats, "Poche", "Broché", "Relié", "Grand format", "Paperback", "Hardcover")
TOMARY_WORDS(ratings, "Génial", "Très bien", "Bien", "Moyen", "Bof", "Nul", "Non défini")
TOMARY_WORDS(roles, "Traducteur", "Illustrateur", "Préfacier", "Auteur", "Scénariste", "Coloriste")
TOMARY_WORDS(keywords, "aventure", "amour", "guerre", "mer", "enquête", "famille", "exil", "magie", "société",
             "enfance", "voyage", "humour", "politique", "nature")
TOMARY_WORDS(sentences, "Un roman d'apprentissage où rien ne se passe comme prévu.",
             "L'auteur y mêle souvenirs d'enfance et réflexions sur le temps qui passe.",
             "Édition revue et augmentée, avec une préface inédite.",
             "À lire d'une traite, de préférence un soir d'orage.",
             "The narrator returns to the village where everything began.",
             "Prêté deux fois, rendu avec une tache de café page 112.",
             "Dédicacé par l'auteur au salon du livre de Saint-Malo.",
             "Une fresque familiale sur trois générations, de Marseille à Québec.",
             "Les personnages secondaires sont les plus réussis.",
             "Traduction française de 1952, légèrement vieillie mais fidèle.",
             "A quiet, sharp novel about memory and what we choose to forget.",
             "Quelques pages cornées ; couverture « abîmée » mais complète.")

class Draw
{
public:
    // The same seed gives the same generator sequence, and so the same draws in the same order.
    explicit Draw(quint64 seed)
        : m_random(seed)
    {
    }
    // Returns a value from 0 to n - 1; every list passed through pick is non-empty, so n is never
    // 0 there.
    int below(int n) { return int(m_random.bounded(quint32(n))); }
    // Both bounds are included: between(1, 5) is 1 + below(5), a value from 1 to 5.
    int between(int low, int high) { return low + below(high - low + 1); }
    // below(100) gives 0 to 99, so chance(60) is true for 60 of the 100 values.
    bool chance(int percent) { return below(100) < percent; }
    const QString &pick(const QStringList &list) { return list[below(int(list.size()))]; }
    // Each digit is drawn on its own, so leading zeros are kept: digits(8) always has 8
    // characters.
    QString digits(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'0' + below(10));
        return s;
    }

private:
    QRandomGenerator m_random;
};

// Only the first UTF-16 unit is changed ("été" becomes "Été"); an empty text is returned
// unchanged.
QString capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Six patterns with equal odds; the default case is the sixth. Each pick consumes one draw. The
// default builds a plural by appending "s" to a noun.
QString title(Draw &d)
{
    switch (d.below(6)) {
    case 0:
        return capitalised(QStringLiteral("la ") + d.pick(frenchNouns()) + QStringLiteral(" ")
                           + d.pick(frenchAdjectives()));
    case 1:
        return capitalised(QStringLiteral("le ") + d.pick(frenchNouns()) + QStringLiteral(" de l'")
                           + d.pick(frenchNouns()));
    case 2:
        return capitalised(d.pick(frenchNouns())) + QStringLiteral(" et ") + d.pick(frenchNouns());
    case 3:
        return QStringLiteral("The ") + d.pick(englishAdjectives()) + u' ' + d.pick(englishNouns());
    case 4:
        return QStringLiteral("The ") + d.pick(englishNouns()) + QStringLiteral(" of ") + d.pick(englishNouns());
    default:
        return capitalised(QStringLiteral("les ") + d.pick(frenchNouns()) + QStringLiteral("s d'")
                           + d.pick(frenchNouns()));
    }
}

// NFD decomposition splits accented letters into a base letter and a combining mark; the mark
// fails the ASCII test and is dropped, as are apostrophes. Spaces become single hyphens. Example:
// "L'île perdue" gives "lile-perdue". Letters that do not decompose, such as "œ", are dropped
// whole.
QString slug(const QString &text)
{
    QString s;
    for (QChar c : text.normalized(QString::NormalizationForm_D)) {
        if (c.isLetterOrNumber() && c.unicode() < 128)
            s += c.toLower();
        else if (c == u' ' && !s.endsWith(u'-'))
            s += u'-';
    }
    return s;
}

// A 12-digit body (prefix 9782 for 60 of 100 draws, 9780 otherwise, then 8 random digits) plus the
// check digit from eanCheckDigit gives 13 digits.
QString isbn13(Draw &d)
{
    const QString body = (d.chance(60) ? QStringLiteral("9782") : QStringLiteral("9780")) + d.digits(8);
    return body + QChar(u'0' + eanCheckDigit(body));
}

// Whole part from 1 to max, a comma, then two-digit cents: a draw of 7 and then 5 gives "7,05".
QString amount(Draw &d, int max)
{
    return QString::number(d.between(1, max)) + u',' + QString::number(d.below(100)).rightJustified(2, u'0');
}

// Sentences may repeat; they are joined with CRLF line ends.
QString lines(Draw &d, int low, int high)
{
    QStringList l;
    const int n = d.between(low, high);
    for (int i = 0; i < n; ++i)
        l << d.pick(sentences());
    return l.join(QStringLiteral("\r\n"));
}

} // namespace

void TSyntheticLibrary::fillOptions(TDatabaseOptions &options, quint64 seed)
{
    // Options are reset first, so nothing set before survives; the seed appears only in the
    // description.
    options = TDatabaseOptions();
    options.Description = QStringLiteral("Bibliothèque d'essai (graine %1)").arg(seed);
    options.FlagLabels[0] = QStringLiteral("Lu");
    options.FlagLabels[1] = QStringLiteral("Dédicacé");
    options.FlagLabels[2] = QStringLiteral("À offrir");
    // The fourth flag is left without a label, although generate still sets it on some books.
    options.FlagLabels[3] = QString();
    options.CustomFieldLabel = QStringLiteral("Lieu d'édition");
    options.DisplayedRoles = {QStringLiteral("Auteur"), QStringLiteral("Scénariste")};
    options.DefaultLocation = QStringLiteral("Salon");
}

// Appends count books after those already in books; they are kept, and reserve only adds room for
// the new ones.
void TSyntheticLibrary::generate(TBookCollection &books, int count, quint64 seed)
{
    Draw d(seed);
    // Identifiers from a clock of our own, one millisecond or more apart.
    TManualClock clock(QDateTime(QDate(2017, 10, 24), QTime(12, 0)));
    const TConfiguration &config = books.configuration();
    books.reserve(books.count() + count);
    for (int n = 0; n < count; ++n) {
        // The book keeps a pointer to the collection's configuration, which must outlive it.
        auto book = std::make_unique<TBook>(&config, false);
        clock.advanceMs(d.between(1, 5000));
        book->SetId(TRecordId::fromMoment(clock.now()));

        // 70 in 100 books have one author, the rest 2 to 4. The four lists get one entry per
        // author so they stay aligned by index: an absent first or nickname is an empty text, and
        // the first role is always "Auteur".
        const int authors = d.chance(70) ? 1 : d.between(2, 4);
        QStringList last, first, nick, role;
        for (int a = 0; a < authors; ++a) {
            last << d.pick(lastNames());
            first << (d.chance(95) ? d.pick(firstNames()) : QString());
            nick << (d.chance(6) ? d.pick(nickNames()) : QString());
            role << (a == 0 ? QStringLiteral("Auteur") : d.pick(roles()));
        }
        book->AuthorLastNames.assign(last);
        book->AuthorFirstNames.assign(first);
        book->AuthorNickNames.assign(nick);
        book->AuthorRoles.assign(role);

        // The title is kept because the picture and link paths are built from its slug.
        const QString t = title(d);
        book->SetTitle(t);
        if (d.chance(15))
            book->SetOriginalTitle(title(d));
        // The collection list ends with an empty text, so about 1 book in 11 has no collection.
        book->SetCollection(d.pick(collections()));
        book->SetRating(d.pick(ratings()));
        book->SetCategory(d.pick(categories()));
        // 85 in 100 books get an ISBN-13; of the others, 30 in 100 (4.5 in 100 overall) get a
        // 13-digit EAN beginning with 3, and the rest (10.5 in 100) get no code.
        if (d.chance(85)) {
            book->SetCode(isbn13(d));
        } else if (d.chance(30)) {
            const QString body = QStringLiteral("3") + d.digits(11);
            book->SetCode(body + QChar(u'0' + eanCheckDigit(body)));
        }
        // The number is the position within this call, from 1, so a second call numbers its books
        // from 1 again.
        book->SetNumber(QString::number(n + 1));
        if (d.chance(20))
            book->SetSize(d.chance(50) ? QStringLiteral("P") : QStringLiteral("GF"));
        book->SetPublishedYear(QString::number(d.between(1830, 2017)));
        book->SetPublisher(d.pick(publishers()));
        if (d.chance(60))
            book->SetPublishedPlace(d.pick(places()));
        if (d.chance(25)) {
            book->SetCycle(QStringLiteral("Les chroniques de ") + d.pick(places()));
            book->SetVolume(QString::number(d.between(1, 12)));
        }
        book->SetPagesNb(QString::number(d.between(32, 1400)));
        // Days stop at 28 so that every drawn month gives a valid date.
        book->SetAcquisitionDate(formatDate(QDate(d.between(1990, 2017), d.between(1, 12), d.between(1, 28))));
        if (d.chance(80)) {
            book->SetCost(amount(d, 60));
            // Of the books with a cost, 85 in 100 are in euros and the rest split evenly between
            // USD and GBP (7.5 in 100 each).
            book->SetCurrency(d.chance(85) ? QStringLiteral("€") : (d.chance(50) ? QStringLiteral("USD")
                                                                                 : QStringLiteral("GBP")));
        }
        book->SetLocation(d.pick(locations()));
        // Flag 1 is set on 60 in 100 books, flags 2 to 4 on 15 in 100 each.
        for (int f = 1; f <= 4; ++f)
            book->SetFlag(f, d.chance(f == 1 ? 60 : 15));
        if (d.chance(40))
            book->SetComments(lines(d, 1, 4));
        if (d.chance(70)) {
            // Two books with the same title get the same picture path; the second picture, when
            // drawn, adds " #2" before the extension.
            QStringList pictures{QStringLiteral("Images/") + slug(t) + QStringLiteral(".jpg")};
            if (d.chance(15))
                pictures << QStringLiteral("Images/") + slug(t) + QStringLiteral(" #2.jpg");
            book->Pictures.assign(pictures);
        }
        if (d.chance(5)) {
            // ColorTo is given the same value as Color.
            book->Style.Color = d.chance(50) ? 0xCCFFCC : 0xCC99FF;
            book->Style.ColorTo = book->Style.Color;
            book->Style.FontBold = d.chance(50);
        }
        book->SetFormat(d.pick(formats()));
        if (d.chance(50)) {
            book->SetDimensions(QStringLiteral("%1x%2").arg(d.between(105, 240)).arg(d.between(150, 320)));
            book->SetWeight(QString::number(d.between(90, 1600)));
        }
        if (d.chance(20)) {
            // The link is built from the title's slug.
            QStringList links{QStringLiteral("https://fr.wikipedia.org/wiki/") + slug(t)};
            if (d.chance(30))
                links << QStringLiteral("Documents/") + slug(t) + QStringLiteral(".pdf");
            book->Links.assign(links);
        }
        if (d.chance(30))
            book->SetSummary(lines(d, 2, 6));
        if (d.chance(50))
            book->SetKeywords(d.pick(keywords()) + u' ' + d.pick(keywords()));
        if (d.chance(10)) {
            book->SetQuote(amount(d, 300));
            book->SetQuoteCurrency(QStringLiteral("€"));
        }
        // Only 2 in 100 books are reserved; the reservation date is drawn in 2017, months 1 to 10,
        // days 1 to 28.
        if (d.chance(2)) {
            book->SetReserved(true);
            book->SetReservationDate(formatDate(QDate(2017, d.between(1, 10), d.between(1, 28))));
            book->SetReservationLastName(d.pick(lastNames()));
            book->SetReservationFirstName(d.pick(firstNames()));
        }
        book->squeeze();
        // The collection takes ownership of the book.
        books.add(std::move(book));
    }
}
