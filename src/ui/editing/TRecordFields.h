#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QLineEdit;
class QObject;
class QWidget;

// The fields of the record editors (books, authors, borrowers): line edits, editable
// drop-downs and memos, read and written as the records' texts (a memo's
// lines joined with CR LF).
namespace TRecordFields {

QString text(const QWidget *field);
// Shows a text whole: a field's limit is on what is typed, and a stored text
// that is longer (a title read from a file or found online) would be cut by
// the next OK.
void setText(QWidget *field, const QString &text);
// Calls `edited` on every change of the field's text.
void onEdited(QWidget *field, QObject *context, std::function<void()> edited);
// An editable drop-down whose typed text is cut at `maxLength` and never added to its list.
void prepareDropDown(QComboBox *box, int maxLength);
// Replaces the list of a drop-down, keeping its text.
void setChoices(QComboBox *box, const QStringList &choices);
// A four-digit year field: masked while it shows a year of up to four
// digits. Any other text (the several-values marker "...", a year stored
// otherwise such as "XIXe"), which no digit mask can hold, is shown and kept
// as it is until it is touched; typing or erasing in it leaves its digits.
void setYear(QLineEdit *field, const QString &text);

} // namespace TRecordFields
