/*
 * Takes looked-up books (TCacheBook) into the program, either as a plan of changes for the book
 * editor or as new books of the database, with the IMPORT flags choosing which fields come across.
 * TImportFlags reads and writes those flags through one switch that maps each TImportField to its
 * bool. planEditorMerge builds a TEditorMerge without touching the editor, and adoptMergePictures
 * then copies that plan's cached pictures before the editor applies anything. TNewLookupBooks::run
 * fills one TBook per result, stages every picture through a single TLookupPictureCopies, commits
 * them, and only then adds the books. TLookupPictureCopies is used as stage (once per book), then
 * commit, then removeCached; a failure in either step rolls back every copy of the run.
 */
#include "TLookupMerge.h"

#include "core/TConfiguration.h"
#include "core/TNames.h"
#include "core/TPictureNames.h"
#include "data/TBookCollection.h"
#include "data/TCollections.h"
#include "lookup/TAmazonCurrency.h"
#include "lookup/TLookupRules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

// Maps a field to the member that stores it, so get, set, ignoreAll and acceptAll share one table
// instead of each repeating the switch.
bool *flagOf(TSettings::ImportFields &f, TImportField field)
{
    switch (field) {
    case TImportField::Cycle: return &f.Cycle;
    case TImportField::Volume: return &f.Volume;
    case TImportField::Format: return &f.Format;
    case TImportField::Dimensions: return &f.Dimensions;
    case TImportField::Weight: return &f.Weight;
    case TImportField::ISBNCode: return &f.ISBNCode;
    case TImportField::EANCode: return &f.EANCode;
    case TImportField::PublisherYear: return &f.PublisherYear;
    case TImportField::Publisher: return &f.Publisher;
    case TImportField::NbPages: return &f.NbPages;
    case TImportField::Cost: return &f.Cost;
    case TImportField::Links: return &f.Links;
    case TImportField::Comments: return &f.Comments;
    case TImportField::Pictures: return &f.Pictures;
    }
    return nullptr;
}

// The chosen code: the ISBN when ISBNCode is on, the EAN when EANCode is.
QString chosenCode(const TCacheBook &book, const TSettings::ImportFields &flags)
{
    // ISBN wins when both flags are on; with neither on the result is empty, and callers treat an
    // empty code as nothing to set.
    if (flags.ISBNCode)
        return book.ISBN;
    if (flags.EANCode)
        return book.EAN;
    return {};
}

QString currencySymbol(const TCacheBook &book)
{
    // An empty currency code gives an empty symbol rather than asking TAmazonCurrency.
    return book.MainCost.currency.isEmpty() ? QString() : TAmazonCurrency::SymbolOfCode(book.MainCost.currency);
}

bool sameNames(const TLookupAuthor &a, const TLookupAuthor &b)
{
    // Case-insensitive on all three names, and the role is not compared, so the same person in
    // another role counts as listed.
    return a.lastName.compare(b.lastName, Qt::CaseInsensitive) == 0
           && a.firstName.compare(b.firstName, Qt::CaseInsensitive) == 0
           && a.nickName.compare(b.nickName, Qt::CaseInsensitive) == 0;
}

} // namespace

// ---- Flags -------------------------------------------------------------------------------

bool TImportFlags::get(const TSettings::ImportFields &flags, TImportField field)
{
    return *flagOf(const_cast<TSettings::ImportFields &>(flags), field);
}

void TImportFlags::set(TSettings::ImportFields &flags, TImportField field, bool on)
{
    *flagOf(flags, field) = on;
    // The header's rule that ISBNCode and EANCode are never both on is kept here; turning either
    // off leaves the other as it was.
    if (on && field == TImportField::ISBNCode)
        flags.EANCode = false;
    if (on && field == TImportField::EANCode)
        flags.ISBNCode = false;
}

void TImportFlags::ignoreAll(TSettings::ImportFields &flags)
{
    // Relies on the enum's values running 0 to TImportFieldCount - 1 in order, which the cast
    // TImportField(i) assumes.
    for (int i = 0; i < TImportFieldCount; ++i)
        *flagOf(flags, TImportField(i)) = false;
}

