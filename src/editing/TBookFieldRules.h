#pragma once

#include <QHash>
#include <QString>

class TBook;
class TBookCollection;
class TConfiguration;

// The rules of single fields of the book editor.
namespace TBookFieldRules {

// With CheckIsbnCode on, a code that is neither empty nor a valid ISBN nor a
// valid EAN: the field is coloured (nothing blocks OK).
bool codeLooksWrong(const TConfiguration &config, const QString &code);
// "Convertir en code EAN" is offered for a valid ISBN-10 (an EAN-13 is
// already in that form).
bool canConvertToEan(const QString &code);
// The EAN form of a valid ISBN-10, else the code unchanged.
QString toEan(const QString &code);

// The letter cases of the title's context menu.
enum class TitleCase { Sentence, Upper, Lower, Mixed };
QString applyTitleCase(const QString &text, TitleCase letterCase);

// Characters the book file (Windows-1252) cannot store: empty when the text
// fits, else a sentence naming them and what the text will read once saved.
QString storageNote(const QString &text);

} // namespace TBookFieldRules

// Finds a book that is probably the one being added again: the same code (an
// ISBN-10 and its ISBN-13 count as one; compared in EAN form) or the same
// title and first author (letter case and accents ignored). The index is
// made on the first look-up, in one pass over the books, or ahead of it in
// steps.
class TDuplicateFinder
{
public:
    TDuplicateFinder(const TBookCollection &books, const TConfiguration &config);

    // Builds the index a part at a time (the window stays responsive on a
    // large library): indexes up to `count` more books; true once complete.
    bool buildStep(int count) const;
    bool isBuilt() const { return m_built; }

    // Completes the index first when needed.
    const TBook *find(const QString &code, const QString &title, const QString &lastName,
                      const QString &firstName, const QString &nickName) const;
    // The quiet line naming that book; empty when there is none.
    QString warning(const QString &code, const QString &title, const QString &lastName, const QString &firstName,
                    const QString &nickName) const;

    // The comparison forms.
    static QString codeKey(const QString &code);
    static QString nameKey(const QString &title, const QString &lastName, const QString &firstName,
                           const QString &nickName);

private:
    void build() const;

    const TBookCollection &m_books;
    const TConfiguration &m_config;
    mutable bool m_built = false;
    mutable int m_indexed = 0; // books indexed so far
    mutable QHash<QString, const TBook *> m_byCode;
    mutable QHash<QString, const TBook *> m_byName;
};
