#include "TRecordFields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace TRecordFields {

QString text(const QWidget *field)
{
    if (auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    if (auto *box = qobject_cast<const QComboBox *>(field))
        return box->currentText();
    if (auto *memo = qobject_cast<const QPlainTextEdit *>(field))
        return memo->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return {};
}

void setText(QWidget *field, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(field)) {
        line->setText(text);
        line->setCursorPosition(0);
    } else if (auto *box = qobject_cast<QComboBox *>(field)) {
        box->setEditText(text);
        if (box->lineEdit())
            box->lineEdit()->setCursorPosition(0);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(field)) {
        memo->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
}

void onEdited(QWidget *field, QObject *context, std::function<void()> edited)
{
    if (auto *line = qobject_cast<QLineEdit *>(field))
        QObject::connect(line, &QLineEdit::textChanged, context, [edited] { edited(); });
    else if (auto *box = qobject_cast<QComboBox *>(field))
        QObject::connect(box, &QComboBox::editTextChanged, context, [edited] { edited(); });
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(field))
        QObject::connect(memo, &QPlainTextEdit::textChanged, context, [edited] { edited(); });
}

void prepareDropDown(QComboBox *box, int maxLength)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->lineEdit()->setMaxLength(maxLength);
}

void setChoices(QComboBox *box, const QStringList &choices)
{
    const QString kept = box->currentText();
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(choices);
    box->setEditText(kept);
}

} // namespace TRecordFields