void TImportFlags::acceptAll(TSettings::ImportFields &flags)
{
    for (int i = 0; i < TImportFieldCount; ++i)
        *flagOf(flags, TImportField(i)) = TImportField(i) != TImportField::EANCode;
}

QString TImportFlags::ignoreFieldText()
{
    return QCoreApplication::translate("TLookupMerge", "Ignorer ce champ");
}

QString TImportFlags::ignoreAllText()
{
    return QCoreApplication::translate("TLookupMerge", "Ignorer tous les champs");
}

QString TImportFlags::acceptAllText()
{
    return QCoreApplication::translate("TLookupMerge", "Accepter tous les champs");
}

// ---- The editor's merge ------------------------------------------------------------------

QString TEditorMerge::value(BookColumn column) const
{
    // Linear search; the first pair for a column is returned, and an absent column gives an empty
    // string, so use has() to tell absent from empty.
    for (const auto &v : values)
        if (v.first == column)
            return v.second;
    return {};
}

bool TEditorMerge::has(BookColumn column) const
{
    for (const auto &v : values)
        if (v.first == column)
            return true;
    return false;
}

TEditorMerge planEditorMerge(const TCacheBook &book, const TEditorValues &editor,
                             const TSettings::ImportFields &flags, bool replaceExisting)
{
    TEditorMerge m;
    const TLookupFields f = book.fields();
    // A value is planned only when its flag is on, the lookup value is non-empty, and either
    // replaceExisting is set or the editor's field is empty; e.g. editor cycle "Fondation", lookup
    // cycle "Foundation", replaceExisting off gives no Cycle entry.
    auto take = [&](bool chosen, BookColumn column, const QString &current, const QString &value) {
        if (chosen && !value.isEmpty() && (replaceExisting || current.isEmpty()))
            m.values.append({column, value});
    };
    take(true, BookColumn::Title, editor.title, f.title);
    take(flags.Cycle, BookColumn::Cycle, editor.cycle, f.cycle);
    take(flags.Volume, BookColumn::Volume, editor.volume, f.volume);
    take(flags.Format, BookColumn::Format, editor.format, f.format);
    take(flags.Dimensions, BookColumn::Dimensions, editor.dimensions, f.dimensions);
    take(flags.Weight, BookColumn::Weight, editor.weight, f.weight);
    // The code is always chosen, but chosenCode is empty when neither ISBNCode nor EANCode is on,
    // which makes take skip it.
    take(true, BookColumn::Code, editor.code, chosenCode(book, flags));
    take(flags.PublisherYear, BookColumn::PublishedYear, editor.year, f.year);
    take(flags.Publisher, BookColumn::Publisher, editor.publisher, f.publisher);
    take(flags.NbPages, BookColumn::PagesNb, editor.pages, f.pages);
    // The price is shortened by fitPrice before the emptiness test, so a price that cannot be
    // fitted plans nothing.
    const QString price = TLookupRules::fitPrice(f.price);
    // Cost and Currency go in together, and the test looks at the editor's price only, so a
    // currency is never planned without its price.
    if (flags.Cost && !price.isEmpty() && (replaceExisting || editor.price.isEmpty())) {
        m.values.append({BookColumn::Cost, price});
        m.values.append({BookColumn::Currency, currencySymbol(book)});
    }
    take(flags.Comments, BookColumn::Comments, editor.comment, f.comment);
    // Links and pictures are compared against the editor's hasLinks and hasPictures flags rather
    // than against a value.
    if (flags.Links && !f.link.isEmpty() && (replaceExisting || !editor.hasLinks))
        m.link = f.link;
    if (flags.Pictures && !book.pictureFiles.isEmpty() && (replaceExisting || !editor.hasPictures)) {
        m.setPictures = true;
        m.pictures = book.pictureFiles;
    }
    // Authors are planned whenever the lookup has any, independently of the import flags; an empty
    // lookup list leaves setAuthors false.
    if (!book.authors.isEmpty()) {
        m.setAuthors = true;
        // Without a several-authors list in the editor the lookup's authors replace the editor's
        // outright, even with replaceExisting off.
        if (replaceExisting || !editor.multiAuthor) {
            m.authors = book.authors;
        } else {
            m.authors = editor.authors;
            // Appends each lookup author not already present by sameNames: editor [Asimov Isaac],
            // lookup [asimov isaac, Silverberg Robert] gives [Asimov Isaac, Silverberg Robert].
            for (const TLookupAuthor &a : book.authors) {
                bool listed = false;
                for (const TLookupAuthor &b : m.authors)
                    listed = listed || sameNames(a, b);
                if (!listed)
                    m.authors.append(a);
            }
        }
        // Taken from the final list, so merging one author into a one-author list can turn the
        // several-authors list on.
        m.multiAuthor = m.authors.size() > 1;
    }
    return m;
}

