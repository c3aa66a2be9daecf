/*
 * Reads and writes book files: Loader turns a file, through a TRecordFileFrame, into TBook objects
 * appended to a TBookCollection, and Saver writes one book's lines in the current format while
 * TBookFile::save writes the header and hands each record to the writer. The file version read
 * first decides which lines the header and each record hold. Loader decodes each record's texts
 * into one reused TextBuffer as spans, then gives them to the book in one AssignContent call,
 * repairing picture and link paths, converting old layouts, fixing duplicate identifiers and
 * counting all of it in a LoadReport. peek reads only the header, skipping the same lines
 * readHeader reads, to get the description and book count.
 */
#include "TBookFile.h"

#include "core/TAnsiCodec.h"
#include "core/TConfiguration.h"
#include "core/TLinkRepair.h"
#include "core/TNames.h"
#include "core/TNativeFileReader.h"
#include "core/TNativeFileWriter.h"
#include "core/TNativeSave.h"
#include "core/TPaths.h"
#include "core/TProgress.h"
#include "core/TTextFormat.h"
#include "core/TUserInteraction.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "data/TNativeFields.h"
#include "data/TRecordFileFrame.h"
#include "data/TRecordId.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

// Translates with the "TBookFile" context, the same one the other messages here pass to
// QCoreApplication::translate directly.
QString tr(const char *text)
{
    return QCoreApplication::translate("TBookFile", text);
}

// The role given to authors of files without roles and to an empty role read; also the only
// displayed role until a file lists its own.
const QString DefaultRole = QStringLiteral("Auteur");
// The role of the extra author made from the translator line of files above version 3 and below 9.
const QString TranslatorRole = QStringLiteral("Traducteur");
// Joins the lines of a multi-line text when read, so a text written with lone LFs reads back with
// CR LF.
const QString LineBreak = QStringLiteral("\r\n");

// Splits a multi-line text: a CR, an LF or a CR LF ends a line. The text
// after the last line end is one more line, so "a\r\n" gives "a" and "" and
// reads back unchanged; an empty text has no line.
template <typename F>
int forEachLine(QStringView text, F &&f)
{
    if (text.isEmpty())
        return 0;
    int lines = 0;
    qsizetype start = 0;
    const char16_t *chars = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = chars[i];
        // Most characters come after both line-end characters.
        if (c > u'\r' || (c != u'\r' && c != u'\n'))
            continue;
        f(text.mid(start, i - start));
        ++lines;
        // A CR LF pair ends one line, not two: for "a\r\nb" the CR gives "a", i skips the LF and
        // start moves to 3, and the last call gives "b", for a return of 2.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    f(text.mid(start));
    return lines + 1;
}

// ---------------------------------------------------------------------------
// Reading

class Loader
{
public:
    // Merge also checks every identifier against the books already held; any mode but Detached is
    // the open database, whose options, questions and author creation apply.
    Loader(TBookCollection &books, TBookFile::LoadMode mode)
        : m_books(books)
        , m_config(books.configuration())
        , m_ui(books.interaction())
        , m_merge(mode == TBookFile::LoadMode::Merge)
        , m_main(mode != TBookFile::LoadMode::Detached)
    {
    }

    TBookFile::LoadReport run(const QString &path);

private:
    // Bit flags for read(): Oem allows the OEM repair table, Empty the replacement of an empty
    // field, Digits and Decimal send the line to readNumber; Raw asks for none.
    enum Steps { Raw = 0, Oem = 1, Empty = 2, Digits = 4, Decimal = 8 };

    // Where a text of the record being read lies in m_text.
    struct Span
    {
        qsizetype from = 0;
        qsizetype size = 0;
    };

    // The texts of one record, back to back in one growing buffer. Texts are
    // kept as spans, so that the buffer may move while it grows.
    class TextBuffer
    {
    public:
        void clear() { m_size = 0; }
        // Room for n more characters at the end, to be kept with commit().
        char16_t *room(qsizetype n)
        {
            // The buffer grows only here, so a pointer from room() is good until the next room()
            // or append().
            if (m_size + n > m_capacity)
                grow(m_size + n);
            return m_data.get() + m_size;
        }
        // Keeps n of the characters written where room() pointed; anything written past them is
        // reused by the next room().
        Span commit(qsizetype n)
        {
            const Span s{m_size, n};
            m_size += n;
            return s;
        }
        Span append(QStringView text)
        {
            std::copy_n(text.utf16(), text.size(), room(text.size()));
            return commit(text.size());
        }
        // Valid until the next change.
        QStringView view(Span s) const { return QStringView(m_data.get() + s.from, s.size); }

    private:
        [[gnu::noinline]] void grow(qsizetype needed)
        {
            // Doubles, with a floor of 4096 characters, unless more is needed: from 0 a need of 10
            // gives 4096, then a need of 5000 gives 8192.
            const qsizetype capacity = qMax<qsizetype>(needed, qMax<qsizetype>(2 * m_capacity, 4096));
            std::unique_ptr<char16_t[]> data(new char16_t[size_t(capacity)]);
            std::copy(m_data.get(), m_data.get() + m_size, data.get());
            m_data = std::move(data);
            m_capacity = capacity;
        }

        std::unique_ptr<char16_t[]> m_data;
        qsizetype m_size = 0;
        qsizetype m_capacity = 0;
    };

