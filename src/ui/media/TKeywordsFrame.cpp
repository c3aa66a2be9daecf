/*
 * Keyword field of a form: a label, a line edit of at most 100 characters and a "..." button that
 * opens the keyword chooser. Typing or a choice made in the chooser marks the text touched and
 * emits changed, while SetText loads a value and clears the mark.
 */
#include "TKeywordsFrame.h"

#include "TKeywordsForm.h"
#include "TMediaServices.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TKeywordsFrame::TKeywordsFrame(TMediaServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("TKeywordsFrame"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_label = new QLabel(tr("Mots clés"), this);
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("edtKeywords"));
    m_text->setMaxLength(100);
    m_text->setToolTip(tr("Liste des mots clés associés"));
    m_label->setBuddy(m_text);
    m_button = new QToolButton(this);
    m_button->setObjectName(QStringLiteral("btnKeywords"));
    m_button->setText(QStringLiteral("..."));
    m_button->setToolTip(tr("Edition des mots clés"));
    row->addWidget(m_label);
    row->addWidget(m_text, 1);
    row->addWidget(m_button);
    connect(m_button, &QToolButton::clicked, this, &TKeywordsFrame::editKeywords);
    // textEdited fires only for the user's typing, so SetText never counts as a change.
    connect(m_text, &QLineEdit::textEdited, this, [this] {
        m_touched = true;
        Q_EMIT changed();
    });
    SetEditMode(false);
}

void TKeywordsFrame::SetEditMode(bool edit)
{
    m_edit = edit;
    m_text->setReadOnly(!edit);
    m_button->setVisible(edit);
    QPalette palette = m_text->palette();
    // When read-only, the box takes the button colour so it looks unlike an editable one.
    palette.setColor(QPalette::Base, this->palette().color(edit ? QPalette::Base : QPalette::Button));
    m_text->setPalette(palette);
}

QString TKeywordsFrame::Text() const
{
    return m_text->text();
}

void TKeywordsFrame::SetText(const QString &text)
{
    m_text->setText(text);
    m_text->setCursorPosition(0);
    m_touched = false;
}

void TKeywordsFrame::setLabelVisible(bool visible)
{
    m_label->setVisible(visible);
}

TKeywordsForm &TKeywordsFrame::keywordsForm()
{
    // The chooser is made on first use and kept as a child of the frame for later edits.
    if (!m_form)
        m_form = new TKeywordsForm(m_services.configuration(), this);
    return *m_form;
}

void TKeywordsFrame::editKeywords()
{
    if (!m_edit)
        return;
    QString text = m_text->text();
    // keywordsInUse is optional; without it the chooser's list is empty.
    const QStringList inUse = m_services.keywordsInUse ? m_services.keywordsInUse() : QStringList();
    if (!keywordsForm().ChooseKeywords(text, inUse, m_services.viewCode))
        return;
    // The chosen text is cut to the box's 100 characters, and the cursor goes to its start so the
    // beginning shows.
    m_text->setText(text.left(100));
    m_text->setCursorPosition(0);
    m_touched = true;
    Q_EMIT changed();
}
