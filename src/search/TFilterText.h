#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>
#include <vector>

// The texts of the quick filter: folding, words, and the substring test.
//
// Folding turns the accented Latin letters À-Ý and à-ý into their plain
// letter (Æ, Ð, Ø, Þ, ß and their lower-case forms, and ÿ, stay as they are),
// then lower-cases A-Z only; every other character is kept. The folded texts
// are kept in UTF-8: a folded word occurs in a folded text exactly when its
// bytes occur in the text's bytes.
namespace TFilterText {

// The folded form of a text.
QString fold(QStringView text);
// The folded form of a text in UTF-8, appended to out.
void appendFolded(std::string &out, QStringView text);

// The words of a filter: maximal runs of letters, digits, apostrophes and
// hyphens, folded, in UTF-8, in the order typed (repeats kept).
std::vector<std::string> words(QStringView filter);

// Whether needle occurs in haystack (an empty needle always does). Compares
// sixteen positions at a time on the needle's first and last bytes.
bool contains(std::string_view haystack, std::string_view needle);

// The filter's words against one text, both folded: with AND (andOperator)
// every word must occur, with OR at least one; a filter without words
// matches with AND and not with OR.
bool matchWords(QStringView filter, QStringView text, bool andOperator);

} // namespace TFilterText
