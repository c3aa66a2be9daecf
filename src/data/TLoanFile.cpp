#include "TLoanFile.h"

#include "core/TAnsiCodec.h"
#include "core/TConfiguration.h"
#include "core/TNativeFileWriter.h"
#include "core/TNativeSave.h"
#include "core/TPaths.h"
#include "core/TProgress.h"
#include "core/TTextFormat.h"
#include "core/TUserInteraction.h"
#include "data/TBookCollection.h"
#include "data/TBookFinder.h"
#include "data/TBorrower.h"
#include "data/TBorrowerCollection.h"
#include "data/TLoan.h"
#include "data/TLoanCollection.h"
#include "data/TNativeFields.h"
#include "data/TRecordFileFrame.h"
#include "data/TRecordId.h"

#include <QCoreApplication>

#include <optional>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TLoanFile", text);
}

class Loader
{
public:
    Loader(TLoanCollection &loans, bool mainDatabase)
        : m_loans(loans)
        , m_config(loans.configuration())
        , m_ui(loans.interaction())
        , m_main(mainDatabase)
    {}

    TLoanFile::LoadReport run(const QString &path);

private:
    QString text(bool oem, bool empty)
    {
        QString v = m_in->readLine(oem && m_oem);
        if (empty && m_replaceEmpty && v.isEmpty())
            v = m_config.ChaineRemplacement;
        return v;
    }
    void readRecord(TLoan &loan, QByteArrayView start);

    TLoanCollection &m_loans;
    TConfiguration &m_config;
    TUserInteraction &m_ui;
    const bool m_main;
    TNativeFileReader *m_in = nullptr;
    TLoanFile::LoadReport m_report;
    double m_version = 0.0; // the version the records are read with
    bool m_replaceEmpty = false;
    // DOS characters are met in files of older versions only: current files
    // hold Windows-1252 text as written ("€", curly quotes, dashes).
    bool m_oem = true;
    QString m_line;
    QString m_comment;
};

void Loader::readRecord(TLoan &loan, QByteArrayView start)
{
    const double v = m_version;
    QString author;
    TAnsiCodec::decodeInto(start.sliced(1), author, m_oem);
    if (m_replaceEmpty && author.isEmpty())
        author = m_config.ChaineRemplacement;
    loan.SetAuthorName(author);
    loan.SetBookTitle(text(true, true));
    const QString lastName = text(true, true);
    const QString firstName = v > 2 ? text(true, true) : QString();
    loan.SetBorrowerNames(lastName, firstName);
    if (v > 4)
        loan.SetBorrowerCode(text(true, true));
    loan.SetLoanDate(text(true, true));
    loan.SetDueDate(text(true, false));
    loan.SetReturnedDate(text(true, false));
    if (v > 1)
        loan.SetBookId(text(true, true));
    TNativeFields::readMultiLine(*m_in, m_comment, m_oem);
    loan.SetComments(m_comment);
    if (v > 5) {
        QStringList reminders;
        const int count = TNativeFields::readInt(m_in->readLineBytes(), false);
        for (int i = 0; i < count && !m_in->atEnd(); ++i)
            reminders << text(true, true);
        if (!reminders.isEmpty())
            loan.Reminders.assign(reminders);
    }
    loan.Style = v > 3 ? TNativeFields::readStyle(*m_in, m_oem) : TDisplayStyle::plain();
}