    // The next line into the buffer, through the given steps. Inline: it
    // runs for most lines of every record.
    [[gnu::always_inline]] Span read(int steps)
    {
        if (steps & (Digits | Decimal))
            return readNumber(steps);
        const QByteArrayView bytes = m_in->readLineBytes();
        const qsizetype n = bytes.size();
        // An empty line gives the replacement text only for fields read with Empty and while the
        // configuration asks for it; otherwise an empty span at the current end.
        if (n == 0)
            return (steps & Empty) && m_replaceEmpty ? m_text.append(m_replacement) : m_text.commit(0);
        // The OEM repair table is used only for fields read with Oem and in files older than the
        // current version (m_oemRepair).
        const char16_t *map = (steps & Oem) && m_oemRepair ? m_oemTable : m_table;
        // The reader's lines and the buffer both have room past the end for
        // a decoding in whole steps.
        static_assert(TLineBatch::Padding >= TAnsiCodec::Padding);
        // The padding characters past n are written but not committed, so the next text overwrites
        // them.
        char16_t *out = m_text.room(n + TAnsiCodec::Padding);
        TAnsiCodec::decodePadded(reinterpret_cast<const unsigned char *>(bytes.constData()), n, out, map);
        return m_text.commit(n);
    }
    // The same for a number: only its digits (and for an amount its decimal
    // separator) are kept.
    Span readNumber(int steps);
    void applyEmpty(QString &value) const
    {
        if (m_replaceEmpty && value.isEmpty())
            value = m_replacement;
    }
    Span readMultiLine();
    void readHeader(TDatabaseOptions &options);
    void askPictureFolder(TDatabaseOptions &options);
    // The record whose start line (0xE8 and the author count) was just read.
    void readRecord(TBook &book, QByteArrayView start);
    QString repairPicture(const QString &path);
    QString repairLinkPath(const QString &link);
    void assignId(TBook &book);

    TBookCollection &m_books;
    TConfiguration &m_config;
    TUserInteraction &m_ui;
    const bool m_merge;
    const bool m_main;

    TNativeFileReader *m_in = nullptr;
    TBookFile::LoadReport m_report;
    double m_version = 0.0;
    bool m_replaceEmpty = false;
    QString m_replacement;
    // DOS characters may be met in files of older versions only: the text of
    // a current file is Windows-1252 as written, and "€", "…", the curly
    // quotes and dashes must read back as they are.
    bool m_oemRepair = true;
    bool m_moveNumber = false;
    bool m_splitNames = false;
    bool m_completeRoles = false;
    QStringList *m_roles = nullptr;
    bool m_rolesChanged = false;
    QString m_pictureFolder;     // where missing pictures are looked for
    TLinkSearchFolder m_pictureSearch;
    TLinkSearchFolder m_linkSearch;
    // The folders of the pictures and links, each listed once for the load.
    TFolderListings m_listings;
    QString m_oldDatabaseFolder; // the database picture folder the file named, when it was missing
    QString m_newDatabaseFolder;
    QSet<QString> m_ids;
    bool m_checkIds = false;

    const char16_t *const m_table = TAnsiCodec::table();
    const char16_t *const m_oemTable = TAnsiCodec::oemRepairTable();

    // Reused for every record.
    TextBuffer m_text;
    Span m_values[BookColumnCount];
    std::vector<Span> m_authors; // last name, first name, nickname and role of each author
    std::vector<Span> m_pictures, m_links;
    std::vector<QStringView> m_entries;
    QString m_line;
};

Loader::Span Loader::readNumber(int steps)
{
    const QByteArrayView bytes = m_in->readLineBytes();
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    // Each byte gives at most one character, so n characters of room are enough; bytes are copied
    // one by one, so no padding is needed.
    char16_t *out = m_text.room(n);
    qsizetype kept = 0;
    // Keep digits, and for amounts the decimal separator: a comma or a point,
    // whichever the file was written with.
    const bool decimal = steps & Decimal;
    // For "320 p." with Digits this keeps "320" (the point is dropped); with Decimal "12.50 EUR"
    // keeps "12.50".
    for (qsizetype i = 0; i < n; ++i) {
        const unsigned char b = in[i];
        if ((b >= '0' && b <= '9') || (decimal && (b == ',' || b == '.')))
            out[kept++] = char16_t(b);
    }
    // A line with no kept character counts as empty, so the replacement text may stand in a number
    // field.
    if (kept == 0 && (steps & Empty) && m_replaceEmpty)
        return m_text.append(m_replacement);
    return m_text.commit(kept);
}

Loader::Span Loader::readMultiLine()
{
    // The line count comes first; reading stops early at the end of the file.
    const int count = TNativeFields::readInt(m_in->readLineBytes(), false);
    Span all{0, 0};
    for (int i = 0; i < count && !m_in->atEnd(); ++i) {
        // The lines and their CR LF separators are appended back to back, so one span from the
        // first line's start to the last line's end holds the whole text; a count of 0 gives an
        // empty span.
        if (i > 0)
            m_text.append(LineBreak);
        const Span line = read(Oem);
        if (i == 0)
            all.from = line.from;
        all.size = line.from + line.size - all.from;
    }
    return all;
}

void Loader::readHeader(TDatabaseOptions &options)
{
    const double v = m_version;
    const TDatabaseOptions defaults;
    // Reset first so a file too old to hold the labels gets the defaults, not those left by a
    // database read before.
    for (int i = 0; i < 4; ++i)
        options.FlagLabels[i] = defaults.FlagLabels[i];
    options.CustomFieldLabel = defaults.CustomFieldLabel;

    // Each header field exists only from a version on; a field the file lacks is cleared or
    // defaulted.
    options.Description = v > 13 ? m_in->readLine() : QString();
    if (v > 2) {
        for (int i = 0; i < 4; ++i)
            options.FlagLabels[i] = m_in->readLine();
    }
    if (v > 8) {
        for (int i = 0; i < 4; ++i) {
            // The flag pictures are checked against m_pictureFolder, which run() sets before this
            // call; their repairs and detections count as options.
            options.FlagPictures[i] = repairLink(m_config, m_in->readLine(), m_pictureFolder, true,
                                                 m_report.optionsCorrected, m_report.optionsDetected);
        }
    }
    if (v > 7)
        options.CustomFieldLabel = m_in->readLine();
    // Files up to version 14 have no role list: they display the default role only, and run() may
    // add the roles their records use.
    options.DisplayedRoles = QStringList{DefaultRole};
    if (v > 14) {
        options.DisplayedRoles.clear();
        const int count = TNativeFields::readInt(m_in->readLineBytes(), false);
        for (int i = 0; i < count && !m_in->atEnd(); ++i)
            options.DisplayedRoles << m_in->readLine();
    }
    options.DefaultLocation = v > 16 ? m_in->readLine() : QString();
    options.PictureFolder = v > 18 ? m_in->readLine() : QString();
}

