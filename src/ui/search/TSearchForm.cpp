/*
 * Builds the advanced search dialog from the search-field table: each field gets a row on its page
 * with a tick box plus either a check box, or a label, an operator box and a value widget. Editing
 * or clicking a value ticks its row, except while m_filling is set during filling by code. Group
 * sub-rows are enabled from their head's state through updateGroups. Reset, setChoices and
 * setCriteria load the widgets, and criteria() reads them back into a TSearchCriteria. The same
 * criteria can be stored, loaded and deleted by name in an optional TSavedSearches.
 */
#include "TSearchForm.h"

#include "TComboCol.h"
#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TUserInteraction.h"
#include "search/TSavedSearches.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/widgets/TRatingBox.h"
#include "ui/media/TKeywordsForm.h"
#include "ui_TSearchForm.h"

#include <QCoreApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QShowEvent>
#include <QToolButton>
#include <QWidgetAction>

using namespace Qt::StringLiterals;

namespace {

using F = TSearchField;

QString tickHint()
{
    return QCoreApplication::translate("TSearchForm", "Cliquez ici pour que la condition ci-contre soit testée lors de la recherche");
}

// The field's key becomes part of the object names, for example "chk" plus the key for its tick
// box.
QString key(F field)
{
    return QString::fromLatin1(searchFieldInfo(field).key);
}

// Fields whose scheme is isCustom get a check box row with no operator box.
bool hasOperator(F field)
{
    return searchFieldInfo(field).scheme != TItemsScheme::isCustom;
}

bool isDate(F field)
{
    return searchFieldInfo(field).kind == TSearchKind::Date;
}

} // namespace

