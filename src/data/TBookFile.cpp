#include "TBookFile.h"

#include "core/TAnsiCodec.h"
#include "core/TConfiguration.h"
#include "core/TLinkRepair.h"
#include "core/TNames.h"
#include "core/TNativeFileReader.h"
#include "core/TNativeFileWriter.h"
#include "core/TOldCopy.h"
#include "core/TPaths.h"
#include "core/TProgramFlags.h"
#include "core/TProgress.h"
#include "core/TTextFormat.h"
#include "core/TUserInteraction.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"
#include "data/TRecordId.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>

#include <limits>
#include <vector>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TBookFile", text);
}

const QString DefaultRole = QStringLiteral("Auteur");
const QString TranslatorRole = QStringLiteral("Traducteur");
const QString LineBreak = QStringLiteral("\r\n");

// A count or number line: surrounding blanks allowed; anything else reads 0.
int readInt(QStringView text, int otherwise = 0)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : otherwise;
}

// "-1"/"0" booleans: any decimal number (non-zero is true), True and False in
// any letter case; anything else is false.
bool readBool(QStringView text)
{
    const QStringView t = text.trimmed();
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (ok)
        return n != 0;
    return t.compare(u"true", Qt::CaseInsensitive) == 0;
}

// Signed 32-bit colour in decimal; unreadable values read 0.
TColor readColor(QStringView text)
{
    bool ok = false;
    const qlonglong n = text.trimmed().toLongLong(&ok);
    if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<quint32>::max())
        return 0;
    return TColor(quint32(n));
}

bool isWebAddress(const QString &link)
{
    const QString t = link.trimmed();
    return t.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
           || t.startsWith(QLatin1String("https://"), Qt::CaseInsensitive)
           || t.startsWith(QLatin1String("www."), Qt::CaseInsensitive);
}

QString driveOf(const QString &folder)
{
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.rootPath() : QStringLiteral("/");
}

void clearCurrentDatabase(TConfiguration &config)
{
    config.NomBaseLivres.clear();
    config.computeDatabasePaths(false);
}

// Puts a book file at the top of the recent list (five slots, the same
// database once).
void pushRecentDatabase(TConfiguration &config, const QString &path)
{
    const TDatabase fresh = config.makeDatabase(path);
    QList<TDatabase> list{fresh};
    for (const TDatabase &d : std::as_const(config.Recent)) {
        if (!d.isEmptySlot() && !d.path().isEmpty() && !d.sameAs(fresh))
            list << d;
    }
    while (list.size() > TConfiguration::RecentCount)
        list.removeLast();
    while (list.size() < TConfiguration::RecentCount)
        list << config.makeDatabase(TDatabase::emptySlotText());
    config.Recent = list;
}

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
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        f(text.mid(start, i - start));
        ++lines;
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
    Loader(TBookCollection &books, bool mergeMode, bool mainDatabase)
        : m_books(books)
        , m_config(books.configuration())
        , m_ui(books.interaction())
        , m_merge(mergeMode)
        , m_main(mainDatabase)
    {
    }

    TBookFile::LoadReport run(QString path, bool checkRelativePath);

private:
    enum Steps { Raw = 0, Oem = 1, Empty = 2, Digits = 4, Decimal = 8 };

    void read(QString &out, int steps);
    QString readValue(int steps)
    {
        QString v;
        read(v, steps);
        return v;
    }
    void applyEmpty(QString &value) const
    {
        if (m_replaceEmpty && value.isEmpty())
            value = m_replacement;
    }
    void readMultiLine(QString &out);
    void readHeader(TDatabaseOptions &options);
    void askPictureFolder(TDatabaseOptions &options);
    bool readRecord(TBook &book);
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
    QString m_oldDatabaseFolder; // the database picture folder the file named, when it was missing
    QString m_newDatabaseFolder;
    QSet<QString> m_ids;
    bool m_checkIds = false;

    // Reused for every record.
    QString m_values[BookColumnCount];
    std::vector<QString> m_lastNames, m_firstNames, m_nickNames, m_roleNames;
    int m_authors = 0;
    QStringList m_pictures, m_links;
    QString m_line;
};

