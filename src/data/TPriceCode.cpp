/*
 * Keeps price codes, each pairing a publisher and a collection with a list of sizes and a price.
 * Publisher, collection and size are all matched ignoring case. FindPrice searches the list
 * directly. Index builds a hash keyed by publisher and size, which ApplyTo uses to set book costs.
 * Both prefer a code for the book's own collection over one for all collections. LoadFile appends
 * codes from a native file, and SaveFile writes them all back.
 */
#include "TPriceCode.h"

#include "core/TAnsiCodec.h"
#include "core/TConfiguration.h"
#include "core/TNativeFileWriter.h"
#include "core/TNativeSave.h"
#include "core/TPaths.h"
#include "core/TProgress.h"
#include "core/TTextFormat.h"
#include "core/TUserInteraction.h"
#include "core/TVectorState.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "data/TRecordFileFrame.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TPriceCode", text);
}

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Splits on ',' or ';' without trimming. "A5,A4;" gives "A5", "A4" and "", and "A5, A4" gives "A5"
// and " A4".
QList<QStringView> sizePieces(const QString &sizes)
{
    QList<QStringView> pieces;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= sizes.size(); ++i) {
        if (i == sizes.size() || sizes.at(i) == u',' || sizes.at(i) == u';') {
            pieces << QStringView(sizes).sliced(from, i - from);
            from = i + 1;
        }
    }
    return pieces;
}

} // namespace

QString TPriceCode::allCollections()
{
    return tr("<Toutes>");
}

// Cuts the names to NameLength and the sizes and price to TextLength.
void TPriceCode::fit()
{
    publisher.truncate(NameLength);
    collection.truncate(NameLength);
    sizes.truncate(TextLength);
    price.truncate(TextLength);
}

TPriceCodeCollection::TPriceCodeCollection(TConfiguration &config, TUserInteraction &ui)
    : m_config(config)
    , m_ui(ui)
{
}

void TPriceCodeCollection::DeleteCodes(const QString &publisher, const QString &collection)
{
    // modified is set only when at least one code was removed.
    if (m_codes.removeIf(
            [&](const TPriceCode &c) { return same(c.publisher, publisher) && same(c.collection, collection); })
        > 0)
        modified = true;
}

bool TPriceCodeCollection::HasCodes(const QString &publisher, const QString &collection) const
{
    for (const TPriceCode &c : m_codes) {
        // An empty collection matches a code of any collection.
        if (same(c.publisher, publisher) && (collection.isEmpty() || same(c.collection, collection)))
            return true;
    }
    return false;
}

QList<TPriceCode> TPriceCodeCollection::CodesOf(const QString &publisher, const QString &collection) const
{
    QList<TPriceCode> found;
    for (const TPriceCode &c : m_codes) {
        if (same(c.publisher, publisher) && same(c.collection, collection))
            found << c;
    }
    return found;
}

// A code for the given collection with a matching size is returned at once. The first
// all-collections code with a matching size is kept as a fallback. If publisher X has an
// all-collections code A5 at 10 and a code for collection Y, A5 at 12, then Y gives 12, Z gives
// 10, and an empty collection gives 10.
std::optional<QString> TPriceCodeCollection::FindPrice(const QString &publisher, const QString &collection,
                                                       const QString &size) const
{
    const QString all = TPriceCode::allCollections();
    std::optional<QString> forAll;
    for (const TPriceCode &c : m_codes) {
        if (!same(c.publisher, publisher))
            continue;
        const bool own = !collection.isEmpty() && same(c.collection, collection);
        // Once a fallback is found, later all-collections codes are skipped.
        if (!own && (forAll || !same(c.collection, all)))
            continue;
        for (QStringView piece : sizePieces(c.sizes)) {
            if (piece.compare(size, Qt::CaseInsensitive) != 0)
                continue;
            if (own)
                return c.price;
            forAll = c.price;
            // One matching piece settles this code, so its other pieces are not checked.
            break;
        }
    }
    return forAll;
}

