/*
 * Edits the space-separated keyword text of a book and builds the word lists of the keyword
 * chooser. Words are compared ignoring letter case throughout. Ticking and unticking return the
 * text tidied (single spaces, trimmed). keywordsInUse() and keywordChoices() both end with the
 * same case-insensitive sort, which drops duplicates.
 */
#include "TKeywordText.h"

#include "core/TNames.h"
#include "data/TBook.h"
#include "data/TBookCollection.h"

#include <QSet>

#include <algorithm>

namespace {

QString tidy(QString text)
{
    // One replace pass turns three spaces into two, because the pairs it replaces do not overlap;
    // hence the loop until none are left.
    while (text.contains(QLatin1String("  ")))
        text.replace(QLatin1String("  "), QLatin1String(" "));
    return text.trimmed();
}

void sortAndDropDuplicates(QStringList &words)
{
    // Ties in letter case are broken by the plain comparison, so for ["art", "Art", "bd"] "Art"
    // sorts first in its run and is the one kept, leaving ["Art", "bd"].
    std::stable_sort(words.begin(), words.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    QStringList kept;
    kept.reserve(words.size());
    for (const QString &word : std::as_const(words))
        if (kept.isEmpty() || kept.last().compare(word, Qt::CaseInsensitive) != 0)
            kept << word;
    words = kept;
}

} // namespace

QStringList keywordWords(const QString &text)
{
    QStringList words;
    for (const QString &part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString word = part.trimmed();
        if (!word.isEmpty())
            words << word;
    }
    return words;
}

QString tickKeyword(const QString &text, const QString &word)
{
    const QString w = word.trimmed();
    if (w.isEmpty() || keywordWords(text).contains(w, Qt::CaseInsensitive))
        return tidy(text);
    return tidy(text + QLatin1Char(' ') + w);
}

QString untickKeyword(const QString &text, const QString &word)
{
    const QString w = word.trimmed();
    if (w.isEmpty())
        return tidy(text);
    // Whole words only, in any letter case (the chooser ticks them so): the
    // text is cut at spaces and the word's own occurrences left out.
    QStringList kept;
    // Splitting without skipping empty parts keeps the text's own spacing. The gaps left by a
    // removed word become extra spaces when joined, and tidy() folds them.
    for (const QString &part : text.split(QLatin1Char(' ')))
        if (part.trimmed().compare(w, Qt::CaseInsensitive) != 0)
            kept << part;
    return tidy(kept.join(QLatin1Char(' ')));
}

QStringList keywordsInUse(const TBookCollection &books)
{
    QStringList words;
    QSet<QString> seen;
    for (int i = 0; i < books.count(); ++i) {
        const QString text = books.at(i)->Keywords();
        if (text.isEmpty() || isMultipleValues(text))
            continue;
        for (const QString &word : keywordWords(text)) {
            // The first spelling met is the one listed; the sort below drops any case variants
            // that lower-casing did not merge.
            const QString key = word.toLower();
            if (!seen.contains(key)) {
                seen.insert(key);
                words << word;
            }
        }
    }
    sortAndDropDuplicates(words);
    return words;
}

QStringList keywordChoices(const QStringList &inUse, const QString &text)
{
    QStringList words = inUse;
    for (const QString &word : keywordWords(text)) {
        const bool missing = std::none_of(words.cbegin(), words.cend(), [&](const QString &known) {
            return known.compare(word, Qt::CaseInsensitive) == 0;
        });
        if (missing)
            words << word;
    }
    sortAndDropDuplicates(words);
    return words;
}