void Loader::read(QString &out, int steps)
{
    m_in->readLine(out, (steps & Oem) && m_oemRepair);
    if (steps & (Digits | Decimal)) {
        // Keep digits, and for amounts the decimal separator: a comma or a
        // point, whichever the file was written with.
        qsizetype kept = 0;
        for (qsizetype i = 0; i < out.size(); ++i) {
            const QChar c = out[i];
            if ((c >= u'0' && c <= u'9') || ((steps & Decimal) && (c == u',' || c == u'.')))
                out[kept++] = c;
        }
        out.truncate(kept);
    }
    if (steps & Empty)
        applyEmpty(out);
}

void Loader::readMultiLine(QString &out)
{
    out.resize(0);
    m_in->readLine(m_line);
    const int count = readInt(m_line);
    for (int i = 0; i < count && !m_in->atEnd(); ++i) {
        m_in->readLine(m_line, m_oemRepair);
        if (i > 0)
            out += LineBreak;
        out += m_line;
    }
}

void Loader::readHeader(TDatabaseOptions &options)
{
    const double v = m_version;
    const TDatabaseOptions defaults;
    for (int i = 0; i < 4; ++i)
        options.FlagLabels[i] = defaults.FlagLabels[i];
    options.CustomFieldLabel = defaults.CustomFieldLabel;

    options.Description = v > 13 ? m_in->readLine() : QString();
    if (v > 2) {
        for (int i = 0; i < 4; ++i)
            options.FlagLabels[i] = m_in->readLine();
    }
    if (v > 8) {
        for (int i = 0; i < 4; ++i) {
            options.FlagPictures[i] = repairLink(m_config, m_in->readLine(), m_pictureFolder, true,
                                                 m_report.optionsCorrected, m_report.optionsDetected);
        }
    }
    if (v > 7)
        options.CustomFieldLabel = m_in->readLine();
    options.DisplayedRoles = QStringList{DefaultRole};
    if (v > 14) {
        options.DisplayedRoles.clear();
        const int count = readInt(m_in->readLine());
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
    while (!options.PictureFolder.isEmpty() && !QFileInfo(makeAbsolutePath(base, options.PictureFolder)).isDir()) {
        if (first) {
            m_oldDatabaseFolder = options.PictureFolder;
            first = false;
        }
        const QString question =
            tr("Le répertoire de recherche des images (%1) associé à la base de livres en cours d'ouverture est "
               "introuvable.\r\nVoulez-vous indiquer maintenant son nouvel emplacement ?\r\n - Cliquez sur Oui "
               "pour choisir un nouveau répertoire.\r\n - Cliquer sur Non pour utiliser l'emplacement par défaut "
               "(%2).\r\n - Cliquez sur Annuler pour poursuivre le chargement de la base")
                .arg(options.PictureFolder, m_config.RepertImages);
        const TUserInteraction::Answer answer = m_ui.confirmCancel(question);
        if (answer == TUserInteraction::Answer::Cancel)
            return;
        if (answer == TUserInteraction::Answer::No) {
            options.PictureFolder.clear();
            break;
        }
        const QString chosen = m_ui.chooseFolder(
            tr("Indiquez le nouvel emplacement de recherche des images des %1 :").arg(tr("livres")), base);
        if (chosen.isEmpty())
            continue;
        if (m_config.LinksStorage == 1 && !isSameDrive(base, makeAbsolutePath(base, chosen))) {
            m_ui.warning(tr("Le répertoire doit être situé sur le même lecteur que le logiciel pour que lien soit "
                            "stocké de façon relative"));
            continue;
        }
        options.PictureFolder = chosen;
    }
    if (!m_oldDatabaseFolder.isEmpty())
        m_newDatabaseFolder = options.PictureFolder.isEmpty() ? m_config.RepertImages : options.PictureFolder;
}

QString Loader::repairPicture(const QString &path)
{
    const int detectedBefore = m_report.picturesDetected;
    bool found = false;
    QString result = repairLink(m_config, path, m_pictureSearch, true, m_report.picturesCorrected,
                                m_report.picturesDetected, &found);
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
        if (!result.startsWith(prefix) || prefix == withTrailingSeparator(to))
            continue;
        const QString candidate = withTrailingSeparator(to) + QStringView(result).mid(prefix.size());
        if (QFileInfo::exists(makeAbsolutePath(m_config.programFolder(), candidate))) {
            ++m_report.picturesCorrected;
            if (m_report.picturesDetected > detectedBefore)
                --m_report.picturesDetected;
            if (m_main)
                programFlags().booksModified = true;
            return candidate;
        }
    }
    return result;
}

