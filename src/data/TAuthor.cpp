/*
 * Defines the author columns and how an author's values change. Setting a name column first tells
 * the owning collection through nameChanging(), then recomputes the derived FullName. Copying,
 * intersecting for multi-author editing, date checks and alert colours all go through SetText() or
 * the picture and link lists.
 */
#include "TAuthor.h"

#include "core/TConfiguration.h"
#include "core/TDates.h"
#include "core/TNames.h"
#include "data/TAuthorCollection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QVarLengthArray>

// Each entry gives a key, a heading to translate, a kind, a maximum length (0: no limit) and
// whether SetText() may write it. FullName is derived, and Picture and Link come from the lists,
// so none of them can be set.
const TRecordColumnInfo AuthorColumns[AuthorColumnCount] = {
    {"FullName", QT_TRANSLATE_NOOP("TAuthor", "Auteur"), ckText, 0, false},
    {"LastName", QT_TRANSLATE_NOOP("TAuthor", "Nom de l'auteur"), ckText, 50, true},
    {"FirstName", QT_TRANSLATE_NOOP("TAuthor", "Prénom de l'auteur"), ckText, 50, true},
    {"NickName", QT_TRANSLATE_NOOP("TAuthor", "Pseudo de l'auteur"), ckText, 50, true},
    {"BirthDate", QT_TRANSLATE_NOOP("TAuthor", "Date de naissance"), ckDate, 10, true},
    {"BirthPlace", QT_TRANSLATE_NOOP("TAuthor", "Lieu de naissance"), ckText, 50, true},
    {"DeathDate", QT_TRANSLATE_NOOP("TAuthor", "Date du décès"), ckDate, 10, true},
    {"DeathPlace", QT_TRANSLATE_NOOP("TAuthor", "Lieu du décès"), ckText, 50, true},
    {"Nationality", QT_TRANSLATE_NOOP("TAuthor", "Nationalité"), ckText, 50, true},
    {"Period", QT_TRANSLATE_NOOP("TAuthor", "Période"), ckText, 50, true},
    {"Comments", QT_TRANSLATE_NOOP("TAuthor", "Commentaire"), ckText, 0, true},
    {"Picture", QT_TRANSLATE_NOOP("TAuthor", "Image (nom fichier)"), ckText, 0, false},
    {"Link", QT_TRANSLATE_NOOP("TAuthor", "Liens"), ckText, 0, false},
};

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("TAuthor", text);
}

bool isNameColumn(AuthorColumn c)
{
    return c == AuthorColumn::LastName || c == AuthorColumn::FirstName || c == AuthorColumn::NickName;
}
} // namespace

TAuthor::TAuthor(const TConfiguration *config)
    : TRecord(config)
{}

TAuthor::~TAuthor() = default;

QString TAuthor::heading(int column) const
{
    // The custom field's heading is whatever the configuration's ChampPerso holds, not a
    // translated text.
    if (column == toIndex(AuthorColumn::Period))
        return Config().ChampPerso;
    return tr(columnInfo(column).heading);
}

void TAuthor::SetText(AuthorColumn column, const QString &text)
{
    const TRecordColumnInfo &info = columnInfo(toIndex(column));
    if (!info.settable)
        return;
    QStringView value(text);
    // For example, a 60-character last name is stored as its first 50.
    if (info.maxLength > 0 && value.size() > info.maxLength)
        value.truncate(info.maxLength);
    if (isNameColumn(column)) {
        // Writing the same name again neither notifies the owner nor recomputes FullName.
        if (Values.value(toIndex(column)) == value)
            return;
        // The owner is told while the old names are still in Values.
        if (m_owner)
            m_owner->nameChanging(this);
        Values.set(toIndex(column), value);
        refreshFullName();
        return;
    }
    Values.set(toIndex(column), value);
}

void TAuthor::SetNames(QStringView lastName, QStringView firstName, QStringView nickName)
{
    if (m_owner)
        m_owner->nameChanging(this);
    const std::pair<AuthorColumn, QStringView> names[] = {
        {AuthorColumn::LastName, lastName}, {AuthorColumn::FirstName, firstName}, {AuthorColumn::NickName, nickName}};
    // The row is written once, with the three names and the formatted one
    // (made in a buffer kept from call to call); the other entries stay.
    const int count = Values.size();
    // Views of the current values, so columns other than the names and FullName are written back
    // unchanged.
    QVarLengthArray<QStringView, 32> texts(count);
    for (int i = 0; i < count; ++i)
        texts[i] = Values.value(i);
    for (const auto &[column, text] : names) {
        QStringView value(text);
        const int maxLength = columnInfo(toIndex(column)).maxLength;
        if (maxLength > 0 && value.size() > maxLength)
            value.truncate(maxLength);
        texts[toIndex(column)] = value;
    }
    // resize(0) keeps the buffer's capacity, so repeated calls on one thread avoid a new
    // allocation.
    thread_local QString formatted;
    formatted.resize(0);
    appendFormattedName(formatted, Config(), texts[toIndex(AuthorColumn::LastName)],
                        texts[toIndex(AuthorColumn::FirstName)], texts[toIndex(AuthorColumn::NickName)], false);
    texts[toIndex(AuthorColumn::FullName)] = formatted;
    Values.assign(texts.constData(), count);
}

