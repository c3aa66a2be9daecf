/*
 * Connects the toolbar's quick-filter widgets to one TQuickFilter state and to the configuration's
 * AND/OR setting. Each change to that state (box text, the three-state flag boxes, the operator
 * pop-up, the two loan buttons) updates the filter and emits filterRequested; only the loan
 * buttons set loansOnly. The bar also watches focus on the box to show or hide an italic
 * placeholder. The window reports the result through showOutcome, which tints the box from the
 * palette saved at construction.
 */
#include "TQuickFilterBar.h"

#include "core/TConfiguration.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

TQuickFilterBar::TQuickFilterBar(const Controls &controls, TConfiguration &config, QObject *parent)
    : QObject(parent)
    , m_controls(controls)
    , m_config(config)
    , m_filter(config)
{
    QLineEdit *box = m_controls.box;
    box->setEnabled(true);
    box->setToolTip(tr("Filtrage rapide de la base affichée"));
    // Saved before any tint is applied, so showOutcome can always rebuild the light-red palette
    // from this palette and return to it.
    m_normalPalette = box->palette();
    box->installEventFilter(this);
    // The placeholder shows only when the box is both unfocused and empty.
    showPlaceholder(!box->hasFocus() && box->text().isEmpty());
    connect(box, &QLineEdit::textChanged, this, &TQuickFilterBar::textChanged);

    // The AND/OR pop-up of the box.
    m_popup = new QMenu(box);
    m_popup->setObjectName(QStringLiteral("mnpFilter"));
    // A QActionGroup is exclusive by default, so only one of ET and OU can be checked at a time.
    auto *group = new QActionGroup(m_popup);
    m_and = m_popup->addAction(tr("ET logique"));
    m_or = m_popup->addAction(tr("OU logique"));
    for (QAction *a : {m_and, m_or}) {
        a->setCheckable(true);
        group->addAction(a);
    }
    connect(m_and, &QAction::triggered, this, [this] { setOperator(true); });
    connect(m_or, &QAction::triggered, this, [this] { setOperator(false); });
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this, [this](const QPoint &position) {
        // The checks are reloaded from the configuration each time the menu opens, so the menu
        // shows the stored operator rather than its last state.
        m_and->setChecked(m_config.FilterLogicalOperator);
        m_or->setChecked(!m_config.FilterLogicalOperator);
        m_popup->popup(m_controls.box->mapToGlobal(position));
    });

    QToolButton *clear = m_controls.clear;
    clear->setToolTip(tr("Efface la zone de filtrage rapide"));
    clear->setEnabled(false);
    connect(clear, &QToolButton::clicked, this, [this] {
        // Clearing fires textChanged with an empty string, which empties the filter text and asks
        // for a new filter pass.
        m_controls.box->clear();
        if (m_controls.focusAfterClear)
            m_controls.focusAfterClear->setFocus();
        // This runs after the focus has moved, so the placeholder returns only if the box really
        // lost focus.
        showPlaceholder(!m_controls.box->hasFocus());
    });

    for (int i = 0; i < 4; ++i) {
        QCheckBox *flag = m_controls.flags[i];
        flag->setTristate(true);
        // The partly checked state maps to TFlagFilter::Ignored in flagClicked, so every flag
        // starts as not filtered on.
        flag->setCheckState(Qt::PartiallyChecked);
        connect(flag, &QCheckBox::clicked, this, [this, i] { flagClicked(i); });
    }
    applyFlagLabels();

    m_controls.oldLoans->setToolTip(tr("Masque/affiche les prêts déjà rendus"));
    m_controls.currentLoans->setToolTip(tr("Masque/affiche les prêts en cours qui ne sont pas hors délai"));
    for (QToolButton *button : {m_controls.oldLoans, m_controls.currentLoans}) {
        button->setEnabled(true);
        button->setCheckable(true);
        button->setChecked(false);
        // Either button reads both states, so the filter always matches the two buttons whichever
        // one toggled.
        connect(button, &QToolButton::toggled, this, [this] {
            m_filter.ShowReturnedLoans = m_controls.oldLoans->isChecked();
            m_filter.HideCurrentLoans = m_controls.currentLoans->isChecked();
            Q_EMIT filterRequested(true);
        });
    }
}

void TQuickFilterBar::applyFlagLabels()
{
    const TDatabaseOptions &options = m_config.Database;
    for (int i = 0; i < 4; ++i) {
        QCheckBox *flag = m_controls.flags[i];
        const QString label = options.FlagLabels[i];
        // A flag box with no label is disabled and gets an empty tooltip; its current check state
        // is left as it is.
        flag->setEnabled(!label.isEmpty());
        flag->setToolTip(label);
    }
}

bool TQuickFilterBar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_controls.box) {
        // Entering the box takes the placeholder away; leaving it empty
        // puts it back. Neither is a change of the filter.
        if (event->type() == QEvent::FocusIn)
            showPlaceholder(false);
        else if (event->type() == QEvent::FocusOut)
            showPlaceholder(m_controls.box->text().isEmpty());
    }
    // Events are never consumed here; the box still handles its own focus events.
    return QObject::eventFilter(watched, event);
}

void TQuickFilterBar::showPlaceholder(bool shown)
{
    QLineEdit *box = m_controls.box;
    box->setPlaceholderText(shown ? placeholderText() : QString());
    QFont font = box->font();
    // The font is only set again when the italic style really changes, which avoids a needless
    // font update on each focus event.
    if (font.italic() != shown) {
        font.setItalic(shown);
        box->setFont(font);
    }
}

void TQuickFilterBar::textChanged(const QString &text)
{
    m_controls.clear->setEnabled(!text.isEmpty());
    // Text can arrive while the box has no focus, for example when set by code, so the placeholder
    // is hidden here as well as on FocusIn.
    if (!text.isEmpty())
        showPlaceholder(false);
    // Setting the same text again does not start another filter pass.
    if (m_filter.Text == text)
        return;
    m_filter.Text = text;
    Q_EMIT filterRequested(false);
}

void TQuickFilterBar::flagClicked(int index)
{
    const Qt::CheckState state = m_controls.flags[index]->checkState();
    // Checked gives Set, Unchecked gives Clear, and the partial state gives Ignored.
    m_filter.Flags[size_t(index)] = state == Qt::Checked     ? TFlagFilter::Set
                                    : state == Qt::Unchecked ? TFlagFilter::Clear
                                                             : TFlagFilter::Ignored;
    Q_EMIT filterRequested(false);
}

void TQuickFilterBar::setOperator(bool andOperator)
{
    // Choosing the operator that is already active changes nothing and emits nothing.
    if (m_config.FilterLogicalOperator == andOperator)
        return;
    m_config.FilterLogicalOperator = andOperator;
    Q_EMIT filterRequested(false);
}

void TQuickFilterBar::showOutcome(bool nothingLeft)
{
    // m_red caches the shown state, so repeated reports of the same outcome leave the palette
    // alone.
    if (m_red == nothingLeft)
        return;
    m_red = nothingLeft;
    QPalette palette = m_normalPalette;
    if (nothingLeft)
        palette.setColor(QPalette::Base, QColor(0xFF, 0x80, 0x80)); // 0x8080FF in the settings' BGR order
    m_controls.box->setPalette(palette);
}
