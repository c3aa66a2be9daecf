/*
 * Implements the book-file commands on top of a Session: a console interaction, a configuration
 * rooted at the current directory, and a book collection with its own database options. info and
 * dump load a file and print its header or its records. convert loads a file and writes it again.
 * generate fills a synthetic library, and example builds books from a tab-separated source. The
 * loading commands judge the load with readWhole, so a partial read can still print output while
 * returning exit code 1.
 */
#include "TCliBookCommands.h"

#include "TCliInteraction.h"
#include "TCliText.h"

#include "core/TConfiguration.h"
#include "core/TTabTable.h"
#include "core/TTextFormat.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "data/TSyntheticLibrary.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <memory>

namespace {

using namespace TCliText;

// What every command works with: settings of a program whose folder is the
// current one, link checks off (a file is shown as it is, never repaired),
// and a book collection that keeps the options of its file to itself.
struct Session
{
    // The members are built in declaration order (ui, config, books), and books takes both config
    // and ui, so those two must stay declared before books.
    Session()
        : config(QDir::currentPath())
        , books(config, ui)
    {
        config.CheckExternalLinks = false;
        // options() dereferences privateOptions(), so it relies on this allocation being made for
        // every Session.
        books.setPrivateOptions(std::make_unique<TDatabaseOptions>());
    }

    TCliInteraction ui;
    TConfiguration config;
    TBookCollection books;

    TDatabaseOptions &options() { return *books.privateOptions(); }
    TBookFile::LoadReport load(const QString &path) { return books.LoadFile(path, TBookFile::LoadMode::Detached); }
    // Success means exactly SaveResult::Saved; any other result counts as a failure.
    bool save(const QString &path) { return books.SaveFile(path, false, false) == TBookFile::SaveResult::Saved; }
};

} // namespace

int TCliBookCommands::info(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return usage("info FICHIER.LIV");
    const QString path = arguments.first();
    // The header is peeked separately from the full load. A negative count means the file is not a
    // book file, and printing the header count beside the loaded count makes a shortfall visible.
    const TBookFile::Peek peek = TBookCollection::PeekFile(path);
    Session s;
    const TBookFile::LoadReport report = s.load(path);
    out() << "Fichier : " << path << '\n';
    if (peek.count < 0) {
        out() << "Pas un fichier de livres\n";
        return 1;
    }
    out() << "Version du format : " << oneDecimalText(peek.version) << '\n';
    out() << "Description : " << escaped(peek.description) << '\n';
    out() << "Livres (en-tête) : " << peek.count << '\n';
    out() << "Livres (lus) : " << s.books.count() << '\n';
    out().flush();
    // The exit code is 0 only when the load report shows the whole file was read.
    return readWhole(path, report) ? 0 : 1;
}

int TCliBookCommands::dump(const QStringList &arguments)
{
    if (arguments.size() != 1)
        return usage("dump FICHIER.LIV");
    Session s;
    const TBookFile::LoadReport report = s.load(arguments.first());
    QString line;
    for (int i = 0; i < s.books.count(); ++i) {
        const TBook &b = *s.books.at(i);
        // Each line holds the escaped identifier, then BookColumnCount values, then the author,
        // picture and link lists and the style, all separated by tabs. value(c) yields an empty
        // string for a column the book lacks.
        line = escaped(b.Id());
        for (int c = 0; c < BookColumnCount; ++c)
            line += u'\t' + escaped(b.Values.value(c));
        line += u'\t' + listText(b.AuthorLastNames) + u'\t' + listText(b.AuthorFirstNames) + u'\t'
                + listText(b.AuthorNickNames) + u'\t' + listText(b.AuthorRoles) + u'\t' + listText(b.Pictures)
                + u'\t' + listText(b.Links);
        line += u'\t' + styleText(b.Style);
        out() << line << '\n';
    }
    out().flush();
    return readWhole(arguments.first(), report) ? 0 : 1;
}

int TCliBookCommands::convert(const QStringList &arguments)
{
    if (arguments.size() != 2)
        return usage("convert ENTREE.LIV SORTIE.LIV");
    Session s;
    const TBookFile::LoadReport report = s.load(arguments[0]);
    // A partial read never becomes output: nothing is written unless the input was read whole.
    if (!readWhole(arguments[0], report)) {
        err() << "Rien n'a été écrit : " << arguments[0] << " n'a pas pu être lu en entier.\n";
        return 1;
    }
    if (!s.save(arguments[1]))
        return 1;
    out() << s.books.count() << " livres écrits dans " << arguments[1] << " (format "
          << oneDecimalText(TBookFile::CurrentVersion) << ")\n";
    out().flush();
    return 0;
}

