#include "TQuickFilter.h"

#include "TFilterText.h"
#include "core/TConfiguration.h"
#include "core/TVectorState.h"
#include "data/TAuthor.h"
#include "data/TBook.h"
#include "data/TBorrower.h"
#include "data/TLoan.h"

#include <algorithm>

namespace {

// The fields of each list in the order they are tried, and the setting that
// turns each run of them on.
using Setting = unsigned;
constexpr Setting ByName = 1, ByTitle = 2, ByComment = 4, ByKeyword = 8, ByAll = 16;
struct FieldRun
{
    Setting setting;
    int first;
    int last;
};

const FieldRun BookRuns[] = {{ByName, 0, 0}, {ByTitle, 1, 2}, {ByComment, 3, 4}, {ByKeyword, 5, 5}};
const FieldRun AuthorRuns[] = {{ByName, 0, 0}, {ByComment, 1, 1}};
const FieldRun LoanRuns[] = {{ByName, 0, 1}, {ByTitle, 2, 2}, {ByComment, 3, 3}};
const FieldRun BorrowerRuns[] = {{ByName, 0, 0}, {ByComment, 1, 1}};

struct Range
{
    int first;
    int last;
};

// The rows of a large list lie all over memory: each is asked for a few rows
// ahead of its turn, so that their loads overlap instead of following one
// another. The fields a filter reads (Visible, FilterSlot, the values'
// revision) sit in the row's first 64 bytes, which may cross two lines.
constexpr qsizetype RowsAhead = 12;
inline void prefetchRow(const TGridRow *row)
{
    __builtin_prefetch(row);
    __builtin_prefetch(reinterpret_cast<const char *>(row) + 56);
}

} // namespace

// One pass of the text test over a list: the fields it reads.
struct TQuickFilter::Pass
{
    const TFoldedTexts *folded = nullptr;
    const std::vector<std::string> *words = nullptr;
    bool andOperator = true;
    bool all = false;
    // Fields tried one by one (AND of several words), and the same fields
    // joined where they follow each other (one word, or OR: a word found in
    // any of them is enough, so adjacent fields are searched at once).
    std::vector<int> fields;
    std::vector<Range> spans;

    void prepare(const FieldRun *runs, size_t count, unsigned settings)
    {
        all = (settings & ByAll) != 0;
        for (size_t r = 0; r < count; ++r) {
            if (!(settings & runs[r].setting))
                continue;
            for (int f = runs[r].first; f <= runs[r].last; ++f)
                fields.push_back(f);
            if (!spans.empty() && spans.back().last + 1 == runs[r].first)
                spans.back().last = runs[r].last;
            else
                spans.push_back({runs[r].first, runs[r].last});
        }
    }

    bool allWordsIn(std::string_view text) const
    {
        for (const std::string &word : *words) {
            if (!TFilterText::contains(text, word))
                return false;
        }
        return true;
    }

    // A word in one of the spans (the fields tried, joined where adjacent).
    bool inSpans(int slot, const std::string &word) const
    {
        for (const Range &span : spans) {
            if (TFilterText::contains(folded->fields(slot, span.first, span.last), word))
                return true;
        }
        return false;
    }

    // A word anywhere in the record.
    bool inWhole(int slot, const std::string &word) const
    {
        return TFilterText::contains(folded->fields(slot, 0, folded->fieldCount() - 1), word)
               || TFilterText::contains(folded->rest(slot), word);
    }

    bool test(int slot) const
    {
        const std::vector<std::string> &list = *words;
        if (fields.empty() && !all)
            return false;
        if (list.empty())
            return andOperator;
        if (list.size() == 1 || !andOperator) {
            for (const std::string &word : list) {
                if (all ? inWhole(slot, word) : inSpans(slot, word))
                    return true;
            }
            return false;
        }
        // AND of several words: all of them in one field, else (AllFilter)
        // all of them in the record. Most records lack some word
        // everywhere, which one search over the fields tells.
        bool inFields = true;
        for (const std::string &word : list) {
            if (!inSpans(slot, word)) {
                inFields = false;
                break;
            }
        }
        if (inFields) {
            for (int f : fields) {
                if (allWordsIn(folded->field(slot, f)))
                    return true;
            }
        }
        if (!all)
            return false;
        for (const std::string &word : list) {
            if (!inWhole(slot, word))
                return false;
        }
        return true;
    }
};