void Loader::askPictureFolder(TDatabaseOptions &options)
{
    const QString base = m_config.programFolder();
    bool first = true;
    // Asks again as long as a picture folder is named and is not an existing directory, a relative
    // name being taken from the program folder.
    while (!options.PictureFolder.isEmpty() && !QFileInfo(makeAbsolutePath(base, options.PictureFolder)).isDir()) {
        if (first) {
            // Only the first missing name is kept: repairPicture moves picture paths from it to
            // the folder finally used.
            m_oldDatabaseFolder = options.PictureFolder;
            first = false;
        }
        const QString question =
            QCoreApplication::translate("TBookFile", "Le répertoire de recherche des images (%1) associé à la base de livres en cours d'ouverture est "
               "introuvable.\r\nVoulez-vous indiquer maintenant son nouvel emplacement ?\r\n - Cliquez sur Oui "
               "pour choisir un nouveau répertoire.\r\n - Cliquer sur Non pour utiliser l'emplacement par défaut "
               "(%2).\r\n - Cliquez sur Annuler pour poursuivre le chargement de la base")
                .arg(options.PictureFolder, m_config.RepertImages);
        const TUserInteraction::Answer answer = m_ui.confirmCancel(question);
        // Cancel keeps the missing name and leaves m_newDatabaseFolder empty, so repairPicture
        // skips this move.
        if (answer == TUserInteraction::Answer::Cancel)
            return;
        if (answer == TUserInteraction::Answer::No) {
            // No falls back to the program's picture folder, the one shown as the question's
            // second argument.
            options.PictureFolder.clear();
            break;
        }
        const QString chosen = m_ui.chooseFolder(
            QCoreApplication::translate("TBookFile", "Indiquez le nouvel emplacement de recherche des images des %1 :").arg(QCoreApplication::translate("TBookFile", "livres")), base);
        // An empty choice asks the question again.
        if (chosen.isEmpty())
            continue;
        // With LinksStorage 1 a folder on another drive than the program is refused and the
        // question comes again.
        if (m_config.LinksStorage == 1 && !isSameDrive(base, makeAbsolutePath(base, chosen))) {
            m_ui.warning(QCoreApplication::translate("TBookFile", "Le répertoire doit être situé sur le même lecteur que le logiciel pour que lien soit "
                            "stocké de façon relative"));
            continue;
        }
        // The loop then checks that the chosen folder exists.
        options.PictureFolder = chosen;
    }
    // The new folder is the chosen one, or the program's RepertImages when the name was cleared.
    if (!m_oldDatabaseFolder.isEmpty())
        m_newDatabaseFolder = options.PictureFolder.isEmpty() ? m_config.RepertImages : options.PictureFolder;
}

QString Loader::repairPicture(const QString &path)
{
    // Kept to withdraw the detection repairLink counted when a moved folder then finds the
    // picture.
    const int detectedBefore = m_report.picturesDetected;
    bool found = false;
    QString result = repairLink(m_config, path, m_pictureSearch, true, m_report.picturesCorrected,
                                m_report.picturesDetected, &found);
    // The folder moves are tried only for a picture repairLink did not find, with link checks on
    // and at least one known moved folder.
    if (found || !m_config.CheckExternalLinks
        || (m_books.oldProgramPictureFolder.isEmpty() && m_oldDatabaseFolder.isEmpty()))
        return result;
    // The picture may still sit under a picture folder that has moved.
    const QPair<QString, QString> moves[2] = {
        {m_books.oldProgramPictureFolder, m_config.RepertImages},
        {m_oldDatabaseFolder, m_newDatabaseFolder},
    };
    for (const auto &[from, to] : moves) {
        if (from.isEmpty() || to.isEmpty())
            continue;
        const QString prefix = withTrailingSeparator(from);
        // A path not under the old folder is left, as is a move whose old and new folders are the
        // same.
        if (!result.startsWith(prefix) || prefix == withTrailingSeparator(to))
            continue;
        // The part after the old prefix is put under the new folder; the candidate is kept only if
        // that file exists, relative to the program folder.
        const QString candidate = withTrailingSeparator(to) + QStringView(result).mid(prefix.size());
        if (QFileInfo::exists(makeAbsolutePath(m_config.programFolder(), candidate))) {
            ++m_report.picturesCorrected;
            // The detection is taken back only if this call counted one, so a picture is never
            // both detected and corrected.
            if (m_report.picturesDetected > detectedBefore)
                --m_report.picturesDetected;
            return candidate;
        }
    }
    return result;
}

QString Loader::repairLinkPath(const QString &link)
{
    // Address links, and every link while checks are off, pass unchanged.
    if (isAddressLink(link) || !m_config.CheckExternalLinks)
        return link;
    // Most links are files, or are missing: the folder listings answer for
    // them; only what exists is asked whether it is a folder.
    const QString absolute = makeAbsolutePath(m_config.programFolder(), link);
    // m_listings answers whether the path exists; only then is the file system asked whether it is
    // a directory, which picks the folder repair.
    if (m_listings.exists(absolute) && QFileInfo(absolute).isDir())
        return repairFolderLink(m_config, link, m_report.linksCorrected, m_report.linksDetected);
    return repairLink(m_config, link, m_linkSearch, true, m_report.linksCorrected, m_report.linksDetected);
}

