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
void setText(QWidget *field, const QString &text);
// Calls `edited` on every change of the field's text.
void onEdited(QWidget *field, QObject *context, std::function<void()> edited);
// An editable drop-down whose typed text is cut at `maxLength` and never added to its list.
void prepareDropDown(QComboBox *box, int maxLength);
// Replaces the list of a drop-down, keeping its text.
void setChoices(QComboBox *box, const QStringList &choices);
// A four-digit year field: masked while it shows a year; while it shows the
// several-values marker "..." (which no digit mask can hold) it takes that
// marker or up to four digits, typing over the marker replacing it.
void setYear(QLineEdit *field, const QString &text);

} // namespace TRecordFields