TLoanFile::LoadReport Loader::run(const QString &givenPath)
{
    const QString path = givenPath.isEmpty() ? m_config.loanFile() : givenPath;
    TRecordFileFrame frame(m_ui, m_config.programFolder(), path,
                           {QCoreApplication::translate("TLoanFile", "Le fichier %1 n'est pas un fichier de prêt valide."),
                            QCoreApplication::translate("TLoanFile", "Ouverture de la base des prêts"), QCoreApplication::translate("TLoanFile", "Le fichier %1 est corrompu (prêt no %2)."),
                            QCoreApplication::translate("TLoanFile", "Le fichier %1 est incomplet : il s'arrête au milieu du prêt no %2, gardé tel qu'il "
                               "a pu être lu."),
                            QCoreApplication::translate("TLoanFile", "Le fichier %1 contient %3 prêt(s) de plus que les %2 annoncés par son en-tête : ils "
                               "ont été lus aussi.")});
    m_in = &frame.in();
    if (!frame.open(m_report, m_config.ModePret))
        return m_report;
    m_version = frame.readVersion(TLoanFile::CurrentVersion);
    m_replaceEmpty = m_config.RemplacerChampsVides;
    m_oem = m_version < TLoanFile::CurrentVersion;

    // Built on first use: only the oldest files need the books by title.
    std::optional<TBookFinder> finder;
    TBookCollection *books = m_main ? m_loans.books() : nullptr;
    TBorrowerCollection *borrowers = m_loans.borrowers();

    frame.readRecords(
        24, [this](int n) { m_loans.reserve(m_loans.count() + n); },
        [&](QByteArrayView start) {
            auto loan = std::make_unique<TLoan>(&m_config);
            readRecord(*loan, start);
            if (loan->BookId().isEmpty() && books && !finder)
                finder.emplace(*books);
            const bool hadBook = loan->Book != nullptr;
            loan->CheckDates(true, finder ? &*finder : nullptr);
            if (!hadBook && loan->Book)
                ++m_report.booksMatched;
            loan->squeeze();
            TLoan *added = m_loans.add(std::move(loan));
            ++m_report.added;
            if (borrowers) {
                if (added->BorrowerCode().isEmpty()) {
                    if (const TBorrower *b = borrowers->FindByFullNameIgnoringCase(added->BorrowerName()))
                        added->SetBorrowerCode(b->Code());
                }
                if (m_main)
                    borrowers->EnsureBorrower(added->BorrowerLastName(), added->BorrowerFirstName(),
                                              added->BorrowerCode(), true);
            }
        });
    frame.report(m_report);

    if (m_main)
        m_loans.LinkRecords();
    return m_report;
}

} // namespace

TLoanFile::LoadReport TLoanFile::load(TLoanCollection &loans, const QString &path, bool mainDatabase)
{
    Loader loader(loans, mainDatabase);
    return loader.run(path);
}

TLoanFile::SaveResult TLoanFile::save(TLoanCollection &loans, const QString &givenPath)
{
    TConfiguration &config = loans.configuration();
    TUserInteraction &ui = loans.interaction();
    const QString path = givenPath.isEmpty() ? config.loanFile() : givenPath;
    if (!config.ModePret || path.isEmpty())
        return SaveResult::Skipped;
    const QString file = makeAbsolutePath(config.programFolder(), path);
    TNativeFileWriter out(file, config.cacheFolder());
    if (!out.open()) {
        ui.error(notSavedMessage(path, out.errorString()));
        return SaveResult::Failed;
    }
    out.writeLine(fileHeaderLine(CurrentVersion));
    const int count = loans.count();
    out.writeLine(qint64(count));
    TProgress progress(ui, tr("Sauvegarde de la base des prêts"), 1, count);
    for (int i = 0; i < count; ++i) {
        out.beginRecord(i);
        const TLoan &loan = *loans.at(i);
        out.writeLine(QStringLiteral("è") + loan.View(LoanColumn::AuthorName));
        for (LoanColumn c :
             {LoanColumn::BookTitle, LoanColumn::BorrowerLastName, LoanColumn::BorrowerFirstName,
              LoanColumn::BorrowerCode, LoanColumn::LoanDate, LoanColumn::DueDate, LoanColumn::ReturnedDate})
            out.writeLine(loan.View(c));
        out.writeLine(loan.BookId());
        TNativeFields::writeMultiLine(out, loan.View(LoanColumn::Comments));
        out.writeLine(qint64(loan.Reminders.size()));
        for (int r = 0; r < loan.Reminders.size(); ++r)
            out.writeLine(loan.Reminders.view(r));
        TNativeFields::writeStyle(out, loan.Style);
        progress.step(i + 1);
    }
    progress.hide();
    switch (finishNativeSave(out, config, ui, file, path, [&](qsizetype i) { return tr("le prêt de « %1 »").arg(loans.at(int(i))->View(LoanColumn::BookTitle)); })) {
    case TSaveEnd::Cancelled:
        return SaveResult::Cancelled;
    case TSaveEnd::Failed:
        return SaveResult::Failed;
    case TSaveEnd::Saved:
        break;
    }
    return SaveResult::Saved;
}