void Loader::readRecord(TBook &book, QByteArrayView start)
{
    const double v = m_version;

    // Every text of the record goes to one buffer, kept from one record to
    // the next; the book takes them all at once at the end.
    m_text.clear();
    m_authors.clear();
    static_assert(std::is_trivially_copyable_v<Span>);
    std::fill(std::begin(m_values), std::end(m_values), Span{}); // every span empty
    m_pictures.clear();
    m_links.clear();
    // m_authors holds four spans per author in this order, which the list layout built below
    // relies on.
    auto addAuthor = [this](Span last, Span first, Span nick, Span role) {
        m_authors.push_back(last);
        m_authors.push_back(first);
        m_authors.push_back(nick);
        m_authors.push_back(role);
    };

    if (v >= 9) {
        // From version 9 the start line carries the author count after its first byte (1 by
        // default), then four lines per author follow.
        const int authors = TNativeFields::readInt(QByteArrayView(start).sliced(1), m_oemRepair, 1);
        for (int i = 0; i < authors && !m_in->atEnd(); ++i) {
            const Span last = read(Oem | Empty);
            const Span first = read(Oem | Empty);
            const Span nick = read(Oem | Empty);
            Span role = read(Oem | Empty);
            // An empty role, left only when no replacement text applies, becomes the default role.
            if (role.size == 0)
                role = m_text.append(DefaultRole);
            addAuthor(last, first, nick, role);
        }
    } else {
        // Before version 9 the start line itself holds the author name after its first byte,
        // decoded with the OEM repair setting.
        QString last;
        TAnsiCodec::decodeInto(QByteArrayView(start).sliced(1), last, m_oemRepair);
        applyEmpty(last);
        QString first = v > 4 ? m_text.view(read(Oem | Empty)).toString() : QString();
        // Splitting happens only when the first name is empty: "ABC Def" gives last name "ABC" and
        // first name "Def"; a name with no space stays whole.
        if (m_splitNames && first.isEmpty()) {
            const qsizetype space = last.indexOf(u' ');
            if (space >= 0) {
                first = last.mid(space + 1);
                last.truncate(space);
            }
        }
        // The single author gets an empty nickname and the default role.
        addAuthor(m_text.append(last), m_text.append(first), Span(), m_text.append(DefaultRole));
    }

    // Returns a reference into m_values, so the assignments below fill the column spans.
    auto value = [this](BookColumn c) -> Span & { return m_values[toIndex(c)]; };

    value(BookColumn::Title) = read(Oem | Empty);
    if (v > 1)
        value(BookColumn::OriginalTitle) = read(Oem | Empty);
    if (v > 3 && v < 9) {
        // The translator of old versions becomes one more author. Tested
        // before the empty-field replacement, which would make every book
        // gain a translator named after the replacement text.
        const Span translator = read(Oem);
        if (translator.size > 0)
            addAuthor(translator, Span(), Span(), m_text.append(TranslatorRole));
    }
    value(BookColumn::Collection) = read(Oem | Empty);
    value(BookColumn::Rating) = read(Oem | Empty);
    value(BookColumn::Category) = read(Oem | Empty);
    // The code line exists only in files above version 8.
    if (v > 8)
        value(BookColumn::Code) = read(Empty);
    value(BookColumn::Number) = read(Empty);
    // For old main databases whose user agreed, the number read goes to Code and Number is left
    // empty.
    if (m_moveNumber) {
        value(BookColumn::Code) = value(BookColumn::Number);
        value(BookColumn::Number) = Span();
    }
    value(BookColumn::Size) = read(Oem | Empty);
    value(BookColumn::PublishedYear) = read(Oem | Empty);
    if (v > 4) {
        value(BookColumn::Publisher) = read(Oem | Empty);
        value(BookColumn::PublishedPlace) = read(Oem | Empty);
    }
    value(BookColumn::Cycle) = read(Oem | Empty);
    value(BookColumn::Volume) = read(Oem | Empty);
    // The page count keeps only its digits.
    if (v > 4)
        value(BookColumn::PagesNb) = read(Digits | Empty);
    value(BookColumn::AcquisitionDate) = read(Oem | Empty);
    // The cost keeps its digits and separator; the currency line exists above version 12, else the
    // configured Monaie is used.
    value(BookColumn::Cost) = read(Decimal | Empty);
    if (v > 12)
        value(BookColumn::Currency) = read(Empty);
    else
        value(BookColumn::Currency) = m_text.append(m_config.Monaie);
    value(BookColumn::Location) = read(Oem | Empty);

    // A flag is set only by a line of exactly "O"; files up to version 1 hold the first flag only.
    bool flags[4] = {false, false, false, false};
    flags[0] = m_in->readLineBytes() == QByteArrayView("O");
    if (v > 1) {
        for (int i = 1; i < 4; ++i)
            flags[i] = m_in->readLineBytes() == QByteArrayView("O");
    }
    value(BookColumn::Comments) = readMultiLine();

    // Up to version 10 a record holds exactly one picture line; empty picture lines are dropped
    // rather than kept as empty entries.
    const int pictureCount = v > 10 ? TNativeFields::readInt(m_in->readLineBytes(), false) : 1;
    for (int i = 0; i < pictureCount && !m_in->atEnd(); ++i) {
        m_in->readLine(m_line);
        if (m_line.isEmpty())
            continue;
        // Each picture path is repaired before it is stored.
        m_pictures.push_back(m_text.append(repairPicture(m_line)));
    }

    TDisplayStyle style = TDisplayStyle::plain();
    // Records up to version 9 have no style and keep the plain one.
    if (v > 9)
        style = TNativeFields::readStyle(*m_in, m_oemRepair);

    if (v > 12) {
        value(BookColumn::Format) = read(Oem | Empty);
        value(BookColumn::Dimensions) = read(Oem | Empty);
        value(BookColumn::Weight) = read(Oem | Empty);
        const int linkCount = TNativeFields::readInt(m_in->readLineBytes(), false);
        for (int i = 0; i < linkCount && !m_in->atEnd(); ++i) {
            m_in->readLine(m_line);
            if (m_line.isEmpty())
                continue;
            // Links are repaired, folders included, before they are stored.
            m_links.push_back(m_text.append(repairLinkPath(m_line)));
        }
        value(BookColumn::Summary) = readMultiLine();
    }
    // Keywords and the reservation texts below are read without Empty, so the replacement text
    // never fills them.
    if (v > 15)
        value(BookColumn::Keywords) = read(Oem);
    if (v > 17) {
        value(BookColumn::Quote) = read(Decimal | Empty);
        value(BookColumn::QuoteCurrency) = read(Empty);
    } else {
        // Files up to version 17 have no quote currency: the configured Monaie is used.
        value(BookColumn::QuoteCurrency) = m_text.append(m_config.Monaie);
    }
    bool reserved = false;
    if (v > 19) {
        // The reserved mark exists from above version 19, read as a boolean line.
        reserved = TNativeFields::readBool(m_in->readLineBytes(), m_oemRepair);
        value(BookColumn::ReservationDate) = read(Oem);
        value(BookColumn::ReservationLastName) = read(Oem);
        value(BookColumn::ReservationFirstName) = read(Oem);
    }
    Span id;
    // Identifiers exist above version 5; version 6 alone has a lent line after it.
    if (v > 5)
        id = read(Oem | Empty);
    if (v == 6)
        book.Lent = m_in->readLineBytes() == QByteArrayView("O");

    // Into the book in one go: views into the buffer, now that it is full.
    TBook::Content content;
    // Only spans are stored while reading, since the buffer may move as it grows; views are taken
    // now that no more text is added.
    for (int c = toIndex(BookColumn::Title); c < BookColumnCount; ++c)
        content.values[size_t(c)] = m_text.view(m_values[c]);
    // Flags and the reserved mark become the texts "1" or "0" of their columns.
    for (int n = 0; n < 4; ++n)
        content.values[size_t(toIndex(BookColumn::Flag1) + n)] = flags[n] ? u"1" : u"0";
    content.values[size_t(toIndex(BookColumn::Reserved))] = reserved ? u"1" : u"0";
    content.id = m_text.view(id);
    const int authorCount = int(m_authors.size() / 4);
    m_entries.clear();
    // Entries go list by list: every last name, then first names, nicknames and roles, then
    // pictures and links. Two authors and one picture give L0 L1 F0 F1 N0 N1 R0 R1 P0 with counts
    // 2, 2, 2, 2, 1, 0.
    for (int list = 0; list < 4; ++list) {
        for (int a = 0; a < authorCount; ++a)
            m_entries.push_back(m_text.view(m_authors[size_t(4 * a + list)]));
        content.listCounts[size_t(list)] = authorCount;
    }
    for (Span s : m_pictures)
        m_entries.push_back(m_text.view(s));
    content.listCounts[4] = int(m_pictures.size());
    for (Span s : m_links)
        m_entries.push_back(m_text.view(s));
    content.listCounts[5] = int(m_links.size());
    // The views point into m_text, which the next record clears, so they are good only during
    // AssignContent.
    content.listEntries = m_entries.data();
    book.AssignContent(content);
    book.Style = style;

    // For main databases of versions 9 to 14, each role not yet displayed (case ignored) is added
    // to the displayed roles; run() then refreshes the books read.
    if (m_completeRoles) {
        for (int a = 0; a < authorCount; ++a) {
            const QStringView role = m_text.view(m_authors[size_t(4 * a + 3)]);
            if (!m_roles->contains(role, Qt::CaseInsensitive)) {
                m_roles->append(role.toString());
                m_rolesChanged = true;
            }
        }
    }
}

