/*
 * Reads and writes a book database's loan file, one record per loan. TLoanFile::load hands the
 * work to a Loader, which opens the file through TRecordFileFrame and takes the version from its
 * header. For each record, readRecord reads only the fields that version has and fills the loan's
 * values in one assignment. run then matches the loan to a book, fills in the borrower code and
 * adds the loan to the collection. For the main database it also makes sure each borrower exists
 * and calls LinkRecords at the end. save writes the current version's layout, which is the layout
 * readRecord expects for versions above 5, and finishes through finishNativeSave.
 */
#include "TLoanFile.h"

#include "core/TAnsiCodec.h"
#include "core/TConfiguration.h"
#include "core/TNativeFileWriter.h"
#include "core/TNames.h"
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

#include <array>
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
    // The next line, decoded into one of the reused texts below.
    const QString &line(QString &into)
    {
        // Decodes with the DOS repair while m_oem is set, that is, for files older than the
        // current version.
        m_in->readLine(into, m_oem);
        return into;
    }
    // A text as the loan keeps it: cut to its column's length and, when asked
    // for, the replacement of an empty field.
    QStringView value(LoanColumn column, const QString &text, bool empty) const
    {
        // The replacement text is used only when the caller allows it for this field,
        // RemplacerChampsVides is on and the text is empty. With a maxLength of 3, "abcdef"
        // becomes "abc". A maxLength of 0 or less leaves the text uncut.
        QStringView v = empty && m_replaceEmpty && text.isEmpty() ? QStringView(m_config.ChaineRemplacement)
                                                                   : QStringView(text);
        const int maxLength = TLoan::columnInfo(toIndex(column)).maxLength;
        if (maxLength > 0 && v.size() > maxLength)
            v.truncate(maxLength);
        return v;
    }
    void readRecord(TLoan &loan, QByteArrayView start);

    TLoanCollection &m_loans;
    TConfiguration &m_config;
    TUserInteraction &m_ui;
    const bool m_main;
    TNativeFileReader *m_in = nullptr;
    TLoanFile::LoadReport m_report;
    // Set by run from the file header before any record is read.
    double m_version = 0.0; // the version the records are read with
    bool m_replaceEmpty = false;
    // DOS characters are met in files of older versions only: current files
    // hold Windows-1252 text as written ("€", curly quotes, dashes).
    bool m_oem = true;
    // The texts of one record, reused from one record to the next so that a
    // record costs no allocation of its own but its loan's values.
    QString m_author, m_title, m_lastName, m_firstName, m_code, m_loanDate, m_dueDate, m_returnedDate, m_bookId;
    QString m_comment, m_reminder, m_borrowerName;
};

// The fields a record holds depend on the version: the book id from version 2, the first name from
// 3, the style from 4, the code from 5 and the reminders from 6. A version 3 file gives a first
// name and a book id but no code, no style lines and no reminders. The author is the record's
// first line without its first character.
void Loader::readRecord(TLoan &loan, QByteArrayView start)
{
    const double v = m_version;
    TAnsiCodec::decodeInto(start.sliced(1), m_author, m_oem);
    line(m_title);
    line(m_lastName);
    if (v > 2)
        line(m_firstName);
    else
        m_firstName.clear();
    if (v > 4)
        line(m_code);
    else
        m_code.clear();
    line(m_loanDate);
    line(m_dueDate);
    line(m_returnedDate);
    if (v > 1)
        line(m_bookId);
    else
        m_bookId.clear();
    // The comment is stored as a count line followed by that many lines.
    TNativeFields::readMultiLine(*m_in, m_comment, m_oem);

    // Every value at once, as the setters would leave them: one block for
    // the loan, the borrower's name made once.
    std::array<QStringView, LoanColumnCount> values{};
    // The views point into this Loader's reused texts, or into the configuration's replacement
    // text.
    auto set = [&](LoanColumn column, const QString &text, bool empty) {
        values[size_t(toIndex(column))] = value(column, text, empty);
    };
    set(LoanColumn::AuthorName, m_author, true);
    set(LoanColumn::BookTitle, m_title, true);
    set(LoanColumn::BorrowerLastName, m_lastName, true);
    // A field older versions lack stays empty.
    set(LoanColumn::BorrowerFirstName, m_firstName, v > 2);
    set(LoanColumn::BorrowerCode, m_code, v > 4);
    set(LoanColumn::LoanDate, m_loanDate, true);
    set(LoanColumn::DueDate, m_dueDate, false);
    set(LoanColumn::ReturnedDate, m_returnedDate, false);
    set(LoanColumn::Comments, m_comment, false);
    // Built from the values already cut and replaced, so the full name agrees with the last-name
    // and first-name columns.
    m_borrowerName.clear();
    appendFormattedName(m_borrowerName, loan.Config(), values[size_t(toIndex(LoanColumn::BorrowerLastName))],
                        values[size_t(toIndex(LoanColumn::BorrowerFirstName))], QStringView(), false);
    values[size_t(toIndex(LoanColumn::BorrowerName))] = m_borrowerName;
    loan.Values.assign(values.data(), LoanColumnCount);
    loan.UpdateAlertStyle();
    // The book id is replaced only when replacement is on. Files of version 1 leave it unset.
    if (v > 1)
        loan.SetBookId(m_replaceEmpty && m_bookId.isEmpty() ? m_config.ChaineRemplacement : m_bookId);

    if (v > 5) {
        QStringList reminders;
        // An unreadable count reads 0, so no reminder is read. The loop also stops at the end of
        // the file.
        const int count = TNativeFields::readInt(m_in->readLineBytes(), false);
        for (int i = 0; i < count && !m_in->atEnd(); ++i)
            reminders << value(LoanColumn::LastReminder, line(m_reminder), true).toString();
        // Reminders are assigned only when some were read.
        if (!reminders.isEmpty())
            loan.Reminders.assign(reminders);
    }
    // Files before version 4 have no style lines, so their loans get the plain style.
    loan.Style = v > 3 ? TNativeFields::readStyle(*m_in, m_oem) : TDisplayStyle::plain();
}