QString Loader::repairLinkPath(const QString &link)
{
    if (isWebAddress(link) || !m_config.CheckExternalLinks)
        return link;
    if (QFileInfo(makeAbsolutePath(m_config.programFolder(), link)).isDir())
        return repairFolderLink(m_config, link, m_report.linksCorrected, m_report.linksDetected);
    return repairLink(m_config, link, TLinkSearchFolder(), true, m_report.linksCorrected, m_report.linksDetected);
}

bool Loader::readRecord(TBook &book)
{
    const double v = m_version;
    const QByteArray &start = m_in->readRawLine();
    if (start.isEmpty() || uchar(start.at(0)) != 0xE8)
        return false;

    // The author buffers keep their storage from one record to the next.
    m_authors = 0;
    auto nextAuthor = [this]() -> int {
        if (size_t(m_authors) == m_lastNames.size()) {
            m_lastNames.emplace_back();
            m_firstNames.emplace_back();
            m_nickNames.emplace_back();
            m_roleNames.emplace_back();
        }
        return m_authors++;
    };
    auto addAuthor = [&](const QString &last, const QString &first, const QString &nick, const QString &role) {
        const int a = nextAuthor();
        m_lastNames[a] = last;
        m_firstNames[a] = first;
        m_nickNames[a] = nick;
        m_roleNames[a] = role;
    };

    if (v >= 9) {
        TAnsiCodec::decodeInto(QByteArrayView(start).sliced(1), m_line, m_oemRepair);
        const int authors = readInt(m_line, 1);
        for (int i = 0; i < authors && !m_in->atEnd(); ++i) {
            const int a = nextAuthor();
            read(m_lastNames[a], Oem | Empty);
            read(m_firstNames[a], Oem | Empty);
            read(m_nickNames[a], Oem | Empty);
            read(m_roleNames[a], Oem | Empty);
            if (m_roleNames[a].isEmpty())
                m_roleNames[a] = DefaultRole;
        }
    } else {
        QString last;
        TAnsiCodec::decodeInto(QByteArrayView(start).sliced(1), last, m_oemRepair);
        applyEmpty(last);
        QString first = v > 4 ? readValue(Oem | Empty) : QString();
        if (m_splitNames && first.isEmpty()) {
            const qsizetype space = last.indexOf(u' ');
            if (space >= 0) {
                first = last.mid(space + 1);
                last.truncate(space);
            }
        }
        addAuthor(last, first, QString(), DefaultRole);
    }

    auto value = [this](BookColumn c) -> QString & { return m_values[toIndex(c)]; };
    for (QString &s : m_values)
        s.resize(0);

    read(value(BookColumn::Title), Oem | Empty);
    if (v > 1)
        read(value(BookColumn::OriginalTitle), Oem | Empty);
    if (v > 3 && v < 9) {
        // The translator of old versions becomes one more author. Tested
        // before the empty-field replacement, which would make every book
        // gain a translator named after the replacement text.
        m_in->readLine(m_line, m_oemRepair);
        if (!m_line.isEmpty())
            addAuthor(m_line, QString(), QString(), TranslatorRole);
    }
    read(value(BookColumn::Collection), Oem | Empty);
    read(value(BookColumn::Rating), Oem | Empty);
    read(value(BookColumn::Category), Oem | Empty);
    if (v > 8)
        read(value(BookColumn::Code), Empty);
    read(value(BookColumn::Number), Empty);
    if (m_moveNumber) {
        value(BookColumn::Code) = value(BookColumn::Number);
        value(BookColumn::Number).clear();
    }
    read(value(BookColumn::Size), Oem | Empty);
    read(value(BookColumn::PublishedYear), Oem | Empty);
    if (v > 4) {
        read(value(BookColumn::Publisher), Oem | Empty);
        read(value(BookColumn::PublishedPlace), Oem | Empty);
    }
    read(value(BookColumn::Cycle), Oem | Empty);
    read(value(BookColumn::Volume), Oem | Empty);
    if (v > 4)
        read(value(BookColumn::PagesNb), Digits | Empty);
    read(value(BookColumn::AcquisitionDate), Oem | Empty);
    read(value(BookColumn::Cost), Decimal | Empty);
    if (v > 12)
        read(value(BookColumn::Currency), Empty);
    else
        value(BookColumn::Currency) = m_config.Monaie;
    read(value(BookColumn::Location), Oem | Empty);

    bool flags[4] = {false, false, false, false};
    m_in->readLine(m_line);
    flags[0] = m_line == u"O";
    if (v > 1) {
        for (int i = 1; i < 4; ++i) {
            m_in->readLine(m_line);
            flags[i] = m_line == u"O";
        }
    }
    readMultiLine(value(BookColumn::Comments));

    m_pictures.clear();
    const int pictureCount = v > 10 ? readInt(m_in->readLine()) : 1;
    for (int i = 0; i < pictureCount && !m_in->atEnd(); ++i) {
        m_in->readLine(m_line);
        if (m_line.isEmpty())
            continue;
        m_pictures << repairPicture(m_line);
    }

    TDisplayStyle style = TDisplayStyle::plain();
    if (v > 9) {
        TColor *colors[3] = {&style.Color, &style.ColorTo, &style.FontColor};
        for (TColor *c : colors) {
            read(m_line, Oem);
            *c = readColor(m_line);
        }
        bool *flags[3] = {&style.FontBold, &style.FontItalic, &style.ApplyOnLinks};
        for (bool *b : flags) {
            read(m_line, Oem);
            *b = readBool(m_line);
        }
    }

    m_links.clear();
    if (v > 12) {
        read(value(BookColumn::Format), Oem | Empty);
        read(value(BookColumn::Dimensions), Oem | Empty);
        read(value(BookColumn::Weight), Oem | Empty);
        const int linkCount = readInt(m_in->readLine());
        for (int i = 0; i < linkCount && !m_in->atEnd(); ++i) {
            m_in->readLine(m_line);
            if (m_line.isEmpty())
                continue;
            m_links << repairLinkPath(m_line);
        }
        readMultiLine(value(BookColumn::Summary));
    }
    if (v > 15)
        read(value(BookColumn::Keywords), Oem);
    if (v > 17) {
        read(value(BookColumn::Quote), Decimal | Empty);
        read(value(BookColumn::QuoteCurrency), Empty);
    } else {
        value(BookColumn::QuoteCurrency) = m_config.Monaie;
    }
    bool reserved = false;
    if (v > 19) {
        read(m_line, Oem);
        reserved = readBool(m_line);
        read(value(BookColumn::ReservationDate), Oem);
        read(value(BookColumn::ReservationLastName), Oem);
        read(value(BookColumn::ReservationFirstName), Oem);
    }
    if (v > 5)
        book.SetId(readValue(Oem | Empty));
    if (v == 6) {
        m_in->readLine(m_line);
        book.Lent = m_line == u"O";
    }

    // Into the book, through its setters, in column order: the values are
    // packed one after the other, so each one then lands at the end. The
    // authors come last: every change of a list recomputes the author text,
    // which is quick while there is no author yet.
    for (int c = toIndex(BookColumn::Title); c < BookColumnCount; ++c) {
        switch (BookColumn(c)) {
        case BookColumn::Flag1:
        case BookColumn::Flag2:
        case BookColumn::Flag3:
        case BookColumn::Flag4: {
            const int n = c - toIndex(BookColumn::Flag1);
            book.SetFlag(n + 1, flags[n]);
            break;
        }
        case BookColumn::Picture:
            if (!m_pictures.isEmpty())
                book.Pictures.assign(m_pictures);
            break;
        case BookColumn::Link:
            if (!m_links.isEmpty())
                book.Links.assign(m_links);
            break;
        case BookColumn::Reserved:
            book.SetReserved(reserved);
            break;
        default:
            if (!m_values[c].isEmpty() && TBook::isSettable(c))
                book.SetText(BookColumn(c), m_values[c]);
            break;
        }
    }
    if (m_authors == 1) {
        book.AppendAuthor(m_lastNames[0], m_firstNames[0], m_nickNames[0], m_roleNames[0]);
    } else if (m_authors > 1) {
        auto toList = [this](const std::vector<QString> &v) { return QStringList(v.begin(), v.begin() + m_authors); };
        book.AuthorLastNames.assign(toList(m_lastNames));
        book.AuthorFirstNames.assign(toList(m_firstNames));
        book.AuthorNickNames.assign(toList(m_nickNames));
        book.AuthorRoles.assign(toList(m_roleNames));
    }
    book.Style = style;
    book.squeeze();

    if (m_completeRoles) {
        for (int a = 0; a < m_authors; ++a) {
            const QString &role = m_roleNames[a];
            if (!m_roles->contains(role, Qt::CaseInsensitive)) {
                m_roles->append(role);
                m_rolesChanged = true;
            }
        }
    }
    return true;
}

