#pragma once

#include <QObject>

class QComboBox;
class TCollections;

// The three borrower boxes of the loan editor and of the reservation
// chooser: their lists hold the names and codes in use, and a change typed
// or chosen in one box fills the others from the first borrower (then the
// first loan) that matches, ignoring case. The first name completes only
// while the last name is empty or "...".
class TBorrowerBoxes : public QObject
{
    Q_OBJECT
public:
    TBorrowerBoxes(TCollections &collections, QComboBox *lastName, QComboBox *firstName, QComboBox *code,
                   QObject *parent);

    // Refills the lists from the borrowers and the loans.
    void fillLists();
    // Sets the three texts without completing.
    void setTexts(const QString &lastName, const QString &firstName, const QString &code);

Q_SIGNALS:
    void changed();

private:
    void lastNameChanged(const QString &text);
    void firstNameChanged(const QString &text);
    void codeChanged(const QString &text);

    TCollections &m_c;
    QComboBox *m_lastName;
    QComboBox *m_firstName;
    QComboBox *m_code;
    bool m_filling = false;
};
