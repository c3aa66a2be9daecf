/*
 * Keeps three editable borrower combo boxes in step: each box's edit-text signal goes to a handler
 * that asks the borrower collection to complete the other two fields and writes them back.
 * m_filling, raised through scoped rollbacks while the code writes texts itself, stops those
 * writes from re-entering the handlers, so a typed change completes exactly once. The handlers and
 * setTexts emit changed after their writes; fillLists does not.
 */
#include "TBorrowerBoxes.h"

#include "core/TNames.h"
#include "data/TChoiceLists.h"
#include "data/TCollections.h"

#include <QComboBox>
#include <QScopedValueRollback>

TBorrowerBoxes::TBorrowerBoxes(TCollections &collections, QComboBox *lastName, QComboBox *firstName, QComboBox *code,
                               QObject *parent)
    : QObject(parent)
    , m_c(collections)
    , m_lastName(lastName)
    , m_firstName(firstName)
    , m_code(code)
{
    connect(m_lastName, &QComboBox::editTextChanged, this, &TBorrowerBoxes::lastNameChanged);
    connect(m_firstName, &QComboBox::editTextChanged, this, &TBorrowerBoxes::firstNameChanged);
    connect(m_code, &QComboBox::editTextChanged, this, &TBorrowerBoxes::codeChanged);
}

void TBorrowerBoxes::fillLists()
{
    // clear() and addItems can change the edit text, which would otherwise run the completion
    // handlers.
    const QScopedValueRollback filling(m_filling, true);
    const struct
    {
        QComboBox *box;
        BorrowerColumn column;
    } boxes[] = {{m_lastName, BorrowerColumn::LastName},
                 {m_firstName, BorrowerColumn::FirstName},
                 {m_code, BorrowerColumn::Code}};
    for (const auto &b : boxes) {
        const QString text = b.box->currentText();
        b.box->clear();
        b.box->addItems(borrowerChoices(m_c.loans(), m_c.borrowers(), b.column));
        // No list item stays selected and the typed text is put back, so a refill keeps what each
        // box showed.
        b.box->setCurrentIndex(-1);
        b.box->setEditText(text);
    }
}

void TBorrowerBoxes::setTexts(const QString &lastName, const QString &firstName, const QString &code)
{
    {
        const QScopedValueRollback filling(m_filling, true);
        m_lastName->setEditText(lastName);
        m_firstName->setEditText(firstName);
        m_code->setEditText(code);
    }
    // Outside the guard and after all three writes, so listeners see the new texts once.
    Q_EMIT changed();
}

void TBorrowerBoxes::lastNameChanged(const QString &text)
{
    if (m_filling)
        return;
    QString first, code;
    // Both boxes take what the lookup gives, starting from empty strings, so a last name that
    // matches nothing clears the first name and code.
    m_c.borrowers().CompleteFromLastName(text, first, code);
    {
        const QScopedValueRollback filling(m_filling, true);
        m_firstName->setEditText(first);
        m_code->setEditText(code);
    }
    Q_EMIT changed();
}

void TBorrowerBoxes::firstNameChanged(const QString &text)
{
    if (m_filling)
        return;
    const QString last = m_lastName->currentText();
    // Under a last name already typed, a first name completes nothing; changed is still emitted.
    if (last.isEmpty() || isMultipleValues(last)) {
        QString foundLast, code;
        m_c.borrowers().CompleteFromFirstName(text, foundLast, code);
        const QScopedValueRollback filling(m_filling, true);
        m_lastName->setEditText(foundLast);
        m_code->setEditText(code);
    }
    Q_EMIT changed();
}

void TBorrowerBoxes::codeChanged(const QString &text)
{
    if (m_filling)
        return;
    QString last, first;
    m_c.borrowers().CompleteFromCode(text, last, first);
    // Only a code that matched something overwrites the names, so an unknown code keeps names
    // already typed.
    if (!last.isEmpty() || !first.isEmpty()) {
        const QScopedValueRollback filling(m_filling, true);
        m_lastName->setEditText(last);
        m_firstName->setEditText(first);
    }
    Q_EMIT changed();
}