TSearchForm::TSearchForm(const TConfiguration &config, TUserInteraction &interaction, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TSearchForm>())
    , m_config(config)
    , m_interaction(interaction)
{
    ui->setupUi(this);
    buildRows();
    connect(ui->btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(ui->btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btnSavedLoad, &QPushButton::clicked, this, &TSearchForm::loadSaved);
    connect(ui->btnSavedSave, &QPushButton::clicked, this, &TSearchForm::saveCurrent);
    connect(ui->btnSavedDelete, &QPushButton::clicked, this, &TSearchForm::deleteSaved);
    connect(ui->cbxSaved, &QComboBox::activated, this, &TSearchForm::loadSaved);
    setSavedSearches(nullptr);
    Reset();
}

TSearchForm::~TSearchForm() = default;

QGridLayout *TSearchForm::layoutOf(TSearchPage page) const
{
    switch (page) {
    case TSearchPage::General1: return ui->layGeneral1;
    case TSearchPage::General2: return ui->layGeneral2;
    case TSearchPage::Details: return ui->layDetails;
    case TSearchPage::Reservation: return ui->layReservation;
    case TSearchPage::Author: return ui->layAuthor;
    case TSearchPage::Loan: return ui->layLoan;
    case TSearchPage::Borrower: return ui->layBorrower;
    }
    // Reached only for a page value outside the switch; such a row falls back to the first general
    // page.
    return ui->layGeneral1;
}

void TSearchForm::buildRows()
{
    for (int f = 0; f < SearchFieldCount; ++f) {
        const F field = F(f);
        const TSearchFieldInfo &info = searchFieldInfo(field);
        QGridLayout *grid = layoutOf(info.page);
        QWidget *page = grid->parentWidget();
        // Each field is appended as a new grid row, so rows on a page follow the order of the
        // field table.
        const int line = grid->rowCount();
        Row &row = m_rows[size_t(f)];
        row.tick = new QCheckBox(page);
        row.tick->setObjectName(u"chk"_s + key(field));
        row.tick->setToolTip(tickHint());
        grid->addWidget(row.tick, line, 0);
        // Sub-criteria of a group stand a little to the right of their head.
        const bool sub = searchGroupHead(field) != F::Count && !isSearchGroupHead(field);
        const int indent = sub ? 16 : 0;
        if (!hasOperator(field)) {
            auto *box = new QCheckBox(page);
            box->setObjectName(u"val"_s + key(field));
            box->setStyleSheet(indent ? u"margin-left: 16px"_s : QString());
            if (field == F::Picture)
                box->setToolTip(QCoreApplication::translate("TSearchForm", "Teste si une image est ou non associée au livre"));
            // The check box spans columns 1 to 3, taking the place of the label, operator and
            // value.
            grid->addWidget(box, line, 1, 1, 3);
            row.value = box;
            connect(box, &QCheckBox::clicked, this, [this, field] { valueClicked(field); });
            // Ticking a group head can change which sub-rows are enabled, so it also refreshes the
            // groups.
            if (isSearchGroupHead(field))
                connect(row.tick, &QCheckBox::clicked, this, &TSearchForm::updateGroups);
            continue;
        }
        row.label = new QLabel(page);
        row.label->setIndent(indent);
        grid->addWidget(row.label, line, 1);
        row.op = new TComboCol(page);
        row.op->setObjectName(u"cbo"_s + key(field));
        row.op->setItemsScheme(info.scheme);
        grid->addWidget(row.op, line, 2);
        QWidget *value = nullptr;
        if (field == F::Rating) {
            auto *box = new QComboBox(page);
            connect(box, &QComboBox::currentIndexChanged, this, [this, field, box](int index) {
                if (!m_filling)
                    m_rows[size_t(field)].tick->setChecked(index >= 0 || !box->currentText().isEmpty());
            });
            value = box;
        } else if (info.dropDown) {
            auto *box = new QComboBox(page);
            box->setEditable(true);
            // NoInsert keeps typed text out of the item list, which stays the list of values in
            // use.
            box->setInsertPolicy(QComboBox::NoInsert);
            if (field == F::Location)
                box->lineEdit()->setMaxLength(100);
            connect(box, &QComboBox::editTextChanged, this,
                    [this, field](const QString &text) { valueEdited(field, text); });
            value = box;
        } else {
            auto *edit = new QLineEdit(page);
            if (isDate(field))
                edit->setPlaceholderText(QCoreApplication::translate("TSearchForm", "jj/mm/aaaa"));
            connect(edit, &QLineEdit::textChanged, this,
                    [this, field](const QString &text) { valueEdited(field, text); });
            value = edit;
        }
        value->setObjectName(u"val"_s + key(field));
        value->setMinimumWidth(isDate(field) ? 110 : 220);
        row.value = value;
        row.label->setBuddy(value);
        // Date and keyword fields share column 3 with a "..." button; for dates a stretch keeps
        // the edit short.
        if (isDate(field) || field == F::Keywords) {
            auto *line2 = new QHBoxLayout;
            line2->setSpacing(2);
            line2->addWidget(value, 1);
            row.extra = new QToolButton(page);
            row.extra->setText(u"..."_s);
            line2->addWidget(row.extra);
            if (isDate(field))
                line2->addStretch(2);
            grid->addLayout(line2, line, 3);
        } else {
            grid->addWidget(value, line, 3);
        }
        if (field == F::Keywords) {
            row.extra->setObjectName(u"btnKeywords"_s);
            row.extra->setToolTip(QCoreApplication::translate("TSearchForm", "Edition des mots clés"));
            connect(row.extra, &QToolButton::clicked, this, &TSearchForm::editKeywords);
        } else if (row.extra) {
            row.extra->setObjectName(u"btnCalendar"_s + key(field));
            row.extra->setToolTip(QCoreApplication::translate("TSearchForm", "Calendrier"));
            row.extra->setPopupMode(QToolButton::InstantPopup);
            auto *menu = new QMenu(row.extra);
            auto *calendar = new QCalendarWidget(menu);
            auto *action = new QWidgetAction(menu);
            action->setDefaultWidget(calendar);
            menu->addAction(action);
            row.extra->setMenu(menu);
            auto *edit = static_cast<QLineEdit *>(value);
            connect(menu, &QMenu::aboutToShow, this, [edit, calendar] {
                // The calendar opens on the date in the edit, or on today when that text does not
                // parse.
                const QDate date = parseDate(edit->text());
                calendar->setSelectedDate(date.isValid() ? date : QDate::currentDate());
            });
            connect(calendar, &QCalendarWidget::activated, this, [edit, menu](QDate date) {
                // Setting the text fires textChanged, so choosing a date also ticks the row.
                edit->setText(formatDate(date));
                menu->close();
            });
        }
    }
    for (QGridLayout *grid : {ui->layGeneral1, ui->layGeneral2, ui->layDetails, ui->layReservation, ui->layAuthor,
                              ui->layLoan, ui->layBorrower})
        grid->setColumnStretch(3, 1);
}

void TSearchForm::Reset(const QStringList &usedRatings)
{
    // Set while captions, tab visibility and rating items change, so changes made by code do not
    // tick rows.
    m_filling = true;
    setWindowTitle(QCoreApplication::translate("TSearchForm", "Recherche de livres"));
    ui->pgcMain->setCurrentIndex(0);
    ui->pgcBook->setCurrentIndex(0);
    // The reservation page is shown only when both loan mode and reservations are on.
    ui->pgcBook->setTabVisible(ui->pgcBook->indexOf(ui->tsReservation), m_config.ModePret && m_config.Reservation);
    ui->pgcMain->setTabVisible(ui->pgcMain->indexOf(ui->tsAuthor), m_config.ModeAuteur);
    ui->pgcMain->setTabVisible(ui->pgcMain->indexOf(ui->tsLoan), m_config.ModePret);
    ui->pgcMain->setTabVisible(ui->pgcMain->indexOf(ui->tsBorrower), m_config.ModeEmprunteur);
    for (int f = 0; f < SearchFieldCount; ++f) {
        const F field = F(f);
        Row &row = m_rows[size_t(f)];
        const QString caption = searchFieldCaption(field, m_config);
        if (row.label)
            row.label->setText(caption);
        else
            static_cast<QCheckBox *>(row.value)->setText(caption);
        // A flag without a label is hidden, as everywhere flags are shown.
        if (field >= F::Flag1 && field <= F::Flag4) {
            // A flag field whose caption is empty hides both its tick box and its value.
            row.tick->setVisible(!caption.isEmpty());
            row.value->setVisible(!caption.isEmpty());
        }
    }
    auto *rating = static_cast<QComboBox *>(valueWidget(F::Rating));
    fillRatingBox(rating, m_config, usedRatings);
    // The rating operator scheme depends on the configured rating type, so it is set again on each
    // Reset.
    operatorBox(F::Rating)->setItemsScheme(TSearchCriteria::ratingScheme(m_config.RatingType));
    // Cleared before setCriteria, which sets and clears m_filling by itself and then calls
    // updateGroups.
    m_filling = false;
    TSearchCriteria blank;
    blank.Reset(m_config.RatingType);
    setCriteria(blank);
}

void TSearchForm::setChoices(TSearchField field, const QStringList &values)
{
    auto *box = qobject_cast<QComboBox *>(valueWidget(field));
    // Only editable drop-downs are refilled here; the rating list is filled in Reset, and fields
    // without a combo box are ignored.
    if (!box || field == F::Rating)
        return;
    m_filling = true;
    const QString text = box->currentText();
    box->clear();
    box->addItems(values);
    // Keeps the typed text: with "Paris" typed, the list is replaced and "Paris" stays in the
    // edit. m_filling keeps the clear from unticking the row.
    box->setEditText(text);
    m_filling = false;
}

void TSearchForm::setSavedSearches(TSavedSearches *saved)
{
    m_saved = saved;
    for (QWidget *w : std::initializer_list<QWidget *>{ui->lblSaved, ui->cbxSaved, ui->btnSavedLoad,
                                                       ui->btnSavedSave, ui->btnSavedDelete})
        w->setVisible(saved != nullptr);
    fillSavedNames();
}

TSearchCriteria TSearchForm::criteria() const
{
    TSearchCriteria c;
    // Starts from a blank reset, so each field keeps its defaults for the parts its widget does
    // not supply.
    c.Reset(m_config.RatingType);
    for (int f = 0; f < SearchFieldCount; ++f) {
        const Row &row = m_rows[size_t(f)];
        TSearchCriterion &criterion = c[F(f)];
        criterion.ticked = row.tick->isChecked();
        // Only rows with an operator box carry a symbol; check box rows give checked instead of a
        // value.
        if (row.op)
            criterion.symbol = row.op->symbol();
        if (auto *edit = qobject_cast<QLineEdit *>(row.value))
            criterion.value = edit->text();
        else if (auto *box = qobject_cast<QComboBox *>(row.value))
            criterion.value = box->currentText();
        else if (auto *check = qobject_cast<QCheckBox *>(row.value))
            criterion.checked = check->isChecked();
    }
    return c;
}

void TSearchForm::setCriteria(const TSearchCriteria &criteria)
{
    m_filling = true;
    for (int f = 0; f < SearchFieldCount; ++f) {
        const Row &row = m_rows[size_t(f)];
        const TSearchCriterion &criterion = criteria[F(f)];
        // A symbol the scheme lacks, for example from an old saved search, falls back to the
        // scheme's reset operator.
        if (row.op && !row.op->setSymbol(criterion.symbol))
            row.op->reset();
        if (auto *edit = qobject_cast<QLineEdit *>(row.value)) {
            edit->setText(criterion.value);
        } else if (auto *box = qobject_cast<QComboBox *>(row.value)) {
            if (F(f) == F::Rating) {
                const int index = box->findText(criterion.value, Qt::MatchExactly);
                // A rating text not in the list gives index -1, which leaves the box with no
                // selection.
                box->setCurrentIndex(index);
                if (index < 0 && box->isEditable())
                    box->setEditText(criterion.value);
            } else {
                box->setEditText(criterion.value);
            }
        } else if (auto *check = qobject_cast<QCheckBox *>(row.value)) {
            check->setChecked(criterion.checked);
        }
        // Set after the value, so the ticked state always comes from the criteria and not from the
        // widget changes above.
        row.tick->setChecked(criterion.ticked);
    }
    m_filling = false;
    updateGroups();
}

bool TSearchForm::run()
{
    return TModalRunner::exec(*this) == QDialog::Accepted;
}

QWidget *TSearchForm::valueWidget(TSearchField field) const
{
    return m_rows[size_t(field)].value;
}

QCheckBox *TSearchForm::tickBox(TSearchField field) const
{
    return m_rows[size_t(field)].tick;
}

TComboCol *TSearchForm::operatorBox(TSearchField field) const
{
    return m_rows[size_t(field)].op;
}

QTabWidget *TSearchForm::mainTabs() const
{
    return ui->pgcMain;
}

QTabWidget *TSearchForm::bookPages() const
{
    return ui->pgcBook;
}

QComboBox *TSearchForm::savedBox() const
{
    return ui->cbxSaved;
}

QAbstractButton *TSearchForm::button(const QString &name) const
{
    return findChild<QAbstractButton *>(name);
}

void TSearchForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    updateGroups();
    // The focus moves to the author field only when the application shows the dialog, not when the
    // window system shows it again.
    if (!event->spontaneous())
        valueWidget(F::Author)->setFocus();
}

