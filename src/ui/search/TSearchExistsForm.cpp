/*
 * Provides the "Attention" dialog shown before a search when results already exist. It offers
 * three radio buttons whose order matches the Choice values 0 to 2, so a Choice indexes m_options
 * directly. ask resets the choice to NewSearch, runs the dialog modally through TModalRunner and
 * reports the checked button only when the user confirms.
 */
#include "TSearchExistsForm.h"

#include "ui/widgets/TModalRunner.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

TSearchExistsForm::TSearchExistsForm(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(u"TSearchExistsForm"_s);
    setWindowTitle(u"Attention"_s);
    setMinimumWidth(360);
    auto *layout = new QVBoxLayout(this);
    auto *text = new QLabel(QCoreApplication::translate("TSearchExistsForm", "Il existe déjà une sélection de livre provenant d'une précédente recherche."), this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto *group = new QGroupBox(QCoreApplication::translate("TSearchExistsForm", "Opération à réaliser"), this);
    auto *groupLayout = new QVBoxLayout(group);
    const QString captions[3] = {QCoreApplication::translate("TSearchExistsForm", "Effectuer une nouvelle recherche"), QCoreApplication::translate("TSearchExistsForm", "Compléter la sélection actuelle"),
                                 QCoreApplication::translate("TSearchExistsForm", "Affiner la sélection actuelle")};
    // Object names follow the Choice order: rbNewSearch is 0, rbComplete is 1 and rbRefine is 2.
    const char *names[3] = {"rbNewSearch", "rbComplete", "rbRefine"};
    for (int i = 0; i < 3; ++i) {
        // Buttons sharing one parent group box are auto-exclusive, so checking one unchecks the
        // others.
        m_options[i] = new QRadioButton(captions[i], group);
        m_options[i]->setObjectName(QString::fromLatin1(names[i]));
        groupLayout->addWidget(m_options[i]);
    }
    layout->addWidget(group);
    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(u"OK"_s, QDialogButtonBox::AcceptRole);
    ok->setObjectName(u"btnOk"_s);
    ok->setDefault(true);
    buttons->addButton(QCoreApplication::translate("TSearchExistsForm", "Annuler"), QDialogButtonBox::RejectRole)->setObjectName(u"btnCancel"_s);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Starts on NewSearch, so choice() has a checked button from the start.
    setChoice(NewSearch);
}

TSearchExistsForm::Choice TSearchExistsForm::choice() const
{
    // The first checked button gives the answer; if none is checked, NewSearch is returned.
    for (int i = 0; i < 3; ++i) {
        if (m_options[i]->isChecked())
            return Choice(i);
    }
    return NewSearch;
}

void TSearchExistsForm::setChoice(Choice choice)
{
    m_options[choice]->setChecked(true);
}

bool TSearchExistsForm::ask(Choice &choice)
{
    // Each call starts again from NewSearch, so the previous answer is not kept.
    setChoice(NewSearch);
    if (TModalRunner::exec(*this) != QDialog::Accepted)
        return false;
    // The out parameter is written only on OK; on Cancel the caller's value stays as it was.
    choice = this->choice();
    return true;
}