void Loader::assignId(TBook &book)
{
    // A fresh identifier that no book holds yet. The clock may stand still
    // (a frozen test clock): give up after a few tries rather than hang.
    QString id;
    // When identifiers are not checked m_ids is empty, so the first identifier made is taken.
    for (int attempt = 0; attempt < 100; ++attempt) {
        id = TRecordId::makeSuccessive();
        if (!m_ids.contains(id))
            break;
    }
    book.SetId(id);
}

TBookFile::LoadReport Loader::run(const QString &path)
{
    // The books read equal the file's until a repair changes them (below).
    if (!m_merge)
        m_books.setModified(false);
    // The frame opens the file and reads its records, using these messages for an invalid,
    // corrupt, cut short, longer than announced or vanished file, and this title.
    TRecordFileFrame frame(m_ui, m_config.programFolder(), path,
                           {QCoreApplication::translate("TBookFile", "Le fichier %1 n'est pas un fichier de livres valide."),
                            QCoreApplication::translate("TBookFile", "Ouverture de la base des livres"), QCoreApplication::translate("TBookFile", "Le fichier %1 est corrompu (livre no %2)."),
                            QCoreApplication::translate("TBookFile", "Le fichier %1 est incomplet : il s'arrête au milieu du livre no %2, gardé tel qu'il "
                               "a pu être lu."),
                            QCoreApplication::translate("TBookFile", "Le fichier %1 contient %3 livre(s) de plus que les %2 annoncés par son en-tête : ils "
                               "ont été lus aussi."),
                            QCoreApplication::translate("TBookFile", "Le fichier %1 n'existe plus. Chargement impossible.")});
    m_in = &frame.in();
    // On a failed open the report the frame filled is returned and nothing is added.
    if (!frame.open(m_report))
        return m_report;
    // readVersion is given the current version; the version read decides every optional line
    // below.
    m_version = frame.readVersion(TBookFile::CurrentVersion);

    // Older main databases ask first whether numbers move to Code; Cancel stops the load before
    // any book is read.
    if (m_main && m_version < 9) {
        const auto answer = m_ui.confirmCancel(
            QCoreApplication::translate("TBookFile", "Souhaitez-vous déplacer les valeurs du champ 'Numéro' vers le nouveau champ 'Code' destiné au "
               "stockage des codes EAN ou ISBN ?"));
        if (answer == TUserInteraction::Answer::Cancel) {
            m_report.status = TBookFile::LoadStatus::Cancelled;
            return m_report;
        }
        m_moveNumber = answer == TUserInteraction::Answer::Yes;
    }

    TDatabaseOptions scratch;
    // The open database reads its header into the program's options; a detached file into its
    // private options, or into a scratch copy thrown away.
    TDatabaseOptions &options =
        m_main ? m_config.Database : (m_books.privateOptions() ? *m_books.privateOptions() : scratch);
    // Only files older than the current version get the OEM repair.
    m_oemRepair = m_version < TBookFile::CurrentVersion;
    m_replaceEmpty = m_config.RemplacerChampsVides;
    m_replacement = m_config.ChaineRemplacement;
    // Missing pictures are looked for in the picture folder in force.
    m_pictureFolder = options.PictureFolder.isEmpty() ? m_config.RepertImages : options.PictureFolder;
    readHeader(options);
    // Set again, since the header may name the database's own picture folder.
    m_pictureFolder = options.PictureFolder.isEmpty() ? m_config.RepertImages : options.PictureFolder;
    m_roles = &options.DisplayedRoles;
    m_completeRoles = m_main && m_version >= 9 && m_version <= 14;

    askPictureFolder(options);
    m_pictureFolder = options.PictureFolder.isEmpty() ? m_config.RepertImages : options.PictureFolder;
    // The picture search and the link search share one listing cache for the whole load.
    m_pictureSearch = makeLinkSearchFolder(m_config, m_pictureFolder, true);
    m_pictureSearch.listings = &m_listings;
    m_linkSearch.listings = &m_listings;

    if (m_main && m_version <= 4) {
        const bool split = m_ui.confirm(
            QCoreApplication::translate("TBookFile", "Cette base de livre contient les auteurs sous la forme d'un champ unique. Voulez-vous que Tomary "
               "tente de séparer le nom et le prénom de chacun (recommandé uniquement s'ils ont été saisis sous la "
               "forme \"NOM Prénom\")"));
        if (split) {
            m_ui.information(QCoreApplication::translate("TBookFile", "Si le résultat n'est pas satisfaisant, pensez à utiliser l'option \"Quitter sans "
                                "sauver\" pour conserver votre base de livre inchangée."));
            // Splitting applies only when the version is exactly 4; readRecord then splits each
            // name whose first name is empty.
            m_splitNames = m_version == 4;
        }
    }

    // Identifiers are checked when merging, for files below version 12, or while the configuration
    // asks (a main save clears it); the books already held are registered first.
    m_checkIds = m_merge || m_version < 12 || m_config.FixDoubloonId;
    if (m_checkIds) {
        for (int i = 0; i < m_books.count(); ++i)
            m_ids.insert(m_books.at(i)->Id());
    }
    // Books from this index on are the ones this load adds.
    const int firstNew = m_books.count();

    // The first callback reserves room for n more books; the second builds one book from each
    // record start line.
    frame.readRecords(
        64, [this](int n) { m_books.reserve(m_books.count() + n); },
        [&](QByteArrayView start) {
            auto book = std::make_unique<TBook>(&m_config, false);
            readRecord(*book, start);
            // Files up to version 5 have no identifier line, so each book gets a fresh one.
            if (m_version <= 5)
                book->SetId(TRecordId::makeSuccessive());
            else if (frame.recordCut())
                // The identifier is the last line of a record (only the lent
                // mark of version 6 follows it): a record cut short has lost
                // it, or holds the start of it, which may name another book.
                assignId(*book);
            // Reserved books get their alert style for the current display mode.
            if (book->Reserved())
                book->UpdateAlertStyle(m_books.displayMode);
            book->CheckAcquisitionDate();
            book->ExpireReservation();

            if (m_merge) {
                // In a merge a book whose identifier is already known is skipped and counted, not
                // given a new identifier.
                if (m_ids.contains(book->Id())) {
                    ++m_report.skipped;
                    return;
                }
            } else if (m_checkIds && m_ids.contains(book->Id())) {
                // Outside a merge a duplicate gets a fresh identifier and is counted.
                assignId(*book);
                ++m_report.duplicatesFixed;
            }
            // Registered so later records of the same file are checked against it too.
            if (m_checkIds)
                m_ids.insert(book->Id());
            TBook *added = m_books.add(std::move(book));
            ++m_report.added;
            // Only authors whose role is displayed reach the author list.
            if (m_main && m_books.ensureAuthor) {
                for (int a = 0; a < added->AuthorCount(); ++a) {
                    if (added->IsRoleDisplayed(a))
                        m_books.ensureAuthor(added->AuthorLastNames.at(a), added->AuthorFirstNames.at(a),
                                             added->AuthorNickNames.at(a));
                }
            }
        });
    frame.report(m_report);

    // What reading repaired or converted is not in the file yet: the books
    // are to be saved.
    if (m_report.picturesCorrected > 0 || m_report.linksCorrected > 0 || m_report.optionsCorrected > 0
        || m_report.duplicatesFixed > 0 || (m_report.added > 0 && (m_moveNumber || m_splitNames)))
        m_books.setModified(true);

    // Roles met while reading were added to the displayed roles: the author
    // texts of the books read before need them too.
    if (m_rolesChanged) {
        // Covers every book this load added, so those read before a role was added get it in their
        // author texts.
        for (int i = firstNew; i < m_books.count(); ++i)
            m_books.at(i)->RefreshDerived();
    }

    // The summary is shown only for the open database and while warnings are on.
    if (m_main && !m_config.NoWarning) {
        QString report;
        // Each count adds its line only when above zero.
        auto line = [&report](int n, const char *text) {
            if (n > 0)
                report += tr(text).arg(n);
        };
        line(m_report.picturesDetected, " - %1 liens invalides vers des images ont été détectés\r\n");
        line(m_report.picturesCorrected, " - %1 liens invalides vers des images ont été corrigés\r\n");
        line(m_report.linksDetected, " - %1 liens externes invalides ont été détectés\r\n");
        line(m_report.linksCorrected, " - %1 liens externes invalides ont été corrigés\r\n");
        line(m_report.optionsDetected, " - %1 liens invalides ont été détectés dans les options de la base\r\n");
        line(m_report.optionsCorrected, " - %1 liens invalides ont été corrigés dans les options de la base\r\n");
        line(m_report.duplicatesFixed, " - %1 références interne en doublon ont été corrigées\r\n");
        if (!report.isEmpty()) {
            // Removes the CR LF ending the last line.
            report.chop(2);
            const QString text = QCoreApplication::translate("TBookFile", "Bilan concernant la base des livres :\r\n") + report;
            // Without invalid picture links the summary is only shown; with some, the user may
            // switch the display to show them, which the report passes on.
            if (m_report.picturesDetected == 0) {
                m_ui.information(text);
            } else if (m_ui.confirm(text + QStringLiteral("\r\n\r\n")
                                    + QCoreApplication::translate("TBookFile", "Souhaitez-vous visualiser dès à présent les liens invalides en question "
                                         "dans la base ?"))) {
                m_books.displayMode = TBookCollection::BadPictureLinksDisplay;
                m_report.showBadLinks = true;
            }
        }
    }
    return m_report;
}