void TSearchForm::valueEdited(TSearchField field, const QString &text)
{
    if (m_filling)
        return;
    // Clearing a value unticks its row; any text ticks it.
    m_rows[size_t(field)].tick->setChecked(!text.isEmpty());
}

void TSearchForm::valueClicked(TSearchField field)
{
    // A click ticks the row whether it checks or unchecks the box, because "not set" is itself a
    // criterion.
    m_rows[size_t(field)].tick->setChecked(true);
    if (isSearchGroupHead(field))
        updateGroups();
}

void TSearchForm::updateGroups()
{
    // Group state is read from the widgets, through the same criteria the search would get.
    const TSearchCriteria c = criteria();
    for (int f = 0; f < SearchFieldCount; ++f) {
        const F field = F(f);
        const F head = searchGroupHead(field);
        // Fields outside any group and the group heads themselves are never disabled here.
        if (head == F::Count || head == field)
            continue;
        const bool enabled = c.groupEnabled(head);
        const Row &row = m_rows[size_t(f)];
        // Each widget a row has is switched together; widgets a row lacks are null and skipped.
        for (QWidget *w : std::initializer_list<QWidget *>{row.tick, row.label, row.op, row.value, row.extra}) {
            if (w)
                w->setEnabled(enabled);
        }
    }
}

