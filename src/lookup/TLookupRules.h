#pragma once

#include "lookup/TAmazonCurrency.h"
#include "lookup/TAmazonRequest.h"

#include <QString>

class TAmazonBook;

// The lookup dialog's rules that need no widget: the criterion, the result
// lines, the labels, the paging buttons and the captions.
namespace TLookupRules {

enum class Criterion { Code, AuthorTitle };

// The look-up a typed code leads to: "-" and "." removed; an ISBN-10 (a
// 13-character code above 977 is tested on its last ten characters) by
// ISBN, else a valid EAN by EAN (11 or 12 digits padded with zeros to 13,
// and the padded form is what the code box then shows), else the catalogue's
// own identifier.
struct CodeQuery
{
    TIdType type = TIdType::ASIN;
    QString code;    // what is sent
    QString boxText; // what the code box shows afterwards
};
CodeQuery classifyCode(const QString &typed);

// The criterion on opening: a code given, or the last search was by code.
Criterion openingCriterion(const QString &code, bool searchByCode);
// Whether the active criterion has something to search with.
bool hasInput(Criterion criterion, const QString &code, const QString &author, const QString &title);
// Whether a typed code is a valid ISBN or EAN (the code box's colour).
bool isValidCode(const QString &code);
// The code box's background: light green for a valid code, white otherwise.
unsigned codeBoxColour(Criterion criterion, const QString &code);
// "Convertir en code EAN" is offered for a valid ISBN only; the EAN form.
bool canConvertToEan(const QString &code);
QString eanOf(const QString &code);

// One line of the result list: the title, preceded by the author and " - "
// when searching by code or without an author, unless that author is empty
// or "Several".
QString resultLine(const TAmazonBook &item, Criterion criterion, const QString &authorBox);

// A result whose code is already in the book base (ISBN-10 and EAN forms
// equal): its line says so, and new-books mode never preselects it.
QString inBaseLine(const QString &line);
bool preselect(bool multiple, int resultCount, bool inBase);

// The paging state of the results.
struct Paging
{
    int page = 1;
    int pageCount = 0;
    bool firstEnabled() const { return page > 1; }
    bool previousEnabled() const { return page > 1; }
    bool nextEnabled() const { return page < pageCount; }
    bool lastEnabled() const { return page < pageCount; }
};

// The count label: "Aucun livre n'a été trouvé" or the number found.
QString countLabel(int found);
// The page label: the error text (shown in italics) when nothing was found,
// else one page or the page shown among the pages.
QString pageLabel(int found, const Paging &paging, const QString &errorText);
bool pageLabelItalic(int found);

// The dialog's caption: the book editor's own in single mode; in new-books
// mode by the number of books selected.
QString newBooksCaption(int selected);
QString searchCaption();
QString noSelectionMessage();

// A price cut to at most maxLength characters, rounded rather than cut
// ("12345,67" gives "12346"); empty when even its whole part does not fit.
QString fitPrice(const QString &amount, int maxLength = 6);

// The currency prices are converted into (MainCurrency: 0 euro, 1 dollar,
// 2 yen, 3 pound, 4 Canadian dollar, 5 franc, 6 the site's own); a source
// that is no catalogue locale counts as the French site.
TCurrency targetCurrency(int mainCurrency, TWebSite site);

} // namespace TLookupRules
