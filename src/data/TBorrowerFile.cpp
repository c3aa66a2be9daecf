#include "TBorrowerFile.h"

#include "core/TConfiguration.h"
#include "core/TNativeFileReader.h"
#include "core/TNativeFileWriter.h"
#include "core/TNativeSave.h"
#include "core/TPaths.h"
#include "core/TProgress.h"
#include "core/TTextFormat.h"
#include "core/TUserInteraction.h"
#include "data/TBorrower.h"
#include "data/TBorrowerCollection.h"
#include "data/TNativeFields.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TBorrowerFile", text);
}

enum class HeaderCheck { Usable, Invalid, TooOld, TooNew };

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
        QString v = m_in->readLine(m_oem);
        if (m_replaceEmpty && v.isEmpty())
            v = m_config.ChaineRemplacement;
        return v;
    }
    bool readRecord(TBorrower &borrower, double version);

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

bool Loader::readRecord(TBorrower &borrower, double v)
{
    m_in->readLine(m_line, m_oem);
    if (m_line.isEmpty() || m_line.at(0) != u'è')
        return false;
    QString last = m_line.mid(1);
    if (m_replaceEmpty && last.isEmpty())
        last = m_config.ChaineRemplacement;
    borrower.SetLastName(last);
    borrower.SetFirstName(text());
    borrower.SetAddress(text());
    borrower.SetPostalCode(text());
    borrower.SetCity(text());
    borrower.SetPhone(text());
    borrower.SetEmail(text());
    if (v > 2)
        borrower.SetCode(text());
    TNativeFields::readMultiLine(*m_in, m_comment, m_oem);
    borrower.SetComments(m_comment);
    borrower.Style = v > 1 ? TNativeFields::readStyle(*m_in, m_oem) : TDisplayStyle::plain();
    return true;
}

bool Loader::run(TBorrowerFile::LoadReport &report)
{
    report = TBorrowerFile::LoadReport();
    if (!m_config.ModeEmprunteur) {
        report.status = TBorrowerFile::LoadStatus::Disabled;
        return true;
    }
    const QString path = m_config.borrowerFile();
    const QString file = makeAbsolutePath(m_config.programFolder(), path);
    if (path.isEmpty() || !QFileInfo(file).isFile()) {
        report.status = TBorrowerFile::LoadStatus::Missing;
        return true;
    }
    m_borrowers.takeLockForReading(file);

    const bool shared = !m_config.SharedDatabase.isEmpty();
    TNativeFileReader in(file);
    m_in = &in;
    const QString header = in.open() ? in.readLine() : QString();
    HeaderCheck check = HeaderCheck::Usable;
    double version = 0.0;
    if (shared) {
        version = fileFormatVersion(header, true);
        if (!(version > 0))
            check = HeaderCheck::Invalid;
        else if (version < TBorrowerFile::CurrentVersion)
            check = HeaderCheck::TooOld;
        else if (version > TBorrowerFile::CurrentVersion)
            check = HeaderCheck::TooNew;
    } else {
        version = fileFormatVersion(header);
        if (!(version > 0))
            check = HeaderCheck::Invalid;
    }
    report.version = version;
    switch (check) {
    case HeaderCheck::Usable:
        break;
    case HeaderCheck::Invalid:
        m_ui.error(tr("Le fichier %1 n'est pas un fichier d'emprunteurs valide.").arg(path));
        report.status = TBorrowerFile::LoadStatus::Invalid;
        return true;
    case HeaderCheck::TooOld:
        m_ui.error(tr("Vous avez choisi dans les options du logiciel d'utiliser la base des emprunteurs d'un autre "
                      "logiciel de la trilogie (%1) mais elle est trop ancienne pour être utilisée.\r\nCette option a "
                      "donc été désactivée, si vous voulez la réactiver, mettez à jour au préalable cet autre "
                      "logiciel.")
                       .arg(path));
        report.status = TBorrowerFile::LoadStatus::Invalid;
        return false;
    case HeaderCheck::TooNew:
        m_ui.error(tr("Vous avez choisi dans les options du logiciel d'utiliser la base des emprunteurs d'un autre "
                      "logiciel de la trilogie (%1) mais elle est trop récente pour être utilisée.\r\nCette option a "
                      "donc été désactivée, si vous voulez la réactiver, mettez à jour au préalable Tomary.")
                       .arg(path));
        report.status = TBorrowerFile::LoadStatus::Invalid;
        return false;
    }
    m_borrowers.SharedHeader = shared ? header : QString();
    m_replaceEmpty = m_config.RemplacerChampsVides;
    m_oem = version < TBorrowerFile::CurrentVersion;

    const int count = TNativeFields::readInt(in.readLine());
    report.announced = qMax(count, 0);
    TProgress progress(m_ui, tr("Ouverture de la base des emprunteurs"), 1, count);
    const qint64 plausible = qMin<qint64>(count, in.size() / 24);
    if (plausible > 0)
        m_borrowers.reserve(m_borrowers.count() + int(plausible));

    report.status = TBorrowerFile::LoadStatus::Loaded;
    for (int i = 0; i < count; ++i) {
        auto borrower = std::make_unique<TBorrower>(&m_config);
        if (!readRecord(*borrower, version)) {
            m_ui.error(tr("Le fichier %1 est corrompu (emprunteur no %2).").arg(path).arg(i));
            report.status = TBorrowerFile::LoadStatus::Damaged;
            break;
        }
        borrower->squeeze();
        m_borrowers.add(std::move(borrower));
        ++report.added;
        progress.step(i + 1);
    }
    report.readError = in.failed();
    in.close();
    return true;
}

} // namespace

TBorrowerFile::LoadReport TBorrowerFile::load(TBorrowerCollection &borrowers)
{
    TConfiguration &config = borrowers.configuration();
    LoadReport report;
    Loader loader(borrowers);
    if (loader.run(report))
        return report;
    // A shared file that cannot be used: back to the program's own file.
    config.SharedDatabase.clear();
    config.computeDatabasePaths(false);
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
    const bool keepHeader = !config.SharedDatabase.isEmpty() && !borrowers.SharedHeader.isEmpty();
    out.writeLine(keepHeader ? borrowers.SharedHeader : fileHeaderLine(CurrentVersion));
    const int count = borrowers.count();
    out.writeLine(qint64(count));
    TProgress progress(ui, tr("Sauvegarde de la base des emprunteurs"), 1, count);
    for (int i = 0; i < count; ++i) {
        out.beginRecord(i);
        const TBorrower &b = *borrowers.at(i);
        out.writeLine(QStringLiteral("è") + b.View(BorrowerColumn::LastName));
        for (BorrowerColumn c :
             {BorrowerColumn::FirstName, BorrowerColumn::Address, BorrowerColumn::PostalCode, BorrowerColumn::City,
              BorrowerColumn::Phone, BorrowerColumn::Email, BorrowerColumn::Code})
            out.writeLine(b.View(c));
        TNativeFields::writeMultiLine(out, b.View(BorrowerColumn::Comments));
        TNativeFields::writeStyle(out, b.Style);
        progress.step(i + 1);
    }
    progress.hide();
    switch (finishNativeSave(out, config, ui, file, path, [&](qsizetype i) { return tr("l'emprunteur « %1 »").arg(borrowers.at(int(i))->View(BorrowerColumn::LastName)); })) {
    case TSaveEnd::Cancelled:
        return SaveResult::Cancelled;
    case TSaveEnd::Failed:
        return SaveResult::Failed;
    case TSaveEnd::Saved:
        break;
    }
    borrowers.releaseLock();
    return SaveResult::Saved;
}