namespace {
// The text lower-cased one character for one, appended.
void appendFolded(QString &out, QStringView text)
{
    // Lower-cases one UTF-16 unit per unit, with a shortcut for ASCII. The length never changes,
    // so the buffer is sized before the loop.
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char16_t *to = reinterpret_cast<char16_t *>(out.data()) + at;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        to[i] = c < 0x80 ? ((c >= u'A' && c <= u'Z') ? char16_t(c + 0x20) : c) : QChar::toLower(c);
    }
}

QString folded(QStringView text)
{
    QString out;
    appendFolded(out, text);
    return out;
}
} // namespace

// Entries keep the order of the codes, so for each key the first own-collection entry and the
// first all-collections entry are the same ones FindPrice would pick.
TPriceCodeCollection::Index::Index(const TPriceCodeCollection &codes)
    : m_codes(codes)
{
    const QString all = folded(TPriceCode::allCollections());
    for (int i = 0; i < codes.count(); ++i) {
        const TPriceCode &c = codes.at(i);
        // The 0x1f separator keeps "AB" plus "C" apart from "A" plus "BC".
        const QString publisher = folded(c.publisher) + u'\x1f';
        const QString collection = folded(c.collection);
        for (QStringView piece : sizePieces(c.sizes)) {
            QString key = publisher;
            appendFolded(key, piece);
            m_entries[key].append({collection, collection == all, i});
        }
    }
    TVectorState::clearUpper();
}

const QString *TPriceCodeCollection::Index::find(QStringView publisher, QStringView collection,
                                                 QStringView size) const
{
    // m_key and m_collection are reused between calls so that a lookup does not build new strings.
    m_key.resize(0);
    appendFolded(m_key, publisher);
    m_key.append(u'\x1f');
    appendFolded(m_key, size);
    const auto it = m_entries.constFind(m_key);
    TVectorState::clearUpper();
    if (it == m_entries.cend())
        return nullptr;
    bool folded = false;
    int forAll = -1;
    for (const Entry &e : *it) {
        if (e.all) {
            if (forAll < 0)
                forAll = e.code;
            continue;
        }
        // With an empty collection, only an all-collections entry can match.
        if (collection.isEmpty())
            continue;
        // The collection is folded only when an own-collection entry needs comparing, and then
        // only once.
        if (!folded) {
            m_collection.resize(0);
            appendFolded(m_collection, collection);
            folded = true;
        }
        if (e.collection == m_collection)
            return &m_codes.at(e.code).price;
    }
    return forAll < 0 ? nullptr : &m_codes.at(forAll).price;
}

// Returns -1 when the user declines, otherwise the number of books whose cost was changed. Books
// with an empty publisher or size are skipped.
int TPriceCodeCollection::ApplyTo(TBookCollection &books)
{
    if (!m_ui.confirm(QCoreApplication::translate("TPriceCode", "Etes-vous sûr de vouloir remplacer le prix de certains livres de la base courante par "
                         "celui donné par les codes de prix stocké en mémoire ?")))
        return -1;
    const Index index(*this);
    const int costLength = TBook::maxLength(int(BookColumn::Cost));
    int changed = 0;
    for (int i = 0; i < books.count(); ++i) {
        books.prefetchAhead(i);
        TBook *book = books.at(i);
        const QStringView publisher = book->View(BookColumn::Publisher);
        const QStringView size = book->View(BookColumn::Size);
        if (publisher.isEmpty() || size.isEmpty())
            continue;
        const QString *price = index.find(publisher, book->View(BookColumn::Collection), size);
        // Compared as the book would store it: a price too long for the
        // cost is not counted again at every run.
        if (!price || QStringView(*price).left(costLength) == book->View(BookColumn::Cost))
            continue;
        book->SetCost(*price);
        ++changed;
    }
    if (changed > 0)
        books.setModified(true);
    m_ui.information(changed > 0 ? QCoreApplication::translate("TPriceCode", "%1 prix ont été mis à jour dans la base de livre courante").arg(changed)
                                 : QCoreApplication::translate("TPriceCode", "Aucun prix n'a été mis à jour dans la base de livre courante"));
    return changed;
}