// ---- New books ---------------------------------------------------------------------------

void fillNewBook(TBook &book, const TCacheBook &found, const TSettings::ImportFields &flags,
                 const TConfiguration &config)
{
    const TLookupFields f = found.fields();
    // Authors and title are always taken, whatever the flags; the other fields follow their flags.
    book.ClearAuthors();
    for (const TLookupAuthor &a : found.authors)
        book.AppendAuthor(a.lastName, a.firstName, a.nickName, a.role);
    book.SetTitle(f.title);
    if (flags.Cycle)
        book.SetCycle(f.cycle);
    if (flags.Volume)
        book.SetVolume(f.volume);
    if (flags.Format)
        book.SetFormat(f.format);
    if (flags.Dimensions)
        book.SetDimensions(f.dimensions);
    if (flags.Weight)
        book.SetWeight(f.weight);
    const QString code = chosenCode(found, flags);
    if (!code.isEmpty())
        book.SetCode(code);
    if (flags.PublisherYear)
        book.SetPublishedYear(f.year);
    if (flags.Publisher)
        book.SetPublisher(f.publisher);
    if (flags.NbPages)
        book.SetPagesNb(f.pages);
    // As in the editor's merge, an unfittable price sets nothing, and a fitted one sets the
    // currency and the quote currency to the same symbol.
    if (flags.Cost) {
        const QString price = TLookupRules::fitPrice(f.price);
        if (!price.isEmpty()) {
            book.SetCost(price);
            book.SetCurrency(currencySymbol(found));
            book.SetQuoteCurrency(currencySymbol(found));
        }
    }
    if (flags.Links && !f.link.isEmpty())
        book.Links.append(f.link);
    if (flags.Comments)
        book.SetComments(f.comment);
    // The picture paths are still the cached files here; run renames them to their targets after
    // staging.
    if (flags.Pictures)
        book.Pictures.assign(found.pictureFiles);
    book.SetLocation(config.Database.DefaultLocation);
}

TNewLookupBooks::TNewLookupBooks(TCollections &collections)
    : m_c(collections)
{
}

QString TNewLookupBooks::pictureTarget(const QString &folder, const QString &name, const QString &extension,
                                       const QString &source, bool replaceExisting, const QSet<QString> &taken,
                                       bool *identical)
{
    *identical = false;
    // cleanPath tidies a doubled or trailing separator in folder before the name is compared with
    // taken and checked on disk.
    const QString first = QDir::cleanPath(folder + u'/' + name + extension);
    QString target = first;
    QByteArray sourceDigest;
    // Unbounded loop: it ends at the first candidate that is neither taken this run and is free
    // (or replaceExisting is set), or whose content has the same SHA-1 as the source; n starts at
    // 2 for the first numbered name.
    for (int n = 2;; ++n) {
        if (!taken.contains(target)) {
            if (!QFileInfo::exists(target) || replaceExisting)
                return target;
            // The source digest is computed once, on the first candidate that already exists, and
            // reused for later ones.
            if (sourceDigest.isEmpty())
                sourceDigest = TPictureNames::sha1Of(source);
            const QByteArray targetDigest = TPictureNames::sha1Of(target);
            // An empty digest never counts as a match, so when the source cannot be hashed the
            // name keeps being numbered instead of being reused.
            if (!sourceDigest.isEmpty() && sourceDigest == targetDigest) {
                *identical = true;
                return target;
            }
        }
        target = TPictureNames::numbered(first, n);
    }
}