TQuickFilter::TQuickFilter(const TConfiguration &config)
    : m_config(config)
    , m_books({toIndex(BookColumn::AuthorsText), toIndex(BookColumn::Title), toIndex(BookColumn::OriginalTitle),
               toIndex(BookColumn::Comments), toIndex(BookColumn::Summary), toIndex(BookColumn::Keywords)})
    , m_authors({toIndex(AuthorColumn::FullName), toIndex(AuthorColumn::Comments)})
    , m_loans({toIndex(LoanColumn::AuthorName), toIndex(LoanColumn::BorrowerName), toIndex(LoanColumn::BookTitle),
               toIndex(LoanColumn::Comments)})
    , m_borrowers({toIndex(BorrowerColumn::FullName), toIndex(BorrowerColumn::Comments)})
{
}

bool TQuickFilter::MatchWords(const QString &filter, const QString &text, bool andOperator)
{
    return TFilterText::matchWords(filter, text, andOperator);
}

qsizetype TQuickFilter::FoldedBytes() const
{
    return m_books.bytes() + m_authors.bytes() + m_loans.bytes() + m_borrowers.bytes();
}

void TQuickFilter::clearFolded()
{
    m_books.clear();
    m_authors.clear();
    m_loans.clear();
    m_borrowers.clear();
    for (TextPass &pass : m_last)
        pass.valid = false;
}

bool TQuickFilter::narrows(const TextPass &before, const TextPass &now)
{
    if (!before.valid || before.mode != 1 || now.mode != 1 || before.andOperator != now.andOperator
        || before.settings != now.settings || before.others != now.others)
        return false;
    auto within = [](const std::string &inner, const std::string &outer) {
        return outer.find(inner) != std::string::npos;
    };
    if (now.andOperator) {
        // Every former word is still required, inside some word of now.
        return std::all_of(before.words.cbegin(), before.words.cend(), [&](const std::string &old) {
            return std::any_of(now.words.cbegin(), now.words.cend(),
                               [&](const std::string &word) { return within(old, word); });
        });
    }
    // Every word of now holds some former word, so it is found only where
    // that one was.
    return std::all_of(now.words.cbegin(), now.words.cend(), [&](const std::string &word) {
        return std::any_of(before.words.cbegin(), before.words.cend(),
                           [&](const std::string &old) { return within(old, word); });
    });
}

TQuickFilter::ListPass TQuickFilter::filterList(QList<TGridRow *> &rows, TFoldedTexts &folded, TextPass &last,
                                               int kind, bool textTest)
{
    const TConfiguration &config = m_config;
    const bool books = kind == BooksList;
    const bool pictureFilters = books || kind == AuthorsList;
    const bool loans = kind == LoansList || kind == BorrowerLoansList;

    TextPass now;
    now.valid = true;
    now.andOperator = config.FilterLogicalOperator;
    now.settings = (config.FiltreAuteur ? ByName : 0) | (config.FiltreTitre ? ByTitle : 0)
                   | (config.FiltreCommentaire ? ByComment : 0) | (config.KeywordFilter ? ByKeyword : 0)
                   | (config.AllFilter ? ByAll : 0);
    if (!textTest || Text.isEmpty())
        now.mode = 0;
    else if (pictureFilters && Text == QLatin1String("+i"))
        now.mode = 2;
    else if (pictureFilters && Text == QLatin1String("-i"))
        now.mode = 3;
    else
        now.mode = 1;
    if (now.mode == 1)
        now.words = TFilterText::words(Text);

    // The flags that filter: a box not grayed whose flag has a label.
    std::array<TFlagFilter, 4> flags{};
    if (books) {
        for (size_t n = 0; n < 4; ++n) {
            flags[n] = config.Database.FlagLabels[n].isEmpty() ? TFlagFilter::Ignored : Flags[n];
            now.others |= unsigned(flags[n]) << (2 * n);
        }
    }
    if (loans)
        now.others = (ShowReturnedLoans ? 1u : 0u) | (HideCurrentLoans ? 2u : 0u);

    // The values beyond the searched fields are kept only while the whole
    // record is searched.
    folded.setWithRest(config.AllFilter);
    Pass pass;
    pass.folded = &folded;
    pass.words = &now.words;
    pass.andOperator = now.andOperator;
    switch (kind) {
    case BooksList:
        pass.prepare(BookRuns, std::size(BookRuns), now.settings);
        break;
    case AuthorsList:
        pass.prepare(AuthorRuns, std::size(AuthorRuns), now.settings);
        break;
    case LoansList:
    case BorrowerLoansList:
        pass.prepare(LoanRuns, std::size(LoanRuns), now.settings);
        break;
    default:
        pass.prepare(BorrowerRuns, std::size(BorrowerRuns), now.settings);
        break;
    }

    // Loans depend on the day as well: always tested in full.
    const bool narrowing = !loans && narrows(last, now);
    const bool anyFlag = std::any_of(flags.cbegin(), flags.cend(), [](TFlagFilter f) { return f != TFlagFilter::Ignored; });
    ListPass result;
    const qsizetype rowCount = rows.size();
    for (qsizetype r = 0; r < rowCount; ++r) {
        if (r + RowsAhead < rowCount)
            prefetchRow(rows[r + RowsAhead]);
        TGridRow *row = rows[r];
        if (narrowing && !row->Visible && folded.isCurrent(row))
            continue;
        bool visible = true;
        switch (now.mode) {
        case 1:
            visible = pass.test(folded.slotOf(row));
            break;
        case 2:
        case 3: {
            const int pictures = books ? static_cast<const TBook *>(row)->Pictures.count()
                                       : static_cast<const TAuthor *>(row)->Pictures.count();
            visible = (pictures > 0) == (now.mode == 2);
            break;
        }
        default:
            break;
        }
        if (visible && anyFlag) {
            const auto *book = static_cast<const TBook *>(row);
            for (int n = 0; n < 4 && visible; ++n) {
                if (flags[size_t(n)] != TFlagFilter::Ignored)
                    visible = book->Flag(n + 1) == (flags[size_t(n)] == TFlagFilter::Set);
            }
        }
        if (visible && loans) {
            const auto *loan = static_cast<const TLoan *>(row);
            if (!loan->IsOpen())
                visible = ShowReturnedLoans;
            else if (HideCurrentLoans)
                visible = loan->IsOverdue();
        }
        if (row->Visible != visible) {
            row->Visible = visible;
            result.changed = true;
        }
        if (visible)
            result.shown.append(row);
    }
    if (now.mode == 1)
        folded.compact(rows);
    last = std::move(now);
    return result;
}

