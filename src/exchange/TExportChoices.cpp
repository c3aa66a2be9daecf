/*
 * Keeps the export choices in one TExportSettings: the type, the ordered selection of fields and
 * custom separators, and the HTML options. Each change that bears on the template goes through
 * changed(). That method rebuilds the HTML template from the selection and options, but only for
 * the HTML type, never while a profile loads, and, once the template counts as edited, only after
 * the user agrees. Loading a profile decides the edited flag itself. Saving one remembers its
 * path, so that exportDone() can write the new default folder back into it.
 */
#include "TExportChoices.h"

#include "core/TUserInteraction.h"
#include "exchange/TExportList.h"
#include "exchange/TExportWriters.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// Translates under the "TExportChoices" context, so the strings of this file share one translation
// context.
QString tr(const char *text)
{
    return QCoreApplication::translate("TExportChoices", text);
}

} // namespace

TExportChoices::TExportChoices(const QStringList &fields, TUserInteraction &ui)
    : m_fields(fields)
    , m_ui(ui)
{
}

// Custom separators never appear here, since they are not among the offered fields.
QStringList TExportChoices::available() const
{
    QStringList list;
    for (const QString &f : m_fields)
        if (!m_s.fields.contains(f))
            list.append(f);
    return list;
}

void TExportChoices::setType(TExportType type)
{
    m_s.type = type;
    // XML selects every offered field in the offered order, which drops any custom separator and
    // any order the user made.
    if (type == TExportType::Xml)
        m_s.fields = m_fields;
    changed();
}

bool TExportChoices::pictureOptionsEnabled() const
{
    return m_s.fields.contains(TExportList::imageFieldName());
}

// Sizes up to 45 map to ratios. For example, 1 gives "1:2", 6 gives "1:3" and 45 gives (44 / 5) +
// 2 = "1:10". 46 and above are pixels, and 0 or less is the real size.
QString TExportChoices::pictureHeightHint(int value)
{
    QString size;
    if (value <= 0)
        size = tr("Taille réelle");
    else if (value <= 45)
        size = QStringLiteral("1:%1").arg((value - 1) / 5 + 2);
    else
        size = QString::number(value) + tr(" pixels");
    return tr("Hauteur maximale des images dans les cellules du tableau HTML exporté = %1").arg(size);
}

void TExportChoices::select(const QString &field, int at)
{
    // An unknown or already selected field changes nothing and does not regenerate the template.
    if (!m_fields.contains(field) || m_s.fields.contains(field))
        return;
    // An index past the end appends. An index equal to the size also ends up at the end, through
    // insert().
    if (at < 0 || at > m_s.fields.size())
        m_s.fields.append(field);
    else
        m_s.fields.insert(at, field);
    changed();
}

void TExportChoices::deselect(int index)
{
    if (index < 0 || index >= m_s.fields.size())
        return;
    m_s.fields.removeAt(index);
    changed();
}

void TExportChoices::selectAll()
{
    for (const QString &f : m_fields)
        if (!m_s.fields.contains(f))
            m_s.fields.append(f);
    changed();
}

void TExportChoices::deselectAll()
{
    m_s.fields.clear();
    changed();
}

bool TExportChoices::addCustomSeparator(const QString &text, int at)
{
    // Outside the delimited type nothing is added and false is returned.
    if (text.isEmpty() || !customSeparatorEnabled())
        return false;
    // The quotes mark the entry as a separator. The same text may be added more than once, since
    // nothing checks for it.
    if (at < 0 || at > m_s.fields.size())
        m_s.fields.append(u'"' + text + u'"');
    else
        m_s.fields.insert(at, u'"' + text + u'"');
    changed();
    return true;
}

int TExportChoices::moveUp(int index)
{
    const int n = int(m_s.fields.size());
    if (index < 0 || index >= n || n < 2)
        return index;
    // Wraps around: with three entries, moveUp(0) returns 2. A bad index, or fewer than two
    // entries, returns the index unchanged without regenerating.
    const int to = index == 0 ? n - 1 : index - 1;
    m_s.fields.move(index, to);
    changed();
    return to;
}

int TExportChoices::moveDown(int index)
{
    const int n = int(m_s.fields.size());
    if (index < 0 || index >= n || n < 2)
        return index;
    // With three entries, moveDown(2) returns 0.
    const int to = index == n - 1 ? 0 : index + 1;
    m_s.fields.move(index, to);
    changed();
    return to;
}

void TExportChoices::setPresentation(int presentation)
{
    // Any value other than 1 is stored as 0.
    m_s.htmlPresentation = presentation == 1 ? 1 : 0;
    changed();
}

