#include "TRecordFields.h"

#include "core/TNames.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

namespace {

// "..." or up to four digits. The dots go as soon as anything is typed or
// erased in them: a digit typed after "..." leaves that digit, a dot erased
// leaves the field empty.
class YearOrMarker : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        if (isMultipleValues(input))
            return Acceptable;
        if (input.contains(QLatin1Char('.'))) {
            const int before = int(input.left(pos).count(QLatin1Char('.')));
            input.remove(QLatin1Char('.'));
            pos -= before;
        }
        if (input.size() > 4)
            return Invalid;
        for (QChar c : input) {
            if (!c.isDigit())
                return Invalid;
        }
        return Acceptable;
    }
};

} // namespace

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

void setYear(QLineEdit *field, const QString &text)
{
    if (isMultipleValues(text)) {
        field->setInputMask(QString());
        if (!field->validator())
            field->setValidator(new YearOrMarker(field));
    } else {
        if (const QValidator *validator = field->validator()) {
            field->setValidator(nullptr);
            delete validator;
        }
        field->setInputMask(QStringLiteral("9999"));
    }
    field->setText(text);
}

} // namespace TRecordFields