int TCliBookCommands::generate(const QStringList &arguments)
{
    const char *text = "generate --books N [--seed S] FICHIER.LIV";
    // count starts at -1, so a missing --books fails the check below. The seed defaults to 1.
    int count = -1;
    quint64 seed = 1;
    QString path;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments[i];
        bool ok = true;
        // An option given last without its value falls through to usage. A value that does not
        // parse clears ok, which also leads to usage.
        if (a == QLatin1String("--books") && i + 1 < arguments.size())
            count = arguments[++i].toInt(&ok);
        else if (a == QLatin1String("--seed") && i + 1 < arguments.size())
            seed = arguments[++i].toULongLong(&ok);
        else if (!a.startsWith(QLatin1String("--")) && path.isEmpty())
            path = a;
        else
            return usage(text);
        if (!ok)
            return usage(text);
    }
    // --books 0 is accepted and writes an empty library.
    if (count < 0 || path.isEmpty())
        return usage(text);
    Session s;
    // The options and the books are generated from the same seed.
    TSyntheticLibrary::fillOptions(s.options(), seed);
    TSyntheticLibrary::generate(s.books, count, seed);
    if (!s.save(path))
        return 1;
    out() << count << " livres écrits dans " << path << '\n';
    out().flush();
    return 0;
}

int TCliBookCommands::example(const QStringList &arguments)
{
    if (arguments.size() != 2)
        return usage("example EXEMPLE.tsv SORTIE.LIV");
    QFile source(arguments[0]);
    if (!source.open(QIODevice::ReadOnly)) {
        err() << arguments[0] << " : " << source.errorString() << '\n';
        return 1;
    }
    Session s;
    TDatabaseOptions &o = s.options();
    o.Description = QStringLiteral("Exemple : classiques du domaine public");
    o.FlagLabels[0] = QStringLiteral("Lu");
    o.FlagLabels[1] = QStringLiteral("À relire");
    o.FlagLabels[2] = QString();
    o.FlagLabels[3] = QString();
    o.DisplayedRoles = {QStringLiteral("Auteur")};

    // After "#" comments and a heading row: Id, authors ("Last, First
    // [Nickname] (Role); ..."), title, original title, year, publisher,
    // collection, category, code, pages, cycle, volume, summary ("\n" for a
    // line break) and, when there is a 14th column, the cover's path (kept as
    // written: relative to the program's folder, or absolute).
    for (const TTabRow &row : readTabRows(source.readAll())) {
        const QStringList &f = row.fields;
        // Every data row must have 13 or 14 fields. The first bad row stops the command with its
        // line number, and nothing is written.
        if (f.size() != 13 && f.size() != 14) {
            err() << arguments[0] << ':' << row.line << " : 13 ou 14 colonnes attendues, " << f.size()
                  << " lues\n";
            return 1;
        }
        auto book = std::make_unique<TBook>(&s.config, false);
        book->SetId(f[0]);
        QStringList last, first, nick, role;
        // The role is taken off first, then the nickname. For example, "Hugo, Victor [V.H.]
        // (Préfacier)" gives role Préfacier, nickname V.H., last name Hugo and first name Victor.
        // An author with no parentheses gets the role Auteur. With no comma the first name is
        // empty, and everything after the first comma goes into the first name.
        for (QString author : f[1].split(u';', Qt::SkipEmptyParts)) {
            author = author.trimmed();
            QString r = QStringLiteral("Auteur");
            if (author.endsWith(u')') && author.contains(u'(')) {
                const qsizetype open = author.lastIndexOf(u'(');
                r = author.mid(open + 1).chopped(1).trimmed();
                author = author.left(open).trimmed();
            }
            QString n;
            if (author.endsWith(u']') && author.contains(u'[')) {
                const qsizetype open = author.lastIndexOf(u'[');
                n = author.mid(open + 1).chopped(1).trimmed();
                author = author.left(open).trimmed();
            }
            last << author.section(u',', 0, 0).trimmed();
            first << author.section(u',', 1).trimmed();
            nick << n;
            role << r;
        }
        // The four lists are parallel, with one entry per author and in the same order.
        book->AuthorLastNames.assign(last);
        book->AuthorFirstNames.assign(first);
        book->AuthorNickNames.assign(nick);
        book->AuthorRoles.assign(role);
        book->SetTitle(f[2]);
        book->SetOriginalTitle(f[3]);
        book->SetPublishedYear(f[4]);
        book->SetPublisher(f[5]);
        book->SetCollection(f[6]);
        book->SetCategory(f[7]);
        book->SetCode(f[8]);
        book->SetPagesNb(f[9]);
        book->SetCycle(f[10]);
        book->SetVolume(f[11]);
        // A literal backslash-n in the source becomes CR LF in the summary.
        book->SetSummary(QString(f[12]).replace(QStringLiteral("\\n"), QStringLiteral("\r\n")));
        if (f.size() == 14 && !f[13].trimmed().isEmpty())
            book->Pictures.assign({f[13].trimmed()});
        // Numbers run from 1 in the order of the rows.
        book->SetNumber(QString::number(s.books.count() + 1));
        book->SetCurrency(QStringLiteral("€"));
        book->SetQuoteCurrency(QStringLiteral("€"));
        book->SetLocation(QStringLiteral("Salon"));
        s.books.add(std::move(book));
    }
    if (!s.save(arguments[1]))
        return 1;
    out() << s.books.count() << " livres écrits dans " << arguments[1] << '\n';
    out().flush();
    return 0;
}
