#pragma once

// The plain floor of the quick filter, shared by the benchmarks: the searched
// fields of every book (authors, title, original title, comments, summary,
// keywords) folded once here with the filter's rule written out (the accented
// letters of Latin-1 to their plain letter, A-Z lowered, UTF-8), then a loop
// that tries the words field by field with std::string_view::find. Nothing of
// the program's own filter is used.

#include "data/TBook.h"

#include <QList>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace BenchFilterFloor {

inline std::string plainFold(const QString &text)
{
    static const char16_t from[] = u"ÀÁÂÃÄÅàáâãäåÇçÈÉÊËèéêëÌÍÎÏìíîïÑñÒÓÔÕÖòóôõöÙÚÛÜùúûüÝý";
    static const char16_t to[] = u"aaaaaaaaaaaacceeeeeeeeiiiiiiiinnoooooooooouuuuuuuuyy";
    QString folded = text;
    for (QChar &c : folded) {
        if (c >= u'A' && c <= u'Z') {
            c = QChar(c.unicode() + 32);
        } else if (c.unicode() >= 0xC0 && c.unicode() <= 0xFF) {
            for (size_t i = 0; from[i]; ++i) {
                if (from[i] == c.unicode()) {
                    c = QChar(to[i]);
                    break;
                }
            }
        }
    }
    return folded.toStdString();
}

struct Texts
{
    template <typename Rows>
    explicit Texts(const Rows &books)
    {
        const BookColumn searched[] = {BookColumn::AuthorsText, BookColumn::Title,   BookColumn::OriginalTitle,
                                       BookColumn::Comments,    BookColumn::Summary, BookColumn::Keywords};
        for (const auto *row : books) {
            const auto *book = static_cast<const TBook *>(row);
            std::vector<std::string> fields;
            for (BookColumn column : searched) {
                fields.push_back(plainFold(book->Text(column)));
                bytes += qsizetype(fields.back().size());
            }
            plain.push_back(std::move(fields));
        }
        visible.resize(plain.size());
    }

    // Every book, field by field, each word with find; the books shown.
    int search(const std::vector<std::string> &words, bool andOperator)
    {
        int shown = 0;
        for (size_t b = 0; b < plain.size(); ++b) {
            bool pass = false;
            for (const std::string &field : plain[b]) {
                const std::string_view text(field);
                bool match = andOperator;
                for (const std::string &word : words) {
                    const bool found = text.find(word) != std::string_view::npos;
                    if (found != andOperator) {
                        match = found;
                        break;
                    }
                }
                if (match) {
                    pass = true;
                    break;
                }
            }
            visible[b] = pass;
            shown += pass;
        }
        return shown;
    }

    std::vector<std::vector<std::string>> plain;
    std::vector<char> visible;
    qsizetype bytes = 0; // of the folded fields
};

} // namespace BenchFilterFloor