void TQuickFilter::Prepare(const Lists &lists)
{
    const TConfiguration &config = m_config;
    const struct
    {
        QList<TGridRow *> *rows;
        TFoldedTexts *folded;
        bool inUse;
    } targets[] = {
        {lists.books, &m_books, true},
        {lists.authors, &m_authors, config.ModeAuteur},
        {lists.loans, &m_loans, config.ModePret},
        {lists.borrowers, &m_borrowers, config.ModeEmprunteur},
    };
    for (const auto &target : targets) {
        if (!target.rows || !target.inUse)
            continue;
        target.folded->setWithRest(config.AllFilter);
        target.folded->foldAll(*target.rows);
        target.folded->compact(*target.rows);
    }
}

TQuickFilter::Outcome TQuickFilter::ApplyQuickFilter(const Lists &lists, bool loansOnly)
{
    // The window looked its commands up by name just before: the scan runs
    // on clean vector registers.
    TVectorState::clearUpper();
    const TConfiguration &config = m_config;
    Outcome outcome;
    struct Target
    {
        QList<TGridRow *> *rows;
        TFoldedTexts *folded;
        bool inUse;
        bool textTest;
    };
    const bool borrowerLoans = config.ModePret && config.ModeEmprunteur;
    const Target targets[ListCount] = {
        {lists.books, &m_books, !loansOnly, true},
        {lists.authors, &m_authors, !loansOnly && config.ModeAuteur, true},
        {lists.loans, &m_loans, config.ModePret, true},
        {lists.borrowers, &m_borrowers, !loansOnly && config.ModeEmprunteur, true},
        {lists.borrowerLoans, &m_loans, borrowerLoans, false},
    };
    for (int k = 0; k < ListCount; ++k) {
        const Target &target = targets[k];
        if (!target.rows || !target.inUse)
            continue;
        outcome.recomputed[size_t(k)] = true;
        ListPass pass = filterList(*target.rows, *target.folded, m_last[size_t(k)], k, target.textTest);
        outcome.changed[size_t(k)] = pass.changed;
        outcome.shownRows[size_t(k)] = std::move(pass.shown);
    }

    // The box turns red when a real filter left nothing at all to see in the
    // lists in use: the lists just filtered counted their rows shown (a word
    // found nowhere needs no second walk of every row), the others are
    // looked at up to their first row shown.
    bool anyVisible = false;
    const bool used[] = {true, config.ModeAuteur, config.ModePret, config.ModeEmprunteur};
    for (int k = 0; k < 4 && !anyVisible; ++k) {
        const QList<TGridRow *> *rows = k == 0 ? lists.books : k == 1 ? lists.authors : k == 2 ? lists.loans : lists.borrowers;
        if (!rows || !used[k])
            continue;
        if (outcome.recomputed[size_t(k)]) {
            anyVisible = !outcome.shownRows[size_t(k)].isEmpty();
            continue;
        }
        const qsizetype count = rows->size();
        for (qsizetype r = 0; r < count && !anyVisible; ++r) {
            if (r + RowsAhead < count)
                prefetchRow(rows->at(r + RowsAhead));
            anyVisible = rows->at(r)->Visible;
        }
    }
    outcome.nothingLeft = HasText() && !anyVisible;
    return outcome;
}
