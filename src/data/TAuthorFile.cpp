/*
 * Loads the author file into an author collection and writes it back in the current format. A
 * Loader holds the state of one load: the collection it appends to, the reader, the running report
 * and two flags derived from the file version. run opens the file through TRecordFileFrame, reads
 * the version, then has the frame call readRecord once per record; each record fills a new
 * TAuthor, which is date-checked, squeezed and added. Picture and link paths are repaired while
 * reading, and the detections and corrections are counted in the report, which is then summarised
 * to the user. save writes a header line, the author count, then each author's fields in the order
 * readRecord reads them for the current version, and hands the end of the write to
 * finishNativeSave.
 */
#include "TAuthorFile.h"

#include "core/TAnsiCodec.h"
#include "core/TConfiguration.h"
#include "core/TLinkRepair.h"
#include "core/TNames.h"
#include "core/TNativeFileWriter.h"
#include "core/TNativeSave.h"
#include "core/TPaths.h"
#include "core/TProgress.h"
#include "core/TTextFormat.h"
#include "core/TUserInteraction.h"
#include "data/TAuthor.h"
#include "data/TAuthorCollection.h"
#include "data/TNativeFields.h"
#include "data/TRecordFileFrame.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Translates in the "TAuthorFile" context, the same context run uses for its messages.
QString tr(const char *text)
{
    return QCoreApplication::translate("TAuthorFile", text);
}

class Loader
{
public:
    // The references to the configuration and the interaction come from the collection, so they
    // outlive the Loader.
    Loader(TAuthorCollection &authors)
        : m_authors(authors)
        , m_config(authors.configuration())
        , m_ui(authors.interaction())
    {
        // The picture folder checked once, and every folder the pictures and
        // links name listed once for the load.
        m_pictureSearch = makeLinkSearchFolder(m_config, m_config.RepertImagesAuteur, true);
        m_pictureSearch.listings = &m_listings;
        // The link search has no preset folder; it only shares the folder listings with the
        // picture search.
        m_linkSearch.listings = &m_listings;
    }

    TAuthorFile::LoadReport run(const QString &path);

private:
    // Reads one line and decodes DOS characters only when the caller asks for it and the file is
    // older than the current version. When empty is set and the option is on, an empty line
    // becomes the configured replacement text. Every call in readRecord passes true for both.
    QString text(bool oem, bool empty)
    {
        QString v = m_in->readLine(oem && m_oem);
        if (empty && m_replaceEmpty && v.isEmpty())
            v = m_config.ChaineRemplacement;
        return v;
    }
    void readRecord(TAuthor &author, QByteArrayView start);
    QString repairPicture(const QString &path);

    TAuthorCollection &m_authors;
    TConfiguration &m_config;
    TUserInteraction &m_ui;
    // Points into the frame that run creates; it is null before run and valid only while run is
    // executing.
    TNativeFileReader *m_in = nullptr;
    TAuthorFile::LoadReport m_report;
    double m_version = 0.0; // the version the records are read with
    // Copied from the configuration in run before any record is read, so it holds for the whole
    // file.
    bool m_replaceEmpty = false;
    // DOS characters are met in files of older versions only: current files
    // hold Windows-1252 text as written ("€", curly quotes, dashes).
    bool m_oem = true;
    QString m_line;
    QString m_comment;
    TFolderListings m_listings;
    TLinkSearchFolder m_pictureSearch;
    TLinkSearchFolder m_linkSearch;
};

// First asks repairLink to find the picture through the picture search. That result is kept when
// it is empty, when repairLink found the file, or when the file exists in the listings. Otherwise
// a path under the former author picture folder is moved to the current one. If the moved file
// exists, it counts as a correction, and a detection that this same call added is taken back.
QString Loader::repairPicture(const QString &path)
{
    const QString base = m_config.programFolder();
    // Lets the code below undo only a detection made by this call, never one counted for an
    // earlier picture.
    const int detectedBefore = m_report.picturesDetected;
    bool found = false;
    QString result = repairLink(m_config, path, m_pictureSearch, true, m_report.picturesCorrected,
                                m_report.picturesDetected, &found);
    if (result.isEmpty() || found || m_listings.exists(makeAbsolutePath(base, result)))
        return result;
    // The author picture folder moved at start-up: the path follows it, even
    // when the file is missing there too.
    const QString from = m_authors.oldAuthorPictureFolder;
    const QString to = m_config.RepertImagesAuteur;
    if (from.isEmpty() || to.isEmpty())
        return result;
    const QString prefix = withTrailingSeparator(from);
    // Identical prefixes mean the folder did not move, so there is nothing to rewrite. Example:
    // from "img/old", to "img/new", result "img/old/a.jpg" becomes "img/new/a.jpg".
    if (!result.startsWith(prefix) || prefix == withTrailingSeparator(to))
        return result;
    result = withTrailingSeparator(to) + QStringView(result).mid(prefix.size());
    if (QFileInfo::exists(makeAbsolutePath(base, result))) {
        ++m_report.picturesCorrected;
        if (m_report.picturesDetected > detectedBefore)
            --m_report.picturesDetected;
    }
    return result;
}

