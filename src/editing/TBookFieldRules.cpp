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

// The base letters of U+00C0 to U+00FF, lower case (0: no plain form).
constexpr char Latin1Base[64 + 1] = "aaaaaaaceeeeiiiidnooooo\0ouuuuyts"
                                    "aaaaaaaceeeeiiiidnooooo\0ouuuuyty";

// Lower case without accents, blanks trimmed. Texts in Latin letters take a
// table; any other text goes through the Unicode decomposition.
QString folded(const QString &text)
{
    const QString trimmed = text.trimmed();
    QString out;
    out.reserve(trimmed.size());
    for (QChar c : trimmed) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out += QChar(u >= u'A' && u <= u'Z' ? char16_t(u + 32) : u);
        } else if (u >= 0xC0 && u <= 0xFF && Latin1Base[u - 0xC0] != 0) {
            out += QLatin1Char(Latin1Base[u - 0xC0]);
        } else {
            // Beyond the table: the slow way, for the whole text.
            const QString decomposed = trimmed.normalized(QString::NormalizationForm_D);
            QString slow;
            slow.reserve(decomposed.size());
            for (QChar d : decomposed) {
                if (d.category() != QChar::Mark_NonSpacing)
                    slow += d;
            }
            return slow.toCaseFolded();
        }
    }
    return out;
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
    buildStep(m_books.count());
}

bool TDuplicateFinder::buildStep(int count) const
{
    if (m_indexed == 0) {
        m_byCode.reserve(m_books.count());
        m_byName.reserve(m_books.count());
    }
    const int end = int(qMin<qint64>(m_books.count(), qint64(m_indexed) + count));
    for (; m_indexed < end; ++m_indexed) {
        const TBook *book = m_books.at(m_indexed);
        const QString code = codeKey(book->Code());
        if (!code.isEmpty() && !m_byCode.contains(code))
            m_byCode.insert(code, book);
        const QString name = nameKey(book->Title(), book->AuthorLastName(), book->AuthorFirstName(),
                                     book->AuthorNickName());
        if (!name.isEmpty() && !m_byName.contains(name))
            m_byName.insert(name, book);
    }
    m_built = m_indexed >= m_books.count();
    return m_built;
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
    return author.isEmpty() ? QCoreApplication::translate("TBookFieldRules", "Ce livre est peut-être déjà dans la base : « %1 ».").arg(book->Title())
                            : QCoreApplication::translate("TBookFieldRules", "Ce livre est peut-être déjà dans la base : « %1 » de %2.").arg(book->Title(), author);
}