// ---- Pictures copied all or nothing ------------------------------------------------------

TLookupPictureCopies::TLookupPictureCopies(const TConfiguration &config)
    : m_config(config)
    , m_cache(config.cacheFolder())
    , m_folder(QDir(config.programFolder()).absoluteFilePath(config.bookPictureFolder()))
{
    // Default end of the error message for new books; adoptMergePictures replaces it with its own.
    outcome = QCoreApplication::translate("TLookupMerge", "aucun livre n'a été ajouté.");
}

TLookupPictureCopies::~TLookupPictureCopies() = default;

QString TLookupPictureCopies::baseName(const TConfiguration &config, const QString &title,
                                       const TLookupAuthor *firstAuthor)
{
    if (!config.IncludeAuthor || !firstAuthor)
        return title;
    return formatName(config, firstAuthor->lastName, firstAuthor->firstName, firstAuthor->nickName, false)
           + QStringLiteral(" - ") + title;
}

QString TLookupPictureCopies::failure(const QString &source, const QString &target)
{
    // Rollback comes first, so after any failure the object holds no copies, no taken names and no
    // used sources.
    rollback();
    m_error = QCoreApplication::translate("TLookupMerge", "Impossible de copier l'image \"%1\" dans \"%2\" : %3")
                  .arg(QDir::toNativeSeparators(source), QDir::toNativeSeparators(target), outcome);
    return m_error;
}

bool TLookupPictureCopies::stage(QStringList &pictures, const QString &base)
{
    // Works on a local list so that pictures is rewritten only when every copy of this book has
    // been staged.
    QStringList result = pictures;
    QStringList used;
    for (int i = 0; i < result.size(); ++i) {
        const QString source = result.at(i);
        // Only files under the cache folder are copied; any other entry is left as it is but still
        // counts for i, so numbering follows the list position.
        if (m_cache.isEmpty() || !source.startsWith(m_cache))
            continue;
        const QString fileName = QFileInfo(source).fileName();
        // dot > 0 keeps a name that begins with a dot, such as ".jpg", from being taken for a bare
        // extension.
        const qsizetype dot = fileName.lastIndexOf(u'.');
        const QString extension = dot > 0 ? fileName.mid(dot) : QString();
        bool identical = false;
        const QString target = TNewLookupBooks::pictureTarget(
            m_folder, TPictureNames::bookPictureName(base, m_config.DeleteSpaces, i + 1), extension, source,
            m_config.ReplaceExistingFiles, m_taken, &identical);
        // The target is reserved even when the file there is identical, so a later picture of this
        // run cannot be given the same name.
        m_taken.insert(target);
        // The source is recorded before the identical test, so removeCached deletes it whether it
        // was copied or matched an existing file.
        used.append(source);
        result.replace(i, target);
        if (identical)
            continue;
        Copy c{source, target + QStringLiteral(".part"), target};
        // A stale ".part" left from an earlier attempt is removed first, since QFile::copy does
        // not overwrite an existing file.
        QFile::remove(c.staged);
        // Order matters: the test hook is asked first, then the folder is made, then the copy goes
        // to the ".part" name so that the real target is untouched until commit.
        if ((copyAllowed && !copyAllowed(c.target)) || !QDir().mkpath(m_folder) || !QFile::copy(source, c.staged)) {
            QFile::remove(c.staged);
            failure(source, c.target);
            return false;
        }
        m_copies.append(c);
    }
    // Sources are added only on success, so a failed book leaves nothing for removeCached.
    m_used += used;
    pictures = result;
    return true;
}

bool TLookupPictureCopies::commit()
{
    // Every copy is whole: put them in place (a rename inside one folder).
    for (; m_placed < m_copies.size(); ++m_placed) {
        const Copy &c = m_copies.at(m_placed);
        // QFile::rename fails when the new name exists, so the target is removed first; this is
        // where a file kept by replaceExisting is replaced.
        QFile::remove(c.target);
        // m_placed counts the renames done, which is how rollback knows whether to delete the
        // target or the staged file of each copy.
        if (!QFile::rename(c.staged, c.target)) {
            failure(c.source, c.target);
            return false;
        }
    }
    return true;
}