// Codes are appended to those already held. An empty path returns the report without opening
// anything. modified is cleared after a load.
TPriceCodeCollection::LoadReport TPriceCodeCollection::LoadFile(const QString &givenPath)
{
    LoadReport report;
    const QString path = givenPath.isEmpty() ? m_config.priceCodeFile() : givenPath;
    TRecordFileFrame frame(m_ui, m_config.programFolder(), path,
                           {QCoreApplication::translate("TPriceCode", "Le fichier %1 n'est pas un fichier de codes de prix valide."),
                            QCoreApplication::translate("TPriceCode", "Ouverture de la liste des codes de prix"),
                            QCoreApplication::translate("TPriceCode", "Le fichier %1 est corrompu (code de prix no %2)."),
                            QCoreApplication::translate("TPriceCode", "Le fichier %1 est incomplet : il s'arrête au milieu du code de prix no %2, gardé tel "
                               "qu'il a pu être lu."),
                            QCoreApplication::translate("TPriceCode", "Le fichier %1 contient %3 code(s) de prix de plus que les %2 annoncés par son "
                               "en-tête : ils ont été lus aussi.")});
    if (path.isEmpty() || !frame.open(report))
        return report;
    frame.readVersion(CurrentVersion);
    const bool replaceEmpty = m_config.RemplacerChampsVides;
    TNativeFileReader &in = frame.in();
    // An empty field becomes the replacement text only when RemplacerChampsVides is on.
    const auto value = [&](QString v) {
        if (replaceEmpty && v.isEmpty())
            v = m_config.ChaineRemplacement;
        return v;
    };
    frame.readRecords(
        8, [this](int n) { m_codes.reserve(m_codes.size() + n); },
        [&](QByteArrayView start) {
            TPriceCode code;
            QString publisher;
            // Read as written: the DOS repair of the oldest files would turn
            // the "€" and "Œ" this program writes into other letters.
            TAnsiCodec::decodeInto(start.sliced(1), publisher, false);
            code.publisher = value(publisher);
            code.collection = value(in.readLine());
            code.sizes = value(in.readLine());
            code.price = value(in.readLine());
            // Cut after the replacement, so a long replacement text is cut as well.
            code.fit();
            m_codes.append(code);
            ++report.added;
        });
    frame.report(report);
    modified = false;
    return report;
}

TPriceCodeCollection::SaveResult TPriceCodeCollection::SaveFile(const QString &givenPath)
{
    const QString path = givenPath.isEmpty() ? m_config.priceCodeFile() : givenPath;
    if (path.isEmpty())
        return SaveResult::Skipped;
    // Returns Skipped when checking write access leaves the fixed folder protected.
    m_config.checkWriteAccess(m_ui);
    if (m_config.fixedFolderProtected())
        return SaveResult::Skipped;
    const QString file = makeAbsolutePath(m_config.programFolder(), path);
    TNativeFileWriter out(file, m_config.cacheFolder());
    if (!out.open()) {
        m_ui.error(notSavedMessage(path, out.errorString()));
        return SaveResult::Failed;
    }
    // The header and count come first, then four lines per code, the publisher carrying the
    // one-character prefix that LoadFile drops.
    out.writeLine(fileHeaderLine(CurrentVersion));
    const int total = count();
    out.writeLine(qint64(total));
    TProgress progress(m_ui, QCoreApplication::translate("TPriceCode", "Sauvegarde de la liste des codes de prix"), 1, total);
    for (int i = 0; i < total; ++i) {
        out.beginRecord(i);
        const TPriceCode &c = m_codes.at(i);
        out.writeLine(QStringLiteral("è") + c.publisher);
        out.writeLine(c.collection);
        out.writeLine(c.sizes);
        out.writeLine(c.price);
        progress.step(i + 1);
    }
    progress.hide();
    const auto name = [this](qsizetype i) {
        return QCoreApplication::translate("TPriceCode", "le code de prix de « %1 »").arg(m_codes.at(int(i)).publisher);
    };
    switch (finishNativeSave(out, m_config, m_ui, file, path, name)) {
    case TSaveEnd::Cancelled:
        return SaveResult::Cancelled;
    case TSaveEnd::Failed:
        return SaveResult::Failed;
    case TSaveEnd::Saved:
        break;
    }
    // modified is cleared only after a completed save.
    modified = false;
    return SaveResult::Saved;
}