// Reads one record in the field order of its version: first name and period from version 2, death
// place from 3, nickname from 4, style from 5, a picture count from 6 and links from 7. Example: a
// version 3 record holds the last name, first name, birth date, birth place, death date, death
// place, nationality, period and comment, then exactly one picture line, and gets the plain style.
void Loader::readRecord(TAuthor &author, QByteArrayView start)
{
    const double v = m_version;
    QString last;
    // Drops the first byte of the record's opening line; save writes "è" before the last name.
    TAnsiCodec::decodeInto(start.sliced(1), last, m_oem);
    if (m_replaceEmpty && last.isEmpty())
        last = m_config.ChaineRemplacement;
    const QString first = v > 1 ? text(true, true) : QString();
    const QString nick = v > 3 ? text(true, true) : QString();
    author.SetNames(last, first, nick);
    author.SetBirthDate(text(true, true));
    author.SetBirthPlace(text(true, true));
    author.SetDeathDate(text(true, true));
    if (v > 2)
        author.SetDeathPlace(text(true, true));
    author.SetNationality(text(true, true));
    if (v > 1)
        author.SetPeriod(text(true, true));
    TNativeFields::readMultiLine(*m_in, m_comment, m_oem);
    author.SetComments(m_comment);

    QStringList pictures;
    // Before version 6 there is no count: one picture line is always read.
    const int pictureCount = v > 5 ? TNativeFields::readInt(m_in->readLineBytes(), false) : 1;
    // Stops at the end of the input, so a count larger than the lines left cannot read past the
    // file. Empty lines are consumed and count toward the total, but they are dropped.
    for (int i = 0; i < pictureCount && !m_in->atEnd(); ++i) {
        m_in->readLine(m_line);
        if (m_line.isEmpty())
            continue;
        const QString repaired = repairPicture(m_line);
        if (!repaired.isEmpty())
            pictures << repaired;
    }
    // The list is assigned only when at least one picture was kept.
    if (!pictures.isEmpty())
        author.Pictures.assign(pictures);

    if (v > 6) {
        QStringList links;
        const int linkCount = TNativeFields::readInt(m_in->readLineBytes(), false);
        for (int i = 0; i < linkCount && !m_in->atEnd(); ++i) {
            m_in->readLine(m_line);
            if (m_line.isEmpty())
                continue;
            // Address links are kept as written. Existing folders go through repairFolderLink.
            // Anything else is treated as a file link and repaired like a picture, without the
            // folder move.
            if (isAddressLink(m_line))
                links << m_line;
            else if (const QString absolute = makeAbsolutePath(m_config.programFolder(), m_line);
                     m_listings.exists(absolute) && QFileInfo(absolute).isDir())
                links << repairFolderLink(m_config, m_line, m_report.linksCorrected, m_report.linksDetected);
            else
                links << repairLink(m_config, m_line, m_linkSearch, true, m_report.linksCorrected,
                                    m_report.linksDetected);
        }
        if (!links.isEmpty())
            author.Links.assign(links);
    }
    // Records before version 5 carry no style line.
    author.Style = v > 4 ? TNativeFields::readStyle(*m_in, m_oem) : TDisplayStyle::plain();
}

// The frame's messages take %1 as the file, %2 as the record number or announced count, and %3 as
// the extra count. open, readRecords and report must run in that order on the same report.
TAuthorFile::LoadReport Loader::run(const QString &path)
{
    TRecordFileFrame frame(m_ui, m_config.programFolder(), path,
                           {QCoreApplication::translate("TAuthorFile", "Le fichier %1 n'est pas un fichier d'auteurs valide."),
                            QCoreApplication::translate("TAuthorFile", "Ouverture de la base des auteurs"), QCoreApplication::translate("TAuthorFile", "Le fichier %1 est corrompu (auteur no %2)."),
                            QCoreApplication::translate("TAuthorFile", "Le fichier %1 est incomplet : il s'arrête au milieu de l'auteur no %2, gardé tel "
                               "qu'il a pu être lu."),
                            QCoreApplication::translate("TAuthorFile", "Le fichier %1 contient %3 auteur(s) de plus que les %2 annoncés par son en-tête : "
                               "ils ont été lus aussi.")});
    m_in = &frame.in();
    // When the file is missing, invalid or the author functions are off, the report is returned as
    // open filled it, and nothing is added.
    if (!frame.open(m_report, m_config.ModeAuteur))
        return m_report;
    m_version = frame.readVersion(TAuthorFile::CurrentVersion);
    m_replaceEmpty = m_config.RemplacerChampsVides;
    // Only files older than the current version are read as DOS text.
    m_oem = m_version < TAuthorFile::CurrentVersion;

    // The first callback receives the announced count and grows the collection once; the second is
    // called for each record with its opening line.
    frame.readRecords(
        24, [this](int n) { m_authors.reserve(m_authors.count() + n); },
        [this](QByteArrayView start) {
            auto author = std::make_unique<TAuthor>(&m_config);
            readRecord(*author, start);
            // Dates are checked after every field is in. squeeze trims the author's storage before
            // the collection takes ownership.
            author->CheckDates();
            author->squeeze();
            m_authors.add(std::move(author));
            ++m_report.added;
        });
    // Sets the final status, the truncation and the unannounced count from what the frame met.
    frame.report(m_report);

    // Each non-zero counter adds one line ending in CR LF; chop(2) then removes the last CR LF.
    // Example: 3 pictures detected and 1 corrected give two lines, and since detections exist the
    // user is asked.
    if (!m_config.NoWarning) {
        QString report;
        auto line = [&report](int n, const char *text) {
            if (n > 0)
                report += tr(text).arg(n);
        };
        line(m_report.picturesDetected, " - %1 liens invalides vers des images ont été détectés\r\n");
        line(m_report.picturesCorrected, " - %1 liens invalides vers des images ont été corrigés\r\n");
        line(m_report.linksDetected, " - %1 liens externes invalides ont été détectés\r\n");
        line(m_report.linksCorrected, " - %1 liens externes invalides ont été corrigés\r\n");
        if (!report.isEmpty()) {
            report.chop(2);
            const QString text = QCoreApplication::translate("TAuthorFile", "Bilan concernant la base des auteurs :\r\n") + report;
            // Without detected bad pictures there is nothing to show, so the summary is only
            // informative. A yes to the question switches the collection to the bad picture
            // display and tells the caller.
            if (m_report.picturesDetected == 0) {
                m_ui.information(text);
            } else if (m_ui.confirm(text + QStringLiteral("\r\n\r\n") +
                                    QCoreApplication::translate("TAuthorFile", "Souhaitez-vous visualiser dès à présent les liens invalides en question "
                                       "dans la base ?"))) {
                m_authors.displayMode = TAuthorCollection::BadPictureLinksDisplay;
                m_report.showBadLinks = true;
            }
        }
    }
    return m_report;
}

} // namespace