// ---------------------------------------------------------------------------
// Writing

// The lines of one book. Called for several books at once on the writer's
// threads: it only reads the book.
class Saver
{
public:
    explicit Saver(TLineSink &out)
        : m_out(out)
    {
    }

    void writeRecord(const TBook &book);

private:
    void multiLine(QStringView text);
    void list(const TBookStringList &list);
    void text(const TBook &book, BookColumn c) { m_out.writeLine(book.View(c)); }
    // A flag is "O" or "N", read back by comparing the line with "O".
    void flag(bool set) { m_out.writeRawLine(set ? QByteArrayView("O") : QByteArrayView("N")); }
    // A boolean goes out as "-1" or "0".
    void boolean(bool set) { m_out.writeRawLine(set ? QByteArrayView("-1") : QByteArrayView("0")); }
    // A colour goes out as a signed 32-bit number.
    void color(TColor c) { m_out.writeLine(qint64(qint32(c))); }

    TLineSink &m_out;
};

void Saver::multiLine(QStringView text)
{
    // The line count goes first: the lines are gathered, then written.
    QVarLengthArray<QStringView, 32> lines;
    // Lines are gathered first because their count precedes them; up to 32 stay on the stack.
    // "a\nb" writes 2, "a", "b", which reads back as "a\r\nb".
    forEachLine(text, [&lines](QStringView l) { lines.append(l); });
    m_out.writeLine(qint64(lines.size()));
    for (QStringView l : lines)
        m_out.writeLine(l);
}