void TExportChoices::setFieldNames(bool on)
{
    m_s.htmlFieldNames = on;
    changed();
}

QString TExportChoices::regenerateQuestion()
{
    return tr("Faut-il écraser le modèle HTML que vous avez précédemment modifié ?\r\nEn cas de réponse négative, "
              "il sera préservé mais ne tiendra plus compte de la modification de la configuration.");
}

QString TExportChoices::defaultTemplate() const
{
    // The template lines are joined with CR LF.
    return BuildDefaultTemplate(m_s.fields, m_s.htmlPresentation, m_s.htmlFieldNames).join(QStringLiteral("\r\n"));
}

void TExportChoices::changed()
{
    // Other types keep whatever template they hold. The loading flag lets a profile's own template
    // survive its load.
    if (m_loading || m_s.type != TExportType::Html)
        return;
    if (m_templateEdited) {
        // On refusal the selection change stays, but the template and the edited flag are kept, so
        // the next change asks again.
        if (!m_ui.confirm(regenerateQuestion()))
            return;
        m_templateEdited = false;
    }
    m_s.htmlTemplate = defaultTemplate();
}

void TExportChoices::setTemplateFromEditor(const QString &text, const QString &startedFrom)
{
    // The text is compared with where the editor started, not with the stored template. Unchanged
    // text leaves an earlier edit still flagged.
    if (text != startedFrom) {
        m_s.htmlTemplate = text;
        m_templateEdited = true;
    }
}

bool TExportChoices::check() const
{
    if (m_s.fields.isEmpty()) {
        m_ui.warning(tr("Sélectionner les champs à exporter"));
        return false;
    }
    // Only the first failing check is told.
    if (m_s.separator == TFieldSeparator::Other && m_s.otherSeparator.isEmpty()) {
        m_ui.warning(tr("Le caractère séparateur ne peut être nul."));
        return false;
    }
    // The multiple-value separator is compared with separatorText() only for the Other and
    // SemiColon separators.
    if ((m_s.separator == TFieldSeparator::Other || m_s.separator == TFieldSeparator::SemiColon) &&
        m_s.multipleSeparator == m_s.separatorText()) {
        m_ui.warning(tr("Les deux types de caractères séparateurs ne peuvent être identiques."));
        return false;
    }
    return true;
}

bool TExportChoices::loadProfile(const QString &path)
{
    // While set, changed() returns at once, so the profile's template is not rebuilt during the
    // load.
    m_loading = true;
    const bool loaded = LoadExportProfile(path, m_fields, m_s, &m_ui);
    m_loading = false;
    if (loaded) {
        // A profile's own template counts as edited: a change of the fields
        // asks before replacing it.
        m_templateEdited = m_s.type == TExportType::Html && !m_s.htmlTemplate.isEmpty() &&
                           m_s.htmlTemplate != defaultTemplate();
        // Done after the edited check, which therefore compares the template with the profile's
        // own selection.
        if (m_s.type == TExportType::Xml)
            m_s.fields = m_fields;
        if (m_s.type == TExportType::Html && m_s.htmlTemplate.trimmed().isEmpty())
            m_s.htmlTemplate = defaultTemplate();
    }
    return loaded;
}

bool TExportChoices::saveProfile(const QString &path)
{
    // A failed save keeps the previous profile path.
    if (!SaveExportProfile(path, m_s, &m_ui))
        return false;
    m_profilePath = path;
    return true;
}

void TExportChoices::exportDone(const QString &exportPath)
{
    m_s.defaultFolder = QFileInfo(exportPath).absolutePath();
    // Only a profile saved here is rewritten, because loading does not set m_profilePath. The
    // result of the save is not checked.
    if (!m_profilePath.isEmpty())
        SaveExportProfile(m_profilePath, m_s, &m_ui);
}

QString TExportChoices::fileCaption() const
{
    switch (m_s.type) {
    case TExportType::Xml: return tr("Choix du nom du fichier XML à créer");
    case TExportType::Html: return tr("Choix du nom du fichier HTML à créer");
    default: return tr("Choix du nom du fichier texte à créer");
    }
}

QString TExportChoices::fileFilter() const
{
    switch (m_s.type) {
    case TExportType::Xml: return tr("Fichier XML (*.XML *.xml)");
    case TExportType::Html: return tr("Fichier HTML (*.HTML *.html *.htm)");
    default: return tr("Fichier Texte (*.TXT *.txt);;Fichier CSV (*.CSV *.csv)");
    }
}

QString TExportChoices::defaultExtension() const
{
    switch (m_s.type) {
    case TExportType::Xml: return QStringLiteral("XML");
    case TExportType::Html: return QStringLiteral("HTML");
    default: return QStringLiteral("TXT");
    }
}
