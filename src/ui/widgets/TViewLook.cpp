/*
 * Makes a dialog's fields, picked by object-name prefix, read-only by giving their background the
 * button colour. It also fills line and text fields so that their start is seen and stored CR LF
 * line ends show as single breaks.
 */
#include "TViewLook.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {
bool isField(const QWidget *widget)
{
    const QString name = widget->objectName();
    return name.startsWith(QLatin1String("edt")) || name.startsWith(QLatin1String("mem")) ||
           name.startsWith(QLatin1String("zds"));
}

template <typename Field>
void readOnly(Field *field)
{
    field->setReadOnly(true);
    QPalette palette = field->palette();
    // Only the Base role, the field's background, changes; the text and frame colours stay.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    field->setPalette(palette);
}
} // namespace

void TViewLook::makeReadOnly(QWidget *dialog)
{
    for (QLineEdit *line : dialog->findChildren<QLineEdit *>()) {
        if (isField(line))
            readOnly(line);
    }
    for (QPlainTextEdit *text : dialog->findChildren<QPlainTextEdit *>()) {
        if (isField(text))
            readOnly(text);
    }
}

void TViewLook::setText(QLineEdit *field, const QString &text)
{
    field->setText(text);
    // setText leaves the cursor at the end, so a text longer than the field would otherwise show
    // only its tail.
    field->setCursorPosition(0);
}

void TViewLook::setMemo(QPlainTextEdit *field, const QString &text)
{
    field->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}
