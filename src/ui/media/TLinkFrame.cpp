/*
 * A row widget that shows one link of a list at a time in a read-only line edit. Its buttons open
 * the link and step back and forth, and in edit mode they also add and remove links. The list
 * lives in m_list: every action changes it and then calls refresh(), which rewrites the text and
 * enables each button from the list's state. Adding and changing go through one TLinkForm created
 * on first use, and each edit the user confirms emits changed(). A double click on the text
 * reaches modifyLink() through the event filter.
 */
#include "TLinkFrame.h"

#include "TLinkForm.h"
#include "TMediaServices.h"
#include "TMediaSupport.h"
#include "core/TConfiguration.h"
#include "core/TDesktopOpener.h"
#include "core/TUserInteraction.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TLinkFrame::TLinkFrame(TMediaServices &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("TLinkFrame"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    m_label = new QLabel(tr("Liens"), this);
    m_label->setObjectName(QStringLiteral("lblLink"));
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("edtLink"));
    m_text->setReadOnly(true);
    m_text->setToolTip(tr("Liens associés à ce livre (URL, fichier, dossier)"));
    // The filter catches double clicks on the read-only text to start editing.
    m_text->installEventFilter(this);
    m_label->setBuddy(m_text);
    m_add = TMediaSupport::makeButton(this, "btnAddLink", QStringLiteral("+"), tr("Ajouter un lien"));
    m_remove = TMediaSupport::makeButton(this, "btnDeleteLink", QString(QChar(0x2212)), tr("Supprimer le lien"));
    m_show = TMediaSupport::makeButton(this, "btnShowLink", QString(), tr("Affichage du lien"));
    m_previous = TMediaSupport::makeButton(this, "btnPreviousLink", QString(QChar(0x25C0)), tr("Voir le lien précédent"));
    m_next = TMediaSupport::makeButton(this, "btnNextLink", QString(QChar(0x25B6)), tr("Voir le lien suivant"));
    row->addWidget(m_label);
    row->addWidget(m_text, 1);
    for (QToolButton *b : {m_show, m_previous, m_next, m_add, m_remove})
        row->addWidget(b);
    connect(m_add, &QToolButton::clicked, this, &TLinkFrame::addLink);
    connect(m_remove, &QToolButton::clicked, this, &TLinkFrame::removeLink);
    connect(m_show, &QToolButton::clicked, this, &TLinkFrame::showLink);
    connect(m_previous, &QToolButton::clicked, this, &TLinkFrame::previousLink);
    connect(m_next, &QToolButton::clicked, this, &TLinkFrame::nextLink);
    // SetEditMode() also runs refresh(), so the buttons match the empty list before any fill().
    SetEditMode(false);
}

TLinkFrame::~TLinkFrame() = default;

TLinkForm &TLinkFrame::linkForm()
{
    // Created on first use with this frame as parent, so Qt deletes it with the frame and later
    // calls reuse the same dialog.
    if (!m_form)
        m_form = new TLinkForm(m_services.configuration(), m_services.interaction(), m_services.opener(), this);
    return *m_form;
}

void TLinkFrame::SetEditMode(bool edit)
{
    m_edit = edit;
    m_add->setVisible(edit);
    m_remove->setVisible(edit);
    QPalette palette = m_text->palette();
    // Read-only mode paints the text field with the button colour, and edit mode uses the normal
    // base colour.
    palette.setColor(QPalette::Base, this->palette().color(edit ? QPalette::Base : QPalette::Button));
    m_text->setPalette(palette);
    refresh();
}

void TLinkFrame::setLabelVisible(bool visible)
{
    m_label->setVisible(visible);
}

void TLinkFrame::fill(const QStringList &links)
{
    m_list.fill(links);
    refresh();
}

void TLinkFrame::clear()
{
    m_list.clear();
    refresh();
}

TLinkType TLinkFrame::LinkType() const
{
    // The kind is derived each time from the current link's text and the program folder, not
    // stored.
    return linkTypeOf(m_list.current(), m_services.configuration().programFolder());
}

void TLinkFrame::refresh()
{
    const bool current = !m_list.current().isEmpty();
    // In the several-values state the field shows "..." instead of a link. The cursor is moved to
    // the start so that a long link shows its beginning.
    m_text->setText(m_list.isMultiple() ? QStringLiteral("...") : m_list.current());
    m_text->setCursorPosition(0);
    m_add->setEnabled(m_edit);
    // Removing and opening need a current link, while adding needs only edit mode.
    m_remove->setEnabled(m_edit && current);
    m_show->setEnabled(current);
    m_show->setIcon(TMediaSupport::linkTypeIcon(LinkType()));
    m_previous->setEnabled(m_list.hasPrevious());
    m_next->setEnabled(m_list.hasNext());
}

void TLinkFrame::addLink()
{
    if (!m_edit)
        return;
    QString link;
    // A new link starts empty, with the web address kind selected.
    TLinkType type = TLinkType::ltURL;
    if (!linkForm().execute(tr("Ajout d'un lien"), link, type, m_services.viewCode))
        return;
    m_list.append(link);
    refresh();
    Q_EMIT changed();
}

void TLinkFrame::modifyLink()
{
    // There is nothing to modify with an empty list or outside edit mode. This also stops the
    // double-click path in read-only mode.
    if (!m_edit || m_list.count() == 0)
        return;
    QString link = m_list.current();
    TLinkType type = LinkType();
    if (!linkForm().execute(tr("Modification d'un lien"), link, type, m_services.viewCode))
        return;
    m_list.replaceCurrent(link);
    refresh();
    Q_EMIT changed();
}

void TLinkFrame::removeLink()
{
    const QString link = m_list.current();
    // Read before the checks so that the confirmation names the link about to be removed.
    if (!m_edit || link.isEmpty())
        return;
    if (!m_services.interaction().confirm(
            tr("Le lien '%1' va être supprimé. Voulez vous continuer ?").arg(link)))
        return;
    m_list.removeCurrent();
    refresh();
    Q_EMIT changed();
}

void TLinkFrame::showLink()
{
    const QString link = m_list.current().trimmed();
    if (link.isEmpty())
        return;
    openWithSystem(m_services.opener(), m_services.interaction(),
                   openableLink(link, m_services.configuration().programFolder()));
}

void TLinkFrame::previousLink()
{
    m_list.previous();
    refresh();
}

void TLinkFrame::nextLink()
{
    m_list.next();
    refresh();
}

bool TLinkFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_text && event->type() == QEvent::MouseButtonDblClick) {
        modifyLink();
        // The double click is consumed even when modifyLink() does nothing, so the line edit never
        // handles it itself.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
