/*
 * Formats person names for display from a last name, first name, nickname and an optional role,
 * following the letter-case, order and blank-field settings of TConfiguration. The append
 * functions write into the caller's string, and formatName and formatNameAndRole wrap them for a
 * new string. Letter case is applied through applyLetterCase, where the mixed form capitalizes
 * each word.
 */
#include "TNames.h"

#include "core/TConfiguration.h"

namespace {
// The characters after which mixedCase starts a new word; an apostrophe is not among them, so
// "o'brien" becomes "O'brien".
bool startsWord(QChar previous)
{
    switch (previous.unicode()) {
    case u' ':
    case u'+':
    case u'-':
    case u'.':
    case u'/':
        return true;
    default:
        return false;
    }
}
} // namespace

QString mixedCase(QStringView text)
{
    // Everything is lowered first, then each word start is raised: "jean-PAUL o.brien" gives
    // "Jean-Paul O.Brien".
    QString result = text.toString().toLower();
    QChar *c = result.data();
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (i == 0 || startsWord(c[i - 1]))
            c[i] = c[i].toUpper();
    }
    return result;
}

QString sentenceCase(QStringView text)
{
    QString result = text.toString().toLower();
    if (!result.isEmpty())
        result[0] = result.at(0).toUpper();
    // Only a lone "i" between spaces, or one followed by an apostrophe, is raised again; one at
    // the end of the text or before other punctuation stays lowercase.
    result.replace(QStringLiteral(" i "), QStringLiteral(" I "));
    result.replace(QStringLiteral(" i'"), QStringLiteral(" I'"));
    return result;
}

QString applyLetterCase(QStringView text, int caseCode)
{
    switch (caseCode) {
    case CaseLower:
        return text.toString().toLower();
    case CaseUpper:
        return text.toString().toUpper();
    case CaseMixed:
        return mixedCase(text);
    default:
        // CaseAsTyped and any unknown code return the text unchanged.
        return text.toString();
    }
}

namespace {

// Drops the white space at both ends of out from `from` on, as trimmed() would.
void trimTail(QString &out, qsizetype from)
{
    qsizetype end = out.size();
    // Only the part from `from` on is trimmed; text already in out before it is never touched.
    while (end > from && out.at(end - 1).isSpace())
        --end;
    out.truncate(end);
    qsizetype start = from;
    while (start < end && out.at(start).isSpace())
        ++start;
    if (start > from)
        out.remove(from, start - from);
}

} // namespace

void appendFormattedName(QString &out, const TConfiguration &config, QStringView lastName, QStringView firstName,
                         QStringView nickName, bool nicknameWithName)
{
    // The multiple-values marker replaces the whole name when both last and first names hold it,
    // or when the nickname does.
    if ((isMultipleValues(lastName) && isMultipleValues(firstName)) || isMultipleValues(nickName)) {
        out.append(TMultipleValues);
        return;
    }
    QStringView last = lastName;
    QStringView first = firstName;
    QStringView nick = nickName;
    // A field equal to the replacement string is treated as empty, so the placeholder does not
    // show inside a formatted name.
    if (config.RemplacerChampsVides) {
        const QStringView blank = config.ChaineRemplacement;
        if (last == blank)
            last = {};
        if (first == blank)
            first = {};
        if (nick == blank)
            nick = {};
    }
    // Names as typed are used as they are, without a copy.
    QString casedFirst, casedLast, casedNick;
    // The holder keeps the converted string alive while the view points at it.
    auto cased = [](QStringView &text, QString &holder, int caseCode) {
        if (caseCode != CaseAsTyped) {
            holder = applyLetterCase(text, caseCode);
            text = holder;
        }
    };
    cased(first, casedFirst, config.CassePrenom);
    cased(last, casedLast, config.CasseNom);
    cased(nick, casedNick, config.CasseSurnom);

    auto appendName = [&] {
        // NomPrenom set puts the last name first.
        const QStringView a = config.NomPrenom ? last : first;
        const QStringView b = config.NomPrenom ? first : last;
        // Trimmed as a whole, so that a missing first name leaves no blank
        // before the closing parenthesis of "nickname (name)".
        const qsizetype from = out.size();
        // With the first part empty only the second is written, so no leading blank appears; a
        // trailing blank left by an empty second part is removed by trimTail.
        if (a.isEmpty()) {
            out.append(b);
        } else {
            out.append(a);
            out.append(u' ');
            out.append(b);
        }
        trimTail(out, from);
    };
    const qsizetype from = out.size();
    if (nick.isEmpty()) {
        appendName();
    } else if (nicknameWithName) {
        out.append(nick);
        out.append(QLatin1String(" ("));
        appendName();
        out.append(u')');
        // Trims from the start of this name, so blanks around the nickname itself are removed as
        // well.
        trimTail(out, from);
    } else {
        out.append(nick);
        trimTail(out, from);
    }
}

QString formatName(const TConfiguration &config, const QString &lastName, const QString &firstName,
                   const QString &nickName, bool nicknameWithName)
{
    QString result;
    appendFormattedName(result, config, lastName, firstName, nickName, nicknameWithName);
    return result;
}

void appendFormattedNameAndRole(QString &out, const TConfiguration &config, QStringView lastName,
                                QStringView firstName, QStringView nickName, QStringView role, bool withRole,
                                bool nicknameWithName)
{
    appendFormattedName(out, config, lastName, firstName, nickName, nicknameWithName);
    // The role goes in parentheses after the name, cased by CasseRole; an empty role adds nothing.
    if (withRole && !role.isEmpty()) {
        out.append(QLatin1String(" ("));
        if (config.CasseRole == CaseAsTyped)
            out.append(role);
        else
            out.append(applyLetterCase(role, config.CasseRole));
        out.append(u')');
    }
}

QString formatNameAndRole(const TConfiguration &config, const QString &lastName, const QString &firstName,
                          const QString &nickName, const QString &role, bool withRole, bool nicknameWithName)
{
    QString result;
    appendFormattedNameAndRole(result, config, lastName, firstName, nickName, role, withRole, nicknameWithName);
    return result;
}

QString replaceEmptyField(const TConfiguration &config, const QString &text)
{
    // Only truly empty text is replaced; text of blanks alone is returned as it is.
    if (config.RemplacerChampsVides && text.isEmpty())
        return config.ChaineRemplacement;
    return text;
}
