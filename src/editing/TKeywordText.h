#pragma once

#include <QString>
#include <QStringList>

class TBookCollection;

// A book's keywords text: words separated by spaces.

// The words of a text, cut at spaces and trimmed, in order.
QStringList keywordWords(const QString &text);
// Words are the same in any letter case, as the chooser lists and ticks them.
// Adds a space and the word when the word is not already one of the text's
// words; then double spaces become single ones and the text is trimmed.
QString tickKeyword(const QString &text, const QString &word);
// Removes the word wherever it stands as a whole word ("art" leaves "cartes"
// alone); then double spaces become single ones and the text is trimmed.
QString untickKeyword(const QString &text, const QString &word);
// Every keyword used by the books, in one pass: each book's text cut at
// spaces, trimmed, sorted ignoring case, duplicates ignoring case dropped.
QStringList keywordsInUse(const TBookCollection &books);
// The sorted list with the words of the text added where missing (ignoring
// case), as the chooser shows it.
QStringList keywordChoices(const QStringList &inUse, const QString &text);