void TLookupPictureCopies::rollback()
{
    for (int i = 0; i < m_copies.size(); ++i)
        QFile::remove(i < m_placed ? m_copies.at(i).target : m_copies.at(i).staged);
    m_copies.clear();
    m_taken.clear();
    m_used.clear();
    m_placed = 0;
}

void TLookupPictureCopies::removeCached() const
{
    // Deletes only the sources staged successfully since the last rollback.
    for (const QString &source : m_used)
        QFile::remove(source);
}

bool adoptMergePictures(TEditorMerge &merge, const TEditorValues &editor, const TConfiguration &config,
                        QString *error, const std::function<bool(const QString &target)> &copyAllowed)
{
    if (!merge.setPictures)
        return true;
    // Names are made from the title and first author the editor will show after the merge, falling
    // back to the editor's own when the plan does not change them.
    const QString title = merge.has(BookColumn::Title) ? merge.value(BookColumn::Title) : editor.title;
    const QList<TLookupAuthor> &authors = merge.setAuthors ? merge.authors : editor.authors;
    TLookupPictureCopies copies(config);
    copies.copyAllowed = copyAllowed;
    // Overrides the new-books message so the error says the book was left unchanged.
    copies.outcome = QCoreApplication::translate("TLookupMerge", "le livre n'a pas été modifié.");
    // Copies are staged on a copy of the list; merge.pictures is replaced only after both stage
    // and commit succeed.
    QStringList pictures = merge.pictures;
    if (!copies.stage(pictures, TLookupPictureCopies::baseName(config, title, authors.isEmpty() ? nullptr
                                                                                                : &authors.first()))
        || !copies.commit()) {
        if (error)
            *error = copies.error();
        return false;
    }
    merge.pictures = pictures;
    // Cached sources are removed only after the copies are in place.
    copies.removeCached();
    return true;
}

bool TNewLookupBooks::run(const QList<const TCacheBook *> &found, bool keepCache)
{
    m_added.clear();
    m_error.clear();
    TConfiguration &config = m_c.configuration();
    // A single copier for every book, so its taken set keeps two books of one run from claiming
    // the same picture name.
    TLookupPictureCopies copies(config);
    copies.copyAllowed = copyAllowed;
    std::vector<std::unique_ptr<TBook>> books;
    for (const TCacheBook *f : found) {
        auto book = std::make_unique<TBook>(&config);
        fillNewBook(*book, *f, config.Import, config);
        // Built from the new book's first author with an empty role, since baseName uses only the
        // names.
        const TLookupAuthor first = book->AuthorCount() > 0
                                        ? TLookupAuthor{book->AuthorLastNames.at(0), book->AuthorFirstNames.at(0),
                                                        book->AuthorNickNames.at(0), QString()}
                                        : TLookupAuthor{};
        QStringList pictures = book->Pictures.toStringList();
        if (!copies.stage(pictures, TLookupPictureCopies::baseName(config, book->Title(),
                                                                   book->AuthorCount() > 0 ? &first : nullptr))) {
            m_error = copies.error();
            // Books filled so far are only in the local vector and are freed on return; stage has
            // already rolled back every copy of the run.
            return false;
        }
        book->Pictures.assign(pictures);
        books.push_back(std::move(book));
    }
    // Nothing is placed until every book has staged, so a failed rename leaves the database
    // without any of the new books.
    if (!copies.commit()) {
        m_error = copies.error();
        return false;
    }

    // Adding happens only after commit, so every book added already points at pictures in place.
    for (auto &book : books) {
        TBook *added = m_c.books().add(std::move(book));
        added->UpdateAlertStyle(m_c.books().displayMode);
        m_c.BookChanged(*added); // authors created as the settings say; modified
        m_added.append(added);
    }
    m_c.books().setModified(true);
    // Cached files are deleted only when the results are not kept and every book has been added.
    if (!keepCache)
        copies.removeCached();
    return true;
}
