/*
 * Reads and writes the borrower file in the native line-based format. Loader opens the file
 * through TRecordFileFrame, which supplies the header, version and record reading. It turns each
 * record into a TBorrower added to the collection. A shared file of another program whose version
 * is not CurrentVersion is refused; load then drops sharing and reads the program's own file. save
 * writes the header (the one read, for a shared file), the count and each borrower's lines in the
 * order readRecord reads them, then finishes through finishNativeSave and releases the lock.
 */
#include "TBorrowerFile.h"

#include "core/TAnsiCodec.h"
#include "core/TConfiguration.h"
#include "core/TNativeFileWriter.h"
#include "core/TNativeSave.h"
#include "core/TPaths.h"
#include "core/TProgress.h"
#include "core/TTextFormat.h"
#include "core/TUserInteraction.h"
#include "data/TBorrower.h"
#include "data/TBorrowerCollection.h"
#include "data/TNativeFields.h"
#include "data/TRecordFileFrame.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TBorrowerFile", text);
}

class Loader
{
public:
    explicit Loader(TBorrowerCollection &borrowers)
        : m_borrowers(borrowers)
        , m_config(borrowers.configuration())
        , m_ui(borrowers.interaction())
    {}

    // False when a shared file was refused and the own file should be read.
    bool run(TBorrowerFile::LoadReport &report);

private:
    QString text()
    {
        // Lines are decoded as DOS text for older versions and as Windows-1252 otherwise. An empty
        // field becomes ChaineRemplacement when RemplacerChampsVides is on.
        QString v = m_in->readLine(m_oem);
        if (m_replaceEmpty && v.isEmpty())
            v = m_config.ChaineRemplacement;
        return v;
    }
    void readRecord(TBorrower &borrower, QByteArrayView start, double version);

    TBorrowerCollection &m_borrowers;
    TConfiguration &m_config;
    TUserInteraction &m_ui;
    TNativeFileReader *m_in = nullptr;
    bool m_replaceEmpty = false;
    // DOS characters are met in files of older versions only: current files
    // hold Windows-1252 text as written ("€", curly quotes, dashes).
    bool m_oem = true;
    QString m_line;
    QString m_comment;
};

void Loader::readRecord(TBorrower &borrower, QByteArrayView start, double v)
{
    QString last;
    // The record's first line starts with the one-byte marker that save writes before the last
    // name; it is dropped here.
    TAnsiCodec::decodeInto(start.sliced(1), last, m_oem);
    if (m_replaceEmpty && last.isEmpty())
        last = m_config.ChaineRemplacement;
    borrower.SetLastName(last);
    // The field order must match the order in which save writes them.
    borrower.SetFirstName(text());
    borrower.SetAddress(text());
    borrower.SetPostalCode(text());
    borrower.SetCity(text());
    borrower.SetPhone(text());
    borrower.SetEmail(text());
    // Versions up to 2 have no code line, so such borrowers keep an empty code.
    if (v > 2)
        borrower.SetCode(text());
    TNativeFields::readMultiLine(*m_in, m_comment, m_oem);
    borrower.SetComments(m_comment);
    // Versions up to 1 have no style lines, so such borrowers get the plain style.
    borrower.Style = v > 1 ? TNativeFields::readStyle(*m_in, m_oem) : TDisplayStyle::plain();
}

bool Loader::run(TBorrowerFile::LoadReport &report)
{
    report = TBorrowerFile::LoadReport();
    const QString path = m_config.borrowerFile();
    const bool shared = !m_config.SharedDatabase.isEmpty();
    TRecordFileFrame frame(m_ui, m_config.programFolder(), path,
                           {QCoreApplication::translate("TBorrowerFile", "Le fichier %1 n'est pas un fichier d'emprunteurs valide."),
                            QCoreApplication::translate("TBorrowerFile", "Ouverture de la base des emprunteurs"),
                            QCoreApplication::translate("TBorrowerFile", "Le fichier %1 est corrompu (emprunteur no %2)."),
                            QCoreApplication::translate("TBorrowerFile", "Le fichier %1 est incomplet : il s'arrête au milieu de l'emprunteur no %2, gardé tel "
                               "qu'il a pu être lu."),
                            QCoreApplication::translate("TBorrowerFile", "Le fichier %1 contient %3 emprunteur(s) de plus que les %2 annoncés par son en-tête : "
                               "ils ont été lus aussi.")});
    m_in = &frame.in();
    // An open that fails or is skipped returns true, so load does not fall back to the own file.
    // The lock is taken through the callback once the file is known.
    if (!frame.open(report, m_config.ModeEmprunteur, shared,
                    [&] { m_borrowers.takeLockForReading(frame.file()); }))
        return true;
    const QString header = frame.header();
    double version = report.version;
    // Both an older and a newer shared file return false, which makes load switch back to the own
    // file.
    if (shared && version < TBorrowerFile::CurrentVersion) {
        m_ui.error(QCoreApplication::translate("TBorrowerFile", "Vous avez choisi dans les options du logiciel d'utiliser la base des emprunteurs d'un autre "
                      "logiciel de la trilogie (%1) mais elle est trop ancienne pour être utilisée.\r\nCette option a "
                      "donc été désactivée, si vous voulez la réactiver, mettez à jour au préalable cet autre "
                      "logiciel.")
                       .arg(path));
        report.status = TBorrowerFile::LoadStatus::Invalid;
        return false;
    }
    if (shared && version > TBorrowerFile::CurrentVersion) {
        m_ui.error(QCoreApplication::translate("TBorrowerFile", "Vous avez choisi dans les options du logiciel d'utiliser la base des emprunteurs d'un autre "
                      "logiciel de la trilogie (%1) mais elle est trop récente pour être utilisée.\r\nCette option a "
                      "donc été désactivée, si vous voulez la réactiver, mettez à jour au préalable Tomary.")
                       .arg(path));
        report.status = TBorrowerFile::LoadStatus::Invalid;
        return false;
    }
    version = frame.readVersion(TBorrowerFile::CurrentVersion);
    // The header of a shared file is kept so that save can write it back unchanged.
    m_borrowers.SharedHeader = shared ? header : QString();
    m_replaceEmpty = m_config.RemplacerChampsVides;
    // Only files older than the current version are decoded as DOS text.
    m_oem = version < TBorrowerFile::CurrentVersion;

    // The count callback reserves room once, and the record callback builds, reads and adds one
    // borrower per record.
    frame.readRecords(
        24, [this](int n) { m_borrowers.reserve(m_borrowers.count() + n); },
        [&](QByteArrayView start) {
            auto borrower = std::make_unique<TBorrower>(&m_config);
            readRecord(*borrower, start, version);
            // Each borrower is squeezed before it is added to the collection.
            borrower->squeeze();
            m_borrowers.add(std::move(borrower));
            ++report.added;
        });
    frame.report(report);
    return true;
}

} // namespace

