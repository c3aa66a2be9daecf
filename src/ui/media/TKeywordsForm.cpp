/*
 * Keyword chooser dialog that keeps a line of text and a check list of keywords in step.
 * ChooseKeywords fills the list from the keywords in use, ticking those already in the text, then
 * runs modally. Ticking a box rewrites the text, and typing re-ticks the boxes, with m_syncing
 * stopping each update from feeding back into the other. An event filter on the list's viewport
 * lays the list out again in three columns on every resize, and setUnfolded switches between a
 * fixed short height and a taller resizable one.
 */
#include "TKeywordsForm.h"

#include "TMediaSupport.h"
#include "core/TConfiguration.h"
#include "core/TNames.h"
#include "editing/TKeywordText.h"
#include "ui/widgets/TModalRunner.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QStyle>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int foldedHeight = 151;
constexpr int unfoldedHeight = 275;
} // namespace

TKeywordsForm::TKeywordsForm(const TConfiguration &config, QWidget *parent)
    : QDialog(parent)
    , m_config(config)
{
    setObjectName(QStringLiteral("TKeywordsForm"));
    setWindowTitle(tr("Sélection des mots clés"));
    auto *layout = new QVBoxLayout(this);
    auto *row = new QHBoxLayout;
    m_text = new QLineEdit(this);
    m_text->setObjectName(QStringLiteral("edtKeywords"));
    m_text->setToolTip(tr("Liste des mots clés séparés par un espace"));
    m_unfold = new QToolButton(this);
    m_unfold->setObjectName(QStringLiteral("btnDeploy"));
    m_unfold->setToolTip(tr("Afficher toute la liste des mots clés"));
    row->addWidget(m_text, 1);
    row->addWidget(m_unfold);
    layout->addLayout(row);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("lstKeywords"));
    m_list->setFlow(QListView::LeftToRight);
    m_list->setWrapping(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(m_list, 1);
    // Resize events of the viewport reach eventFilter, which keeps the three columns.
    m_list->viewport()->installEventFilter(this);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annuler"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &TKeywordsForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TKeywordsForm::reject);
    connect(m_list, &QListWidget::itemChanged, this, &TKeywordsForm::itemChanged);
    connect(m_text, &QLineEdit::textEdited, this, &TKeywordsForm::textEdited);
    connect(m_unfold, &QToolButton::clicked, this, [this] { setUnfolded(!m_unfolded); });
    resize(420, foldedHeight);
    setUnfolded(false);
}

QString TKeywordsForm::text() const
{
    return m_text->text();
}

void TKeywordsForm::setUnfolded(bool unfolded)
{
    m_unfolded = unfolded;
    m_unfold->setArrowType(unfolded ? Qt::UpArrow : Qt::DownArrow);
    // Unfolded, the height may grow from 275 with a size grip; folded, equal minimum and maximum
    // of 151 fix it.
    if (unfolded) {
        setMinimumHeight(unfoldedHeight);
        setMaximumHeight(QWIDGETSIZE_MAX);
        resize(width(), unfoldedHeight);
        setSizeGripEnabled(true);
    } else {
        setSizeGripEnabled(false);
        setMinimumHeight(foldedHeight);
        setMaximumHeight(foldedHeight);
        resize(width(), foldedHeight);
    }
}

bool TKeywordsForm::ChooseKeywords(QString &text, const QStringList &inUse, int viewCode)
{
    TMediaSupport::setGradientBackground(this, TMediaSupport::viewColours(m_config, viewCode), m_config.AfficherDegrade);
    // A multiple-values text starts the dialog empty instead of being read as keywords.
    const QString start = isMultipleValues(text.trimmed()) ? QString() : text;
    const QStringList words = keywordWords(start);
    // Setting check states while filling would otherwise fire itemChanged and rewrite the text box
    // by box.
    m_syncing = true;
    m_list->clear();
    for (const QString &word : keywordChoices(inUse, start)) {
        auto *item = new QListWidgetItem(word, m_list);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        // A keyword is ticked when any word of the text matches it whatever the case: "Roman" in
        // the text ticks "roman".
        const bool ticked = std::any_of(words.cbegin(), words.cend(), [&](const QString &w) {
            return w.compare(word, Qt::CaseInsensitive) == 0;
        });
        item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    }
    m_text->setText(start);
    m_syncing = false;
    // The fold state comes from DeployKeywords on every run, not from how the dialog was last
    // left.
    setUnfolded(m_config.DeployKeywords);
    layoutColumns();
    m_text->setFocus();
    // The caller's text changes only on OK; on cancel it stays as it was.
    if (TModalRunner::exec(*this) != QDialog::Accepted)
        return false;
    text = m_text->text();
    return true;
}

void TKeywordsForm::setTicked(const QString &word, bool ticked)
{
    // Only an exact, case-sensitive match is ticked, and only the first; an unknown word does
    // nothing. The state change goes through itemChanged, so the text follows as after a click.
    const auto found = m_list->findItems(word, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (!found.isEmpty())
        found.first()->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void TKeywordsForm::itemChanged(QListWidgetItem *item)
{
    // Skips check changes the dialog makes itself while filling or following the typed text.
    if (m_syncing)
        return;
    const QString word = item->text();
    m_text->setText(item->checkState() == Qt::Checked ? tickKeyword(m_text->text(), word)
                                                      : untickKeyword(m_text->text(), word));
}

void TKeywordsForm::textEdited()
{
    // The boxes follow the words typed.
    const QStringList words = keywordWords(m_text->text());
    m_syncing = true;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem *item = m_list->item(i);
        // Typed words with no box stay in the text; only the boxes change here.
        item->setCheckState(words.contains(item->text(), Qt::CaseInsensitive) ? Qt::Checked : Qt::Unchecked);
    }
    m_syncing = false;
}

void TKeywordsForm::layoutColumns()
{
    // The view keeps room for a vertical scroll bar when it wraps.
    const int width = m_list->viewport()->width() - m_list->style()->pixelMetric(QStyle::PM_ScrollBarExtent) - 4;
    const int height = m_list->fontMetrics().height() + 6;
    const QSize cell(qMax(40, width / 3), height);
    m_list->setGridSize(cell);
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setSizeHint(cell - QSize(4, 2));
    m_list->doItemsLayout();
}

bool TKeywordsForm::eventFilter(QObject *watched, QEvent *event)
{
    // Three columns whatever the width.
    if (watched == m_list->viewport() && event->type() == QEvent::Resize)
        layoutColumns();
    return QDialog::eventFilter(watched, event);
}
