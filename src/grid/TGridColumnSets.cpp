/*
 * Describes the columns of every main-window list and builds grids from those tables. columnSet
 * picks a table by list kind, and the three book lists share one table, as do the two loan lists.
 * DefineColumns adds one grid column per table entry, in table order, and RenameColumns later
 * re-addresses the same columns as entry index + 1, so both must see the same table. The name
 * comes from the translation or from the configuration, and the entries flagged for the list's bit
 * start visible. LoadLayout then overlays the saved layout, and the default sorts are applied only
 * when the settings hold no usable layout.
 */
#include "TGridColumnSets.h"

#include "core/TConfiguration.h"
#include "grid/TGrid.h"

#include <QCoreApplication>

namespace {
// Uses the "TGrid" context, the same one the QT_TRANSLATE_NOOP marks in the tables use, so the
// marked names and captions are found in the translation.
QString tr(const char *text)
{
    return QCoreApplication::translate("TGrid", text);
}

// Which lists show a column at first.
enum Shown : unsigned {
    // Each flag is 1 shifted by the TGridKind value, so one unsigned can name several lists:
    // InAuthorBooks is 1 << 2 = 4, InSearch is 1 << 6 = 64 and MainBookLists is 1 | 64 = 65.
    NotShown = 0,
    InBooks = 1u << int(TGridKind::Books),
    InAuthors = 1u << int(TGridKind::Authors),
    InAuthorBooks = 1u << int(TGridKind::AuthorBooks),
    InLoans = 1u << int(TGridKind::Loans),
    InBorrowers = 1u << int(TGridKind::Borrowers),
    InBorrowerLoans = 1u << int(TGridKind::BorrowerLoans),
    InSearch = 1u << int(TGridKind::BooksSearch),
    AllLoanLists = InLoans | InBorrowerLoans,
    MainBookLists = InBooks | InSearch,
};

// Columns whose name comes from the database options.
enum class UserName { None, CustomField, Flag1, Flag2, Flag3, Flag4, AuthorField };

// One column of a list. Its position in its table decides how RenameColumns and the sort constants
// address it: entry i is column i + 1.
struct ColumnDef
{
    // Null exactly for the user-named entries, whose name columnName takes from the configuration
    // instead.
    const char *name;
    const char *caption; // null: the name
    TCompareKind kind;
    // A set of Shown bits; DefineColumns tests it against the bit of the list being built.
    unsigned shown = NotShown;
    // Passed to TGrid::AddColumn as its picture flag; set here only for the picture file-name
    // columns.
    bool picture = false;
    // Anything but None makes columnName ignore name and read the label from the configuration.
    UserName userName = UserName::None;
};

// Entry order is data order: Titre is entry 5, so column 6, "Cycle + Tome" is column 17 and Tome
// is column 19, matching the constants below. Saved layouts are keyed by column number, so
// inserting or moving an entry shifts every later column and its stored layout.
constexpr ColumnDef BookColumns[] = {
    {QT_TRANSLATE_NOOP("TGrid", "Auteur"), nullptr, ckText, MainBookLists},
    {QT_TRANSLATE_NOOP("TGrid", "Nom de l'auteur"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Prénom de l'auteur"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Pseudo de l'auteur"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Rôle"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Titre"), nullptr, ckText, MainBookLists | InAuthorBooks},
    {QT_TRANSLATE_NOOP("TGrid", "Titre original"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Collection"), nullptr, ckText, InAuthorBooks},
    {QT_TRANSLATE_NOOP("TGrid", "Note"), nullptr, ckRating},
    {QT_TRANSLATE_NOOP("TGrid", "Genre"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Code"), nullptr, ckInteger},
    {QT_TRANSLATE_NOOP("TGrid", "Numéro"), nullptr, ckInteger},
    {QT_TRANSLATE_NOOP("TGrid", "Taille"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Année"), nullptr, ckInteger},
    {QT_TRANSLATE_NOOP("TGrid", "Maison d'édition"), nullptr, ckText},
    {nullptr, nullptr, ckText, NotShown, false, UserName::CustomField},
    {QT_TRANSLATE_NOOP("TGrid", "Cycle + Tome"), QT_TRANSLATE_NOOP("TGrid", "Cycle"), ckSeries},
    {QT_TRANSLATE_NOOP("TGrid", "Cycle"), nullptr, ckText, InAuthorBooks},
    {QT_TRANSLATE_NOOP("TGrid", "Tome"), nullptr, ckInteger, InAuthorBooks},
    {QT_TRANSLATE_NOOP("TGrid", "Pages"), nullptr, ckInteger},
    {QT_TRANSLATE_NOOP("TGrid", "Date d'achat"), nullptr, ckDate},
    {QT_TRANSLATE_NOOP("TGrid", "Prix"), nullptr, ckDecimal},
    {QT_TRANSLATE_NOOP("TGrid", "Localisation"), nullptr, ckText},
    {nullptr, nullptr, ckYesNo, NotShown, false, UserName::Flag1},
    {nullptr, nullptr, ckYesNo, NotShown, false, UserName::Flag2},
    {nullptr, nullptr, ckYesNo, NotShown, false, UserName::Flag3},
    {nullptr, nullptr, ckYesNo, NotShown, false, UserName::Flag4},
    {QT_TRANSLATE_NOOP("TGrid", "Commentaire"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Image (nom fichier)"), nullptr, ckText, NotShown, true},
    {QT_TRANSLATE_NOOP("TGrid", "Format"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Liens"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Dimensions"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Poids"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Résumé"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Monnaie du prix"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Prix + Monnaie"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Mots clés"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Cote"), nullptr, ckDecimal},
    {QT_TRANSLATE_NOOP("TGrid", "Monnaie de la cote"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Cote + Monnaie"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Réservé"), nullptr, ckYesNo},
    {QT_TRANSLATE_NOOP("TGrid", "Date de réservation"), nullptr, ckDate},
    {QT_TRANSLATE_NOOP("TGrid", "Futur emprunteur"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Nom du futur emprunteur"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Prénom du futur emprunteur"), nullptr, ckText},
};

// Only the Auteur column starts visible, and only in the Authors list.
constexpr ColumnDef AuthorColumns[] = {
    {QT_TRANSLATE_NOOP("TGrid", "Auteur"), nullptr, ckText, InAuthors},
    {QT_TRANSLATE_NOOP("TGrid", "Nom de l'auteur"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Prénom de l'auteur"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Pseudo de l'auteur"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Date de naissance"), nullptr, ckDate},
    {QT_TRANSLATE_NOOP("TGrid", "Lieu de naissance"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Date du décès"), nullptr, ckDate},
    {QT_TRANSLATE_NOOP("TGrid", "Lieu du décès"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Nationalité"), nullptr, ckText},
    {nullptr, nullptr, ckText, NotShown, false, UserName::AuthorField},
    {QT_TRANSLATE_NOOP("TGrid", "Commentaire"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Image (nom fichier)"), nullptr, ckText, NotShown, true},
    {QT_TRANSLATE_NOOP("TGrid", "Liens"), nullptr, ckText},
};

// Shared by Loans and BorrowerLoans; Emprunteur starts visible only in Loans, the other three
// starred columns in both.
constexpr ColumnDef LoanColumns[] = {
    {QT_TRANSLATE_NOOP("TGrid", "Auteur"), nullptr, ckText, AllLoanLists},
    {QT_TRANSLATE_NOOP("TGrid", "Titre"), nullptr, ckText, AllLoanLists},
    {QT_TRANSLATE_NOOP("TGrid", "Emprunteur"), nullptr, ckText, InLoans},
    {QT_TRANSLATE_NOOP("TGrid", "Nom de l'emprunteur"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Prénom de l'emprunteur"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Date de prêt"), nullptr, ckDate, AllLoanLists},
    {QT_TRANSLATE_NOOP("TGrid", "Date due"), nullptr, ckDate},
    {QT_TRANSLATE_NOOP("TGrid", "Date de retour"), nullptr, ckDate},
    {QT_TRANSLATE_NOOP("TGrid", "Commentaire"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Code de l'emprunteur"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Dernière relance"), nullptr, ckDate},
};

constexpr ColumnDef BorrowerColumns[] = {
    {QT_TRANSLATE_NOOP("TGrid", "Emprunteur"), nullptr, ckText, InBorrowers},
    {QT_TRANSLATE_NOOP("TGrid", "Nom de l'emprunteur"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Prénom de l'emprunteur"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Adresse"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Code postal"), nullptr, ckInteger},
    {QT_TRANSLATE_NOOP("TGrid", "Ville"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Téléphone"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Email"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Commentaire"), nullptr, ckText},
    {QT_TRANSLATE_NOOP("TGrid", "Code"), nullptr, ckText},
};

// A view on one static table; count 0 with a null pointer makes the loops of DefineColumns and
// RenameColumns do nothing.
struct ColumnSet
{
    const ColumnDef *columns;
    int count;
};

// Books, AuthorBooks and BooksSearch all get BookColumns, so their column numbers agree and the
// Book* constants below apply to all three.
ColumnSet columnSet(TGridKind kind)
{
    switch (kind) {
    case TGridKind::Books:
    case TGridKind::AuthorBooks:
    case TGridKind::BooksSearch:
        return {BookColumns, int(std::size(BookColumns))};
    case TGridKind::Authors:
        return {AuthorColumns, int(std::size(AuthorColumns))};
    case TGridKind::Loans:
    case TGridKind::BorrowerLoans:
        return {LoanColumns, int(std::size(LoanColumns))};
    case TGridKind::Borrowers:
        return {BorrowerColumns, int(std::size(BorrowerColumns))};
    }
    // Reached only for a value outside the enumerators.
    return {nullptr, 0};
}

// Book column numbers (DataIndex) used by the first sorts.
constexpr int BookAuthor = 1;
// These equal table position + 1, for example Titre is the sixth entry of BookColumns;
// ApplyDefaultSorts passes them to ColumnByDataIndex.
constexpr int BookTitle = 6;
constexpr int BookSeries = 17;
constexpr int BookVolume = 19;

// Flags map by offset from Flag1: Flag3 reads FlagLabels[2]. AuthorField reads the configuration
// itself, while the custom field and flags read its Database options.
QString columnName(const ColumnDef &def, const TConfiguration &config)
{
    const TDatabaseOptions &options = config.Database;
    switch (def.userName) {
    case UserName::None:
        return tr(def.name);
    case UserName::AuthorField:
        return config.ChampPerso;
    case UserName::CustomField:
        return options.CustomFieldLabel;
    case UserName::Flag1:
    case UserName::Flag2:
    case UserName::Flag3:
    case UserName::Flag4:
        return options.FlagLabels[int(def.userName) - int(UserName::Flag1)];
    }
    // Only for a userName outside the enumerators; gives an empty name.
    return {};
}

// Only BookColumns has a ckSeries entry, and it is column 17. Both tests are needed so no other
// column of any list changes kind.
TCompareKind columnKind(TGridKind kind, int dataIndex, const ColumnDef &def)
{
    // The cycle-and-volume column orders by volume in the main books list
    // only.
    if (dataIndex == BookSeries && def.kind == ckSeries && kind != TGridKind::Books)
        return ckText;
    return def.kind;
}
} // namespace

// The returned name is the grid's component name, from which its settings prefix follows; an
// out-of-range kind gets an empty name.
QString TGridColumnSets::ObjectName(TGridKind kind)
{
    switch (kind) {
    case TGridKind::Books:
        return QStringLiteral("grdBooks");
    case TGridKind::Authors:
        return QStringLiteral("grdAuthors");
    case TGridKind::AuthorBooks:
        return QStringLiteral("grdAuthorBooks");
    case TGridKind::Loans:
        return QStringLiteral("grdLoans");
    case TGridKind::Borrowers:
        return QStringLiteral("grdBorrowers");
    case TGridKind::BorrowerLoans:
        return QStringLiteral("grdBorrowerLoans");
    case TGridKind::BooksSearch:
        return QStringLiteral("grdBooksSearch");
    }
    return {};
}

// 0 for a kind that columnSet does not know.
int TGridColumnSets::ColumnCount(TGridKind kind)
{
    return columnSet(kind).count;
}

void TGridColumnSets::DefineColumns(TGrid &grid, TGridKind kind, const TConfiguration &config)
{
    // Only the two sub-lists, AuthorBooks and BorrowerLoans, get no print choice.
    grid.PrintChoice = kind != TGridKind::AuthorBooks && kind != TGridKind::BorrowerLoans;
    const ColumnSet set = columnSet(kind);
    const unsigned bit = 1u << int(kind);
    // Titre in AuthorBooks has shown = 65 | 4 = 69, and bit is 4, so it starts visible; in Loans
    // (bit 8) the same test would fail.
    for (int i = 0; i < set.count; ++i) {
        const ColumnDef &def = set.columns[i];
        // A null caption is passed as an empty QString rather than a translated text.
        grid.AddColumn(columnName(def, config), columnKind(kind, i + 1, def), def.picture,
                       def.caption ? tr(def.caption) : QString(), (def.shown & bit) != 0);
    }
}

// Addresses columns by number i + 1, so the grid must have been built by DefineColumns for a kind
// that uses the same table.
void TGridColumnSets::RenameColumns(TGrid &grid, TGridKind kind, const TConfiguration &config)
{
    const ColumnSet set = columnSet(kind);
    for (int i = 0; i < set.count; ++i) {
        const ColumnDef &def = set.columns[i];
        // The caption is re-translated too, so a language switch updates both texts.
        grid.RenameColumn(i + 1, columnName(def, config), def.caption ? tr(def.caption) : QString());
    }
}

// Any existing sort, saved or chosen by the user, wins: nothing here overrides it.
void TGridColumnSets::ApplyDefaultSorts(TGrid &grid, TGridKind kind)
{
    if (grid.HasSortColumn())
        return;
    // A column number the grid lacks is skipped silently instead of failing.
    auto sortOn = [&grid](int dataIndex, int criterion) {
        if (TGridColumn *column = grid.ColumnByDataIndex(dataIndex))
            column->Sort = criterion;
    };
    switch (kind) {
    case TGridKind::Books:
    case TGridKind::BooksSearch:
        // Books sort by author, title, then volume (column 19); the combined cycle column 17 is
        // not used.
        sortOn(BookAuthor, 1);
        sortOn(BookTitle, 2);
        sortOn(BookVolume, 3);
        break;
    case TGridKind::AuthorBooks:
        sortOn(BookTitle, 1);
        sortOn(BookVolume, 2);
        break;
    case TGridKind::Authors:
    case TGridKind::Borrowers:
        // Column 1 is Auteur for Authors and Emprunteur for Borrowers.
        sortOn(1, 1);
        break;
    case TGridKind::Loans:
    case TGridKind::BorrowerLoans:
        // Loan lists sort by Auteur (1), then Titre (2).
        sortOn(1, 1);
        sortOn(2, 2);
        break;
    }
}

void TGridColumnSets::ApplyConfiguration(TGrid &grid, const TConfiguration &config)
{
    // Copies three display options from the configuration; it reads no per-list data, so it takes
    // no kind.
    grid.NumberInGroup = config.GroupCounter;
    grid.CustomMode = config.MainWindowSizeable;
    grid.SetRatingType(config.RatingType);
}

TColor TGridColumnSets::HistoricalColour(TGridKind kind)
{
    // ApplyColours passes this to selectionLook next to the configured colour pair of the list.
    switch (kind) {
    case TGridKind::Books:
        return 0x008000;
    case TGridKind::Authors:
    case TGridKind::AuthorBooks:
        return 0x0000FF;
    case TGridKind::Loans:
    case TGridKind::BorrowerLoans:
        return 0xFF0000;
    case TGridKind::Borrowers:
        return 0xFF00FF;
    case TGridKind::BooksSearch:
        return 0x00FFFF;
    }
    // Only for a kind outside the enumerators: it gets the Books value.
    return 0x008000;
}

void TGridColumnSets::ApplyColours(TGrid &grid, TGridKind kind, const TConfiguration &config)
{
    // Books keep the book pair; every other kind replaces both colours below.
    TColor left = config.BookColor, right = config.BookColorTo;
    switch (kind) {
    case TGridKind::Books:
        break;
    case TGridKind::Authors:
    case TGridKind::AuthorBooks:
        left = config.AuthorColor, right = config.AuthorColorTo;
        break;
    case TGridKind::Loans:
    case TGridKind::BorrowerLoans:
        left = config.LoanColor, right = config.LoanColorTo;
        break;
    case TGridKind::Borrowers:
        left = config.BorrowerColor, right = config.BorrowerColorTo;
        break;
    case TGridKind::BooksSearch:
        left = config.SearchColor, right = config.SearchColorTo;
        break;
    }
    grid.SelectionLook =
        selectionLook(config.SelectionScheme, HistoricalColour(kind), left, right, config.SelectionColor);
    // Transparency is honoured only for a non-zero selection scheme, whatever the transparency
    // setting says.
    grid.TransparentSelect = config.SelectionScheme != 0 && config.TransparentSelect;
    grid.SetGroupStyle(config.Group);
}

void TGridColumnSets::LoadLayout(TGrid &grid, TGridKind kind, const TConfiguration &config)
{
    // Missing keys come back as std::nullopt, so LoadSettings keeps the grid's current values for
    // them.
    grid.LayoutSettings().LoadSettings([&config](const QString &key) -> std::optional<QString> {
        if (!config.gridLayouts().contains(key))
            return std::nullopt;
        return config.gridLayouts().value(key);
    });
    // LoadSettings has already refreshed before these default sorts are set, so the grid is
    // refreshed a second time.
    if (config.gridLayouts().noGridLayout()) {
        ApplyDefaultSorts(grid, kind);
        grid.Refresh();
    }
}

void TGridColumnSets::SaveLayout(const TGrid &grid, TConfiguration &config)
{
    // Every key of every column is written, whether or not it changed.
    grid.LayoutSettings().SaveSettings(
        [&config](const QString &key, const QString &value) { config.gridLayouts().setValue(key, value); });
}
