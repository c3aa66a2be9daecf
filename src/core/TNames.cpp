#include "TNames.h"

#include "core/TConfiguration.h"

namespace {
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
        return text.toString();
    }
}

QString formatName(const TConfiguration &config, const QString &lastName, const QString &firstName,
                   const QString &nickName, bool nicknameWithName)
{
    if ((isMultipleValues(lastName) && isMultipleValues(firstName)) || isMultipleValues(nickName))
        return TMultipleValues;
    QString last = lastName;
    QString first = firstName;
    QString nick = nickName;
    if (config.RemplacerChampsVides) {
        const QString &blank = config.ChaineRemplacement;
        if (last == blank)
            last.clear();
        if (first == blank)
            first.clear();
        if (nick == blank)
            nick.clear();
    }
    // Names as typed are kept as they are, without a copy.
    auto cased = [](QString &text, int caseCode) {
        if (caseCode != CaseAsTyped)
            text = applyLetterCase(text, caseCode);
    };
    cased(first, config.CassePrenom);
    cased(last, config.CasseNom);
    cased(nick, config.CasseSurnom);

    QString name;
    if (config.NomPrenom)
        name = last.isEmpty() ? first : last + u' ' + first;
    else
        name = first.isEmpty() ? last : first + u' ' + last;
    // Trimmed here too, so that a missing first name leaves no blank before
    // the closing parenthesis of "nickname (name)".
    name = std::move(name).trimmed();

    if (nick.isEmpty())
        return name;
    if (nicknameWithName)
        return QString(nick + QStringLiteral(" (") + name + u')').trimmed();
    return nick.trimmed();
}

QString formatNameAndRole(const TConfiguration &config, const QString &lastName, const QString &firstName,
                          const QString &nickName, const QString &role, bool withRole, bool nicknameWithName)
{
    QString result = formatName(config, lastName, firstName, nickName, nicknameWithName);
    if (withRole && !role.isEmpty())
        result += QStringLiteral(" (") + applyLetterCase(role, config.CasseRole) + u')';
    return result;
}

QString replaceEmptyField(const TConfiguration &config, const QString &text)
{
    if (config.RemplacerChampsVides && text.isEmpty())
        return config.ChaineRemplacement;
    return text;
}