TLoanFile::LoadReport Loader::run(const QString &givenPath)
{
    // An empty path means the configured loan file.
    const QString path = givenPath.isEmpty() ? m_config.loanFile() : givenPath;
    TRecordFileFrame frame(m_ui, m_config.programFolder(), path,
                           {QCoreApplication::translate("TLoanFile", "Le fichier %1 n'est pas un fichier de prêt valide."),
                            QCoreApplication::translate("TLoanFile", "Ouverture de la base des prêts"), QCoreApplication::translate("TLoanFile", "Le fichier %1 est corrompu (prêt no %2)."),
                            QCoreApplication::translate("TLoanFile", "Le fichier %1 est incomplet : il s'arrête au milieu du prêt no %2, gardé tel qu'il "
                               "a pu être lu."),
                            QCoreApplication::translate("TLoanFile", "Le fichier %1 contient %3 prêt(s) de plus que les %2 annoncés par son en-tête : ils "
                               "ont été lus aussi.")});
    m_in = &frame.in();
    // When the file is missing, invalid, or loans are disabled by ModePret, the report is returned
    // as open filled it and no loan is added.
    if (!frame.open(m_report, m_config.ModePret))
        return m_report;
    m_version = frame.readVersion(TLoanFile::CurrentVersion);
    m_replaceEmpty = m_config.RemplacerChampsVides;
    // Every version below 6 is read with the DOS repair, version 6 and newer without it.
    m_oem = m_version < TLoanFile::CurrentVersion;

    // Built on first use: only the oldest files need the books by title.
    std::optional<TBookFinder> finder;
    // Matching by title needs the books, so it happens only for the main database.
    TBookCollection *books = m_main ? m_loans.books() : nullptr;
    TBorrowerCollection *borrowers = m_loans.borrowers();

    // The first function reserves room for the number of records the header announces.
    frame.readRecords(
        24, [this](int n) { m_loans.reserve(m_loans.count() + n); },
        [&](QByteArrayView start) {
            auto loan = std::make_unique<TLoan>(&m_config);
            readRecord(*loan, start);
            // The finder is built at the first loan without a book id and reused for every later
            // one.
            if (loan->BookId().isEmpty() && books && !finder)
                finder.emplace(*books);
            // booksMatched counts only the loans that CheckDates gave a book they did not have
            // before.
            const bool hadBook = loan->Book != nullptr;
            loan->CheckDates(true, finder ? &*finder : nullptr);
            if (!hadBook && loan->Book)
                ++m_report.booksMatched;
            loan->squeeze();
            TLoan *added = m_loans.add(std::move(loan));
            ++m_report.added;
            if (borrowers) {
                // A loan without a code takes the code of the borrower whose full name matches,
                // ignoring case.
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

    // Linking waits until every loan has been read and added.
    if (m_main)
        m_loans.LinkRecords();
    return m_report;
}

} // namespace

// Each call uses a fresh Loader, so no state carries over from one load to the next.
TLoanFile::LoadReport TLoanFile::load(TLoanCollection &loans, const QString &path, bool mainDatabase)
{
    Loader loader(loans, mainDatabase);
    return loader.run(path);
}

// Returns Skipped before anything is opened when loans are off or there is no path.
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
    // The header comes first, then the count, then for each loan: the author with a one-character
    // prefix, seven column lines, the book id, the comment as a count and its lines, the reminder
    // count and the reminders, then the six style lines.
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
    // finishNativeSave receives a function that names loan i by its book title for its messages.
    // Its outcome maps onto SaveResult.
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
