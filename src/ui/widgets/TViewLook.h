#pragma once

class QLineEdit;
class QPlainTextEdit;
class QString;
class QWidget;

// What the read-only record views share: their text fields read-only, on the
// button-face colour, each showing its text from the start.
namespace TViewLook {

// Makes every line and text field of the dialog named "edt…", "mem…" or
// "zds…" read-only on the button-face colour (the frames keep their own).
void makeReadOnly(QWidget *dialog);
// Shows the text from its first character.
void setText(QLineEdit *field, const QString &text);
// Shows a stored text (CR LF line ends) in a text field.
void setMemo(QPlainTextEdit *field, const QString &text);

} // namespace TViewLook
