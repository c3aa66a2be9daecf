#include "TBookFieldRules.h"

#include "core/TAnsiCodec.h"
#include "core/TCodes.h"
#include "core/TConfiguration.h"
#include "core/TNames.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TBookFieldRules", text);
}

QString withoutSeparators(const QString &code)
{
    QString out;
    for (QChar c : code) {
        if (c != QLatin1Char('-') && c != QLatin1Char(' '))
            out += c;
    }
    return out;
}

bool allDigits(const QString &text)
{
    for (QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return !text.isEmpty();
}

// Lower case without accents, blanks trimmed.
QString folded(const QString &text)
{
    const QString decomposed = text.trimmed().normalized(QString::NormalizationForm_D);
    QString out;
    out.reserve(decomposed.size());
    for (QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            out += c;
    }
    return out.toCaseFolded();
}

} // namespace

bool TBookFieldRules::codeLooksWrong(const TConfiguration &config, const QString &code)
{
    if (!config.CheckIsbnCode || code.isEmpty() || isMultipleValues(code))
        return false;
    QString ean = code;
    return !isIsbnValid(code) && !isEanValid(ean);
}

bool TBookFieldRules::canConvertToEan(const QString &code)
{
    const QString plain = withoutSeparators(code);
    // A 13-digit code passes the ISBN check through its last ten digits; it
    // is an EAN already.
    if (plain.size() == 13 && allDigits(plain))
        return false;
    return isIsbnValid(code) && !isbnToEan(code).isEmpty();
}

QString TBookFieldRules::toEan(const QString &code)
{
    return canConvertToEan(code) ? isbnToEan(code) : code;
}

QString TBookFieldRules::applyTitleCase(const QString &text, TitleCase letterCase)
{
    switch (letterCase) {
    case TitleCase::Sentence:
        return sentenceCase(text);
    case TitleCase::Upper:
        return text.toUpper();
    case TitleCase::Lower:
        return text.toLower();
    case TitleCase::Mixed:
        return mixedCase(text);
    }
    return text;
}

QString TBookFieldRules::storageNote(const QString &text)
{
    const TAnsiCodec::Fit fit = TAnsiCodec::fit(text);
    if (fit.fits)
        return {};
    return tr("Le fichier des livres ne peut pas conserver « %1 » : le texte sera enregistré sous la forme « %2 ».")
        .arg(fit.lost, fit.becomes);
}

TDuplicateFinder::TDuplicateFinder(const TBookCollection &books, const TConfiguration &config)
    : m_books(books)
    , m_config(config)
{
}

QString TDuplicateFinder::codeKey(const QString &code)
{
    if (code.isEmpty() || isMultipleValues(code))
        return {};
    if (TBookFieldRules::canConvertToEan(code))
        return isbnToEan(code);
    QString ean = code;
    if (isEanValid(ean))
        return withoutSeparators(ean);
    return withoutSeparators(code).toCaseFolded();
}

QString TDuplicateFinder::nameKey(const QString &title, const QString &lastName, const QString &firstName,
                                  const QString &nickName)
{
    const QString t = folded(title);
    if (t.isEmpty() || isMultipleValues(t))
        return {};
    return t + QChar(0x1F) + folded(lastName) + QChar(0x1F) + folded(firstName) + QChar(0x1F) + folded(nickName);
}

void TDuplicateFinder::build() const
{
    m_built = true;
    m_byCode.reserve(m_books.count());
    m_byName.reserve(m_books.count());
    for (int i = 0; i < m_books.count(); ++i) {
        const TBook *book = m_books.at(i);
        const QString code = codeKey(book->Code());
        if (!code.isEmpty() && !m_byCode.contains(code))
            m_byCode.insert(code, book);
        const QString name = nameKey(book->Title(), book->AuthorLastName(), book->AuthorFirstName(),
                                     book->AuthorNickName());
        if (!name.isEmpty() && !m_byName.contains(name))
            m_byName.insert(name, book);
    }
}

const TBook *TDuplicateFinder::find(const QString &code, const QString &title, const QString &lastName,
                                    const QString &firstName, const QString &nickName) const
{
    const QString c = codeKey(code);
    const QString n = nameKey(title, lastName, firstName, nickName);
    if (c.isEmpty() && n.isEmpty())
        return nullptr; // nothing typed yet: no index needed
    if (!m_built)
        build();
    if (!c.isEmpty()) {
        if (const TBook *book = m_byCode.value(c))
            return book;
    }
    return n.isEmpty() ? nullptr : m_byName.value(n);
}

QString TDuplicateFinder::warning(const QString &code, const QString &title, const QString &lastName,
                                  const QString &firstName, const QString &nickName) const
{
    const TBook *book = find(code, title, lastName, firstName, nickName);
    if (!book)
        return {};
    const QString author = book->AuthorsText();
    return author.isEmpty() ? tr("Ce livre est peut-être déjà dans la base : « %1 ».").arg(book->Title())
                            : tr("Ce livre est peut-être déjà dans la base : « %1 » de %2.").arg(book->Title(), author);
}
