#pragma once

#include <QString>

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
// The code without its hyphens and spaces.
QString withoutSeparators(const QString &code);

// The letter cases of the title's context menu.
enum class TitleCase { Sentence, Upper, Lower, Mixed };
QString applyTitleCase(const QString &text, TitleCase letterCase);

// Characters the book file (Windows-1252) cannot store: empty when the text
// fits, else a sentence naming them and what the text will read once saved.
QString storageNote(const QString &text);

} // namespace TBookFieldRules
