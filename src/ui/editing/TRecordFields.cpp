#include "TRecordFields.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

#include <algorithm>

namespace {

// Up to four digits, or the text the field was given when that is something
// else (the several-values marker "...", or a year stored otherwise, such as
// "XIXe"), kept as long as it is not touched: anything typed or erased in
// it leaves only its digits.
class YearOrKept : public QValidator
{
public:
    YearOrKept(const QString &kept, QObject *parent)
        : QValidator(parent)
        , m_kept(kept)
    {
    }
    State validate(QString &input, int &pos) const override
    {
        if (input == m_kept)
            return Acceptable;
        QString digits;
        int newPos = 0;
        for (int i = 0; i < input.size(); ++i) {
            if (input.at(i).isDigit()) {
                digits += input.at(i);
                if (i < pos)
                    ++newPos;
            }
        }
        if (digits.size() > 4)
            return Invalid;
        input = digits;
        pos = newPos;
        return Acceptable;
    }

private:
    QString m_kept;
};

// A click in a masked year field lands the cursor at the start of what is
// still empty: the mask's blanks take no typing, and a click after them (the
// whole of an empty field) would otherwise leave the cursor where nothing can
// be typed.
class YearClick : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonRelease)
            placeCursor(static_cast<QLineEdit *>(watched));
        return false;
    }
    static void placeCursor(QLineEdit *line)
    {
        if (line->inputMask().isEmpty() || line->hasSelectedText())
            return;
        const int empty = firstBlank(line);
        if (line->cursorPosition() > empty)
            line->setCursorPosition(empty);
    }

private:
    // Where the typed digits end: the first of the mask's blanks.
    static int firstBlank(const QLineEdit *line)
    {
        const QString shown = line->displayText();
        for (int i = 0; i < shown.size(); ++i) {
            if (!shown.at(i).isDigit())
                return i;
        }
        return int(shown.size());
    }
};

// Raises the field's limit to the text's length when the text is longer than
// what may be typed (the typed limit comes back for a shorter text).
void fitLength(QLineEdit *line, const QString &text)
{
    static const char *const typed = "typedMaxLength";
    if (!line->property(typed).isValid())
        line->setProperty(typed, line->maxLength());
    line->setMaxLength(std::max(line->property(typed).toInt(), int(text.size())));
}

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
        fitLength(line, text);
        line->setText(text);
        line->setCursorPosition(0);
    } else if (auto *box = qobject_cast<QComboBox *>(field)) {
        if (box->lineEdit())
            fitLength(box->lineEdit(), text);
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
    if (const QValidator *validator = field->validator()) {
        field->setValidator(nullptr);
        delete validator;
    }
    const bool year = text.size() <= 4 && std::all_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    if (year) {
        field->setInputMask(QStringLiteral("9999"));
    } else {
        field->setInputMask(QString());
        field->setValidator(new YearOrKept(text, field));
    }
    field->setText(text);
    static const char *const clickPlaced = "yearClickPlaced";
    if (!field->property(clickPlaced).toBool()) {
        field->setProperty(clickPlaced, true);
        field->installEventFilter(new YearClick(field));
    }
}

} // namespace TRecordFields