void Loader::assignId(TBook &book)
{
    // A fresh identifier that no book holds yet. The clock may stand still
    // (a frozen test clock): give up after a few tries rather than hang.
    QString id;
    for (int attempt = 0; attempt < 100; ++attempt) {
        id = TRecordId::make();
        if (!m_ids.contains(id))
            break;
    }
    book.SetId(id);
}

TBookFile::LoadReport Loader::run(QString path, bool checkRelativePath)
{
    const QString base = m_config.programFolder();
    if (!QFileInfo(makeAbsolutePath(base, path)).isFile()) {
        m_ui.error(tr("Le fichier %1 n'existe plus. Chargement impossible.").arg(path));
        if (m_main)
            clearCurrentDatabase(m_config);
        m_report.status = TBookFile::LoadStatus::Missing;
        return m_report;
    }
    if (checkRelativePath && m_config.LinksStorage == 1) {
        const QString relative = makeRelativePath(base, path);
        if (!isRelativePath(relative)) {
            m_ui.warning(tr("Le chemin d'accès vers la base de livres ne permet pas un stockage relatif.\r\nPour "
                            "continuer à utiliser Tomary de cette manière, il est fortement conseillé\r\nde choisir "
                            "un autre emplacement situé sur le même lecteur que le logiciel (%1).")
                             .arg(driveOf(base))
                         + tr("\r\nOpération annulée."));
            if (m_main)
                clearCurrentDatabase(m_config);
            m_report.status = TBookFile::LoadStatus::NotRelative;
            return m_report;
        }
        path = relative;
    }
    if (m_main) {
        pushRecentDatabase(m_config, path);
        m_config.NomBaseLivres = path;
        m_config.computeDatabasePaths(false);
        programFlags().booksModified = false;
    }

    TNativeFileReader in(makeAbsolutePath(base, path));
    m_in = &in;
    if (!in.open()) {
        m_ui.error(tr("Le fichier %1 n'est pas un fichier de livres valide.").arg(path) + LineBreak
                   + in.errorString());
        if (m_main)
            clearCurrentDatabase(m_config);
        m_report.status = TBookFile::LoadStatus::Invalid;
        return m_report;
    }

    m_version = fileFormatVersion(in.readLine());
    m_report.version = m_version;
    if (!(m_version > 0)) {
        m_ui.error(tr("Le fichier %1 n'est pas un fichier de livres valide.").arg(path));
        if (m_main)
            clearCurrentDatabase(m_config);
        m_report.status = TBookFile::LoadStatus::Invalid;
        return m_report;
    }

    if (m_main && m_version < 9) {
        const auto answer = m_ui.confirmCancel(
            tr("Souhaitez-vous déplacer les valeurs du champ 'Numéro' vers le nouveau champ 'Code' destiné au "
               "stockage des codes EAN ou ISBN ?"));
        if (answer == TUserInteraction::Answer::Cancel) {
            m_report.status = TBookFile::LoadStatus::Cancelled;
            return m_report;
        }
        m_moveNumber = answer == TUserInteraction::Answer::Yes;
    }

    TDatabaseOptions scratch;
    TDatabaseOptions &options =
        m_main ? m_config.Database : (m_books.privateOptions() ? *m_books.privateOptions() : scratch);
    m_oemRepair = m_version < TBookFile::CurrentVersion;
    m_replaceEmpty = m_config.RemplacerChampsVides;
    m_replacement = m_config.ChaineRemplacement;
    // Missing pictures are looked for in the picture folder in force.
    m_pictureFolder = options.PictureFolder.isEmpty() ? m_config.RepertImages : options.PictureFolder;
    readHeader(options);
    m_pictureFolder = options.PictureFolder.isEmpty() ? m_config.RepertImages : options.PictureFolder;
    m_roles = &options.DisplayedRoles;
    m_completeRoles = m_main && m_version >= 9 && m_version <= 14;

    askPictureFolder(options);
    m_pictureFolder = options.PictureFolder.isEmpty() ? m_config.RepertImages : options.PictureFolder;
    m_pictureSearch = makeLinkSearchFolder(m_config, m_pictureFolder, true);

    if (m_main && m_version <= 4) {
        const bool split = m_ui.confirm(
            tr("Cette base de livre contient les auteurs sous la forme d'un champ unique. Voulez-vous que Tomary "
               "tente de séparer le nom et le prénom de chacun (recommandé uniquement s'ils ont été saisis sous la "
               "forme \"NOM Prénom\")"));
        if (split) {
            m_ui.information(tr("Si le résultat n'est pas satisfaisant, pensez à utiliser l'option \"Quitter sans "
                                "sauver\" pour conserver votre base de livre inchangée."));
            m_splitNames = m_version == 4;
        }
    }

    const int count = readInt(in.readLine());
    m_report.announced = qMax(count, 0);
    TProgress progress(m_ui, tr("Ouverture de la base des livres"), 1, count);

    m_checkIds = m_merge || m_version < 12 || m_config.FixDoubloonId;
    if (m_checkIds) {
        for (int i = 0; i < m_books.count(); ++i)
            m_ids.insert(m_books.at(i)->Id());
    }
    // Room for what the file can hold, never for what its count claims.
    const qint64 plausible = qMin<qint64>(count, in.size() / 64);
    if (plausible > 0)
        m_books.reserve(m_books.count() + int(plausible));
    const int firstNew = m_books.count();

    m_report.status = TBookFile::LoadStatus::Loaded;
    for (int i = 0; i < count; ++i) {
        auto book = std::make_unique<TBook>(&m_config, false);
        if (!readRecord(*book)) {
            m_ui.error(tr("Le fichier %1 est corrompu (livre no %2).").arg(path).arg(i));
            m_report.status = TBookFile::LoadStatus::Damaged;
            break;
        }
        if (m_version <= 5)
            book->SetId(TRecordId::make());
        if (book->Reserved())
            book->UpdateAlertStyle(m_books.displayMode);
        book->CheckAcquisitionDate();
        book->ExpireReservation();

        if (m_merge) {
            if (m_ids.contains(book->Id())) {
                ++m_report.skipped;
                progress.step(i + 1);
                continue;
            }
        } else if (m_checkIds && m_ids.contains(book->Id())) {
            assignId(*book);
            ++m_report.duplicatesFixed;
            if (m_main)
                programFlags().booksModified = true;
        }
        if (m_checkIds)
            m_ids.insert(book->Id());
        TBook *added = m_books.add(std::move(book));
        ++m_report.added;
        if (m_main && m_books.ensureAuthor) {
            for (int a = 0; a < added->AuthorCount(); ++a) {
                if (added->IsRoleDisplayed(a))
                    m_books.ensureAuthor(added->AuthorLastNames.at(a), added->AuthorFirstNames.at(a),
                                         added->AuthorNickNames.at(a));
            }
        }
        progress.step(i + 1);
    }
    m_report.readError = in.failed();
    in.close();
    progress.hide();

    // Roles met while reading were added to the displayed roles: the author
    // texts of the books read before need them too.
    if (m_rolesChanged) {
        for (int i = firstNew; i < m_books.count(); ++i)
            m_books.at(i)->RefreshDerived();
    }

    if (m_main && !m_config.NoWarning) {
        QString report;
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
            report.chop(2);
            const QString text = tr("Bilan concernant la base des livres :\r\n") + report;
            if (m_report.picturesDetected == 0) {
                m_ui.information(text);
            } else if (m_ui.confirm(text + QStringLiteral("\r\n\r\n")
                                    + tr("Souhaitez-vous visualiser dès à présent les liens invalides en question "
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

class Saver
{
public:
    explicit Saver(TNativeFileWriter &out)
        : m_out(out)
    {
    }

    void writeRecord(const TBook &book);

private:
    void multiLine(QStringView text);
    void list(const TBookStringList &list);
    void text(const TBook &book, BookColumn c) { m_out.writeLine(book.View(c)); }
    void flag(bool set) { m_out.writeRawLine(set ? QByteArrayView("O") : QByteArrayView("N")); }
    void boolean(bool set) { m_out.writeRawLine(set ? QByteArrayView("-1") : QByteArrayView("0")); }
    void color(TColor c) { m_out.writeLine(qint64(qint32(c))); }

    TNativeFileWriter &m_out;
    std::vector<QStringView> m_lines;
    QString m_start;
};

void Saver::multiLine(QStringView text)
{
    m_lines.clear();
    const int count = forEachLine(text, [this](QStringView l) { m_lines.push_back(l); });
    m_out.writeLine(qint64(count));
    for (QStringView l : m_lines)
        m_out.writeLine(l);
}

void Saver::list(const TBookStringList &list)
{
    m_out.writeLine(qint64(list.size()));
    for (int i = 0; i < list.size(); ++i)
        m_out.writeLine(list.view(i));
}

void Saver::writeRecord(const TBook &book)
{
    const int authors = book.AuthorLastNames.size();
    m_start = QStringLiteral("è") + QString::number(authors);
    m_out.writeLine(m_start);
    auto entry = [](const TBookStringList &l, int i) { return i < l.size() ? l.view(i) : QStringView(); };
    for (int i = 0; i < authors; ++i) {
        m_out.writeLine(entry(book.AuthorLastNames, i));
        m_out.writeLine(entry(book.AuthorFirstNames, i));
        m_out.writeLine(entry(book.AuthorNickNames, i));
        m_out.writeLine(entry(book.AuthorRoles, i));
    }
    using C = BookColumn;
    for (C c : {C::Title, C::OriginalTitle, C::Collection, C::Rating, C::Category, C::Code, C::Number, C::Size,
                C::PublishedYear, C::Publisher, C::PublishedPlace, C::Cycle, C::Volume, C::PagesNb,
                C::AcquisitionDate, C::Cost, C::Currency, C::Location})
        text(book, c);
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
    m_out.writeLine(book.Id());
}

} // namespace

TBookFile::Peek TBookFile::peek(const QString &path)
{
    Peek result;
    TNativeFileReader in(path, 1 << 20);
    if (!in.open())
        return result;
    const double v = fileFormatVersion(in.readLine());
    if (!(v > 0))
        return result;
    result.version = v;
    if (v > 13)
        result.description = in.readLine();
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
        const int roles = readInt(in.readLine());
        for (int i = 0; i < roles && !in.atEnd(); ++i)
            in.skipLine();
    }
    if (v > 16)
        in.skipLine();
    if (v > 18)
        in.skipLine();
    result.count = readInt(in.readLine());
    return result;
}

TBookFile::LoadReport TBookFile::load(TBookCollection &books, const QString &path, bool checkRelativePath,
                                      bool mergeMode, bool mainDatabase)
{
    Loader loader(books, mergeMode, mainDatabase);
    return loader.run(path, checkRelativePath);
}

TBookFile::SaveResult TBookFile::save(TBookCollection &books, const QString &path, bool confirmFewerRecords,
                                      bool mainDatabase)
{
    TConfiguration &config = books.configuration();
    TUserInteraction &ui = books.interaction();
    const TDatabaseOptions &options =
        (!mainDatabase && books.privateOptions()) ? *books.privateOptions() : config.Database;
    const QString file = makeAbsolutePath(config.programFolder(), path);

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

    makeOldCopy(config, file);

    TNativeFileWriter out(file);
    auto failed = [&]() {
        ui.error(tr("Le fichier %1 n'a pas pu être enregistré :\r\n%2").arg(path, out.errorString()));
        return SaveResult::Failed;
    };
    if (!out.open())
        return failed();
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
    Saver saver(out);
    for (int i = 0; i < count; ++i) {
        saver.writeRecord(*books.at(i));
        progress.step(i + 1);
    }
    if (!out.commit())
        return failed();
    progress.hide();
    if (mainDatabase) {
        programFlags().booksModified = false;
        config.FixDoubloonId = false;
    }
    return SaveResult::Saved;
}