void TSearchForm::editKeywords()
{
    auto *edit = static_cast<QLineEdit *>(valueWidget(F::Keywords));
    QString text = edit->text();
    TKeywordsForm form(m_config, this);
    // The edit changes only when the keyword dialog is confirmed.
    if (!form.ChooseKeywords(text, m_keywordsInUse, 9))
        return;
    edit->setText(text);
}

void TSearchForm::fillSavedNames()
{
    if (!m_saved)
        return;
    const QString text = ui->cbxSaved->currentText();
    ui->cbxSaved->clear();
    ui->cbxSaved->addItems(m_saved->Names());
    // The typed name stays in the edit while the list is rebuilt.
    ui->cbxSaved->setEditText(text);
}

void TSearchForm::loadSaved()
{
    if (!m_saved)
        return;
    // The name is trimmed, so spaces around it still match a stored name.
    const QString name = ui->cbxSaved->currentText().trimmed();
    const auto criteria = m_saved->Criteria(name, m_config.RatingType);
    if (!criteria) {
        m_interaction.information(QCoreApplication::translate("TSearchForm", "Aucune recherche n'est enregistrée sous le nom « %1 ».").arg(name));
        return;
    }
    setCriteria(*criteria);
}

void TSearchForm::saveCurrent()
{
    if (!m_saved)
        return;
    const QString name = TSavedSearches::cleanName(ui->cbxSaved->currentText());
    const TSearchCriteria current = criteria();
    // Nothing is stored when the name is empty after cleaning or when no criterion is ticked.
    if (name.isEmpty()) {
        m_interaction.information(
            QCoreApplication::translate("TSearchForm", "Tapez d'abord le nom de la recherche à enregistrer (sans crochets, ni signe égal)."));
        return;
    }
    if (!current.anyTicked()) {
        m_interaction.information(QCoreApplication::translate("TSearchForm", "Aucun critère n'est coché : il n'y a rien à enregistrer."));
        return;
    }
    // Replacing an existing name needs the user's confirmation.
    if (m_saved->contains(name)
        && !m_interaction.confirm(QCoreApplication::translate("TSearchForm", "Une recherche porte déjà le nom « %1 ». Voulez-vous la remplacer ?").arg(name)))
        return;
    m_saved->Put(name, current);
    QString error;
    // If saving fails, the error is shown and the list of names is not refreshed.
    if (!m_saved->Save(&error)) {
        m_interaction.error(QCoreApplication::translate("TSearchForm", "Impossible d'enregistrer les recherches dans %1 : %2").arg(m_saved->path(), error));
        return;
    }
    fillSavedNames();
    ui->cbxSaved->setEditText(name);
}

void TSearchForm::deleteSaved()
{
    if (!m_saved)
        return;
    const QString name = ui->cbxSaved->currentText().trimmed();
    // An unknown name is ignored silently, with no message.
    if (!m_saved->contains(name))
        return;
    if (!m_interaction.confirm(QCoreApplication::translate("TSearchForm", "Supprimer la recherche enregistrée « %1 » ?").arg(name)))
        return;
    m_saved->Remove(name);
    QString error;
    if (!m_saved->Save(&error))
        m_interaction.error(QCoreApplication::translate("TSearchForm", "Impossible d'enregistrer les recherches dans %1 : %2").arg(m_saved->path(), error));
    // The list is rebuilt even when saving failed, and the name is cleared from the edit.
    fillSavedNames();
    ui->cbxSaved->setEditText(QString());
}