// Each load uses a fresh Loader, so counters and listings never carry over; the authors are
// appended to those already there.
TAuthorFile::LoadReport TAuthorFile::load(TAuthorCollection &authors, const QString &path)
{
    Loader loader(authors);
    return loader.run(path);
}

// Skips the save when the author functions are off, or when the fixed folder stays protected after
// the write access check. A relative path is resolved against the program folder.
TAuthorFile::SaveResult TAuthorFile::save(TAuthorCollection &authors, const QString &path)
{
    TConfiguration &config = authors.configuration();
    TUserInteraction &ui = authors.interaction();
    if (!config.ModeAuteur)
        return SaveResult::Skipped;
    config.checkWriteAccess(ui);
    if (config.fixedFolderProtected())
        return SaveResult::Skipped;
    const QString file = makeAbsolutePath(config.programFolder(), path);
    TNativeFileWriter out(file, config.cacheFolder());
    // An open failure is reported with the path as given, and nothing is written.
    if (!out.open()) {
        ui.error(notSavedMessage(path, out.errorString()));
        return SaveResult::Failed;
    }
    out.writeLine(fileHeaderLine(CurrentVersion));
    const int count = authors.count();
    // The count written here is what the header of the next load announces.
    out.writeLine(qint64(count));
    TProgress progress(ui, tr("Sauvegarde de la base des auteurs"), 1, count);
    for (int i = 0; i < count; ++i) {
        // Marks where record i starts, so the callback below can name the author whose characters
        // cannot be stored.
        out.beginRecord(i);
        const TAuthor &a = *authors.at(i);
        // The "è" prefix is the byte readRecord drops from each record's opening line.
        out.writeLine(QStringLiteral("è") + a.View(AuthorColumn::LastName));
        // Same order as readRecord for version 7; changing it breaks every file written from then
        // on.
        for (AuthorColumn c :
             {AuthorColumn::FirstName, AuthorColumn::NickName, AuthorColumn::BirthDate, AuthorColumn::BirthPlace,
              AuthorColumn::DeathDate, AuthorColumn::DeathPlace, AuthorColumn::Nationality, AuthorColumn::Period})
            out.writeLine(a.View(c));
        TNativeFields::writeMultiLine(out, a.View(AuthorColumn::Comments));
        out.writeLine(qint64(a.Pictures.size()));
        for (int p = 0; p < a.Pictures.size(); ++p)
            out.writeLine(a.Pictures.view(p));
        out.writeLine(qint64(a.Links.size()));
        for (int l = 0; l < a.Links.size(); ++l)
            out.writeLine(a.Links.view(l));
        TNativeFields::writeStyle(out, a.Style);
        // Steps run from 1 to count, matching the range given to the progress.
        progress.step(i + 1);
    }
    progress.hide();
    // Maps the end of the write to the result; the callback turns a record index back into the
    // author's last name for the message.
    switch (finishNativeSave(out, config, ui, file, path, [&](qsizetype i) { return tr("l'auteur « %1 »").arg(authors.at(int(i))->View(AuthorColumn::LastName)); })) {
    case TSaveEnd::Cancelled:
        return SaveResult::Cancelled;
    case TSaveEnd::Failed:
        return SaveResult::Failed;
    case TSaveEnd::Saved:
        break;
    }
    return SaveResult::Saved;
}