void Saver::list(const TBookStringList &list)
{
    // A count line, then one line per entry, as the picture and link counts are read back.
    m_out.writeLine(qint64(list.size()));
    for (int i = 0; i < list.size(); ++i)
        m_out.writeLine(list.view(i));
}

void Saver::writeRecord(const TBook &book)
{
    // The author count comes from the last names; the other lists go through entry(), so a shorter
    // list writes empty lines and each author keeps four lines.
    const int authors = book.AuthorLastNames.size();
    // "è" (0xE8 in the file's code page) and the author count.
    char start[16] = {char(0xE8)};
    // 16 bytes hold the mark and any int in decimal: 3 authors give the two bytes 0xE8 and '3'.
    const auto digits = std::to_chars(start + 1, start + sizeof start, authors);
    m_out.writeRawLine(QByteArrayView(start, digits.ptr - start));
    auto entry = [](const TBookStringList &l, int i) { return i < l.size() ? l.view(i) : QStringView(); };
    for (int i = 0; i < authors; ++i) {
        m_out.writeLine(entry(book.AuthorLastNames, i));
        m_out.writeLine(entry(book.AuthorFirstNames, i));
        m_out.writeLine(entry(book.AuthorNickNames, i));
        m_out.writeLine(entry(book.AuthorRoles, i));
    }
    using C = BookColumn;
    // The same order readRecord reads a current file's columns in; moving one here moves every
    // later line.
    for (C c : {C::Title, C::OriginalTitle, C::Collection, C::Rating, C::Category, C::Code, C::Number, C::Size,
                C::PublishedYear, C::Publisher, C::PublishedPlace, C::Cycle, C::Volume, C::PagesNb,
                C::AcquisitionDate, C::Cost, C::Currency, C::Location})
        text(book, c);
    // Flags are numbered from 1 here.
    for (int n = 1; n <= 4; ++n)
        flag(book.Flag(n));
    multiLine(book.View(C::Comments));
    list(book.Pictures);
    color(book.Style.Color);
    color(book.Style.ColorTo);
    color(book.Style.FontColor);
    boolean(book.Style.FontBold);
    boolean(book.Style.FontItalic);
    boolean(book.Style.ApplyOnLinks);
    text(book, C::Format);
    text(book, C::Dimensions);
    text(book, C::Weight);
    list(book.Links);
    multiLine(book.View(C::Summary));
    text(book, C::Keywords);
    text(book, C::Quote);
    text(book, C::QuoteCurrency);
    boolean(book.Reserved());
    text(book, C::ReservationDate);
    text(book, C::ReservationLastName);
    text(book, C::ReservationFirstName);
    // The identifier ends the record; no lent line is written, that line being read in version 6
    // files only.
    m_out.writeLine(book.IdView());
}

} // namespace