void TAuthor::refreshFullName()
{
    Values.set(toIndex(AuthorColumn::FullName), FormattedName(false));
}

// Name settings can change the formatted name, so the owner is told before FullName is rebuilt.
void TAuthor::RefreshDerived()
{
    if (m_owner)
        m_owner->nameChanging(this);
    refreshFullName();
}

QString TAuthor::FormattedName(bool nicknameInParentheses) const
{
    QString name;
    appendFormattedName(name, Config(), View(AuthorColumn::LastName), View(AuthorColumn::FirstName),
                        View(AuthorColumn::NickName), nicknameInParentheses);
    return name;
}

bool TAuthor::DetailsEmpty() const
{
    for (AuthorColumn c :
         {AuthorColumn::BirthDate, AuthorColumn::BirthPlace, AuthorColumn::DeathDate, AuthorColumn::DeathPlace,
          AuthorColumn::Nationality, AuthorColumn::Period, AuthorColumn::Comments}) {
        if (!View(c).isEmpty())
            return false;
    }
    return Pictures.isEmpty();
}

void TAuthor::AssignFrom(const TAuthor &source)
{
    if (&source == this)
        return;
    // The columns go through SetText(), so a changed name reaches the owner and FullName is
    // rebuilt.
    Pictures.assign(source.Pictures);
    Links.assign(source.Links);
    for (int c = 0; c < AuthorColumnCount; ++c) {
        if (AuthorColumns[c].settable)
            SetText(AuthorColumn(c), source.Text(AuthorColumn(c)));
    }
    Style = source.Style;
    AlertStyle = source.AlertStyle;
}

void TAuthor::IntersectWith(const TAuthor &other)
{
    if (&other == this)
        return;
    // Columns 1 to 10 (LastName to Comments) and the two lists become the marker where the authors
    // differ; a differing style is only flagged.
    const QStringList marker{TMultipleValues};
    if (Pictures.text() != other.Pictures.text())
        Pictures.assign(marker);
    if (Links.text() != other.Links.text())
        Links.assign(marker);
    for (int c = toIndex(AuthorColumn::LastName); c <= toIndex(AuthorColumn::Comments); ++c) {
        if (View(AuthorColumn(c)) != other.View(AuthorColumn(c)))
            SetText(AuthorColumn(c), TMultipleValues);
    }
    if (Style != other.Style)
        StyleDiffers = true;
}

void TAuthor::CheckDates()
{
    // A birth or death date that is not date text is replaced by what replaceEmptyField gives for
    // an empty text.
    if (!isDateText(View(AuthorColumn::BirthDate), false))
        SetBirthDate(replaceEmptyField(Config(), QString()));
    if (!isDateText(View(AuthorColumn::DeathDate), false))
        SetDeathDate(replaceEmptyField(Config(), QString()));
}

void TAuthor::UpdateAlertStyle(int mode, bool hasBooks)
{
    // Mode 1: the window colour without pictures, green when every picture file exists, pink when
    // one is missing. Relative paths are resolved against the program folder.
    if (mode == 1) {
        TColor color = TColors::Window;
        if (!Pictures.isEmpty()) {
            color = TColors::rgb(0xCC, 0xFF, 0xCC);
            const QDir base(Config().programFolder());
            for (int i = 0; i < Pictures.size(); ++i) {
                const QString path = Pictures.at(i);
                // Empty entries in the picture list are skipped.
                if (!path.isEmpty() && !QFileInfo::exists(base.absoluteFilePath(path))) {
                    color = TColors::rgb(0xFF, 0x99, 0xCC);
                    break;
                }
            }
        }
        AlertStyle.Color = color;
        AlertStyle.ColorTo = color;
        return;
    }
    if (mode == 2) {
        const TColor color = hasBooks ? TColors::Window : TColors::rgb(0xFF, 0xD2, 0xA6);
        AlertStyle.Color = color;
        AlertStyle.ColorTo = color;
        return;
    }
    // Any other mode clears Color only; ColorTo keeps its last value.
    AlertStyle.Color = TColors::None;
}

QString TAuthor::GetHint() const
{
    return tr("Auteur") + QStringLiteral(" : ") + FullName();
}