TBorrowerFile::LoadReport TBorrowerFile::load(TBorrowerCollection &borrowers)
{
    TConfiguration &config = borrowers.configuration();
    LoadReport report;
    Loader loader(borrowers);
    // True means the report is final, including when opening failed.
    if (loader.run(report))
        return report;
    // A shared file that cannot be used: back to the program's own file.
    config.SharedDatabase.clear();
    // The paths are recomputed without sharing, so the second Loader reads the program's own file.
    config.computeDatabasePaths(false);
    // The shared file's lock is released and any borrowers already read from it are dropped before
    // the own file is read.
    borrowers.releaseLock();
    borrowers.clear();
    borrowers.SharedHeader.clear();
    Loader own(borrowers);
    own.run(report);
    report.sharingDropped = true;
    return report;
}

TBorrowerFile::SaveResult TBorrowerFile::save(TBorrowerCollection &borrowers)
{
    TConfiguration &config = borrowers.configuration();
    TUserInteraction &ui = borrowers.interaction();
    // Nothing is written when borrowers are off or another program holds the lock.
    if (!config.ModeEmprunteur || borrowers.NotOwner)
        return SaveResult::Skipped;
    config.checkWriteAccess(ui);
    if (config.fixedFolderProtected())
        return SaveResult::Skipped;
    const QString path = config.borrowerFile();
    if (path.isEmpty())
        return SaveResult::Skipped;
    const QString file = makeAbsolutePath(config.programFolder(), path);
    TNativeFileWriter out(file, config.cacheFolder());
    if (!out.open()) {
        ui.error(notSavedMessage(path, out.errorString()));
        return SaveResult::Failed;
    }
    // The header read from a shared file is written back only while sharing is on; otherwise the
    // current version's header is written.
    const bool keepHeader = !config.SharedDatabase.isEmpty() && !borrowers.SharedHeader.isEmpty();
    out.writeLine(keepHeader ? borrowers.SharedHeader : fileHeaderLine(CurrentVersion));
    const int count = borrowers.count();
    out.writeLine(qint64(count));
    TProgress progress(ui, tr("Sauvegarde de la base des emprunteurs"), 1, count);
    for (int i = 0; i < count; ++i) {
        out.beginRecord(i);
        const TBorrower &b = *borrowers.at(i);
        // This marker is the byte that readRecord slices off.
        out.writeLine(QStringLiteral("è") + b.View(BorrowerColumn::LastName));
        // Code is always written, since the file is saved at the current version.
        for (BorrowerColumn c :
             {BorrowerColumn::FirstName, BorrowerColumn::Address, BorrowerColumn::PostalCode, BorrowerColumn::City,
              BorrowerColumn::Phone, BorrowerColumn::Email, BorrowerColumn::Code})
            out.writeLine(b.View(c));
        TNativeFields::writeMultiLine(out, b.View(BorrowerColumn::Comments));
        TNativeFields::writeStyle(out, b.Style);
        progress.step(i + 1);
    }
    progress.hide();
    // The callback names a record by its borrower's last name for finishNativeSave's messages.
    switch (finishNativeSave(out, config, ui, file, path, [&](qsizetype i) { return tr("l'emprunteur « %1 »").arg(borrowers.at(int(i))->View(BorrowerColumn::LastName)); })) {
    case TSaveEnd::Cancelled:
        return SaveResult::Cancelled;
    case TSaveEnd::Failed:
        return SaveResult::Failed;
    case TSaveEnd::Saved:
        break;
    }
    // The lock is released only after a successful save; a cancelled or failed save keeps it.
    borrowers.releaseLock();
    return SaveResult::Saved;
}