TBookFile::Peek TBookFile::peek(const QString &path)
{
    Peek result;
    TNativeFileReader in(path, 1 << 20);
    if (!in.open())
        return result;
    const double v = fileFormatVersion(in.readLine());
    // !(v > 0) also rejects a NaN.
    if (!(v > 0))
        return result;
    result.version = v;
    if (v > 13)
        result.description = in.readLine();
    // Skips the header lines readHeader reads: 4 flag labels above version 2, 4 flag pictures
    // above 8, the custom label above 7; a version 10 file skips 9.
    int skip = 0;
    if (v > 2)
        skip += 4;
    if (v > 8)
        skip += 4;
    if (v > 7)
        skip += 1;
    for (int i = 0; i < skip; ++i)
        in.skipLine();
    if (v > 14) {
        // Above version 14 a counted role list follows, skipped line by line.
        const int roles = TNativeFields::readInt(in.readLine());
        for (int i = 0; i < roles && !in.atEnd(); ++i)
            in.skipLine();
    }
    if (v > 16)
        in.skipLine();
    if (v > 18)
        in.skipLine();
    // The book count line follows the header.
    result.count = TNativeFields::readInt(in.readLine());
    return result;
}

TBookFile::LoadReport TBookFile::load(TBookCollection &books, const QString &path, LoadMode mode)
{
    Loader loader(books, mode);
    return loader.run(path);
}

TBookFile::SaveResult TBookFile::save(TBookCollection &books, const QString &path, bool confirmFewerRecords,
                                      bool mainDatabase)
{
    TConfiguration &config = books.configuration();
    TUserInteraction &ui = books.interaction();
    // The open database writes the program's options; another file writes its private options when
    // it has them.
    const TDatabaseOptions &options =
        (!mainDatabase && books.privateOptions()) ? *books.privateOptions() : config.Database;
    const QString file = makeAbsolutePath(config.programFolder(), path);

    // Writing fewer books than the existing file holds asks first: No declines, Cancel abandons,
    // any other answer goes on.
    if (confirmFewerRecords && QFileInfo::exists(file)) {
        const Peek existing = peek(file);
        if (books.count() < existing.count) {
            const auto answer = ui.confirmCancel(
                tr("La base des livres que vous vous apprêtez à mettre à jour contient plus d'entrées (%1) que la "
                   "base courante en mémoire (%2).\r\nVoulez-vous vraiment continuer ?")
                    .arg(existing.count)
                    .arg(books.count()));
            if (answer == TUserInteraction::Answer::No)
                return SaveResult::Declined;
            if (answer == TUserInteraction::Answer::Cancel)
                return SaveResult::Abandoned;
        }
    }

    TNativeFileWriter out(file, config.cacheFolder());
    // A failed open shows the error and leaves the file as it was.
    if (!out.open()) {
        ui.error(notSavedMessage(path, out.errorString()));
        return SaveResult::Failed;
    }
    // The header is always the current version's with every optional field, so it reads back
    // through readHeader's highest-version path.
    out.writeLine(fileHeaderLine(CurrentVersion));
    out.writeLine(options.Description);
    for (const QString &label : options.FlagLabels)
        out.writeLine(label);
    for (const QString &picture : options.FlagPictures)
        out.writeLine(picture);
    out.writeLine(options.CustomFieldLabel);
    out.writeLine(qint64(options.DisplayedRoles.size()));
    for (const QString &role : options.DisplayedRoles)
        out.writeLine(role);
    out.writeLine(options.DefaultLocation);
    out.writeLine(options.PictureFolder);
    const int count = books.count();
    out.writeLine(qint64(count));

    TProgress progress(ui, tr("Sauvegarde de la base des livres"), 1, count);
    // Each record is written by its own Saver on the sink the writer gives for index i; the second
    // callback steps the progress by the count done.
    out.writeRecords(
        count, [&books](qsizetype i, TLineSink &sink) { Saver(sink).writeRecord(*books.at(int(i))); },
        [&progress](qsizetype done) {
            if (done > 0)
                progress.step(int(done));
        });
    progress.hide();
    // Names a book by its title in the messages finishNativeSave may show.
    const auto bookName = [&books](qsizetype i) {
        return tr("le livre « %1 »").arg(books.at(int(i))->Title());
    };
    switch (finishNativeSave(out, config, ui, file, path, bookName)) {
    case TSaveEnd::Cancelled:
        return SaveResult::Abandoned;
    case TSaveEnd::Failed:
        return SaveResult::Failed;
    case TSaveEnd::Saved:
        break;
    }
    // Only a main save clears the modified mark and FixDoubloonId, so later loads check
    // identifiers only when merging or for files below version 12.
    if (mainDatabase) {
        books.setModified(false);
        config.FixDoubloonId = false;
    }
    return SaveResult::Saved;
}
