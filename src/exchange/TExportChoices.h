#pragma once

#include "exchange/TExportProfile.h"

#include <QString>
#include <QStringList>

class TUserInteraction;

// The export dialog without its widgets: the type, the selected fields and
// the options (a TExportSettings), what is enabled, the moves of the
// selected list, the custom separators, the template kept in step with the
// fields (asking before an edited one is replaced), the profiles, and the
// checks of the export button.
class TExportChoices
{
public:
    // fields: the fields the list offers, in their order.
    TExportChoices(const QStringList &fields, TUserInteraction &ui);

    const TExportSettings &settings() const { return m_s; }
    const QStringList &fields() const { return m_fields; }
    // The offered fields not selected, in their order.
    QStringList available() const;
    const QStringList &selected() const { return m_s.fields; }

    void setType(TExportType type);
    // XML takes every field: the lists are then disabled.
    bool fieldListsEnabled() const { return m_s.type != TExportType::Xml; }
    bool customSeparatorEnabled() const { return m_s.type == TExportType::Delimited; }
    // The picture options need "Image" among the selected fields.
    bool pictureOptionsEnabled() const;
    // The clipboard button replaces the file button.
    bool clipboardExport() const { return m_s.type == TExportType::Delimited && m_s.clipboard; }
    // The hint of the picture-height slider.
    static QString pictureHeightHint(int value);

    // Moves an available field over (at the end, or before index `at`).
    void select(const QString &field, int at = -1);
    // Moves a selected entry back (a custom separator just goes).
    void deselect(int index);
    void selectAll();
    void deselectAll();
    // "\"text\"" joins the selection (CSV/TXT only), at the end or before
    // index `at`; false for an empty text.
    bool addCustomSeparator(const QString &text, int at = -1);
    // Up on the first entry goes to the end, down on the last to the top.
    // Returns the entry's new index.
    int moveUp(int index);
    int moveDown(int index);

    // The options: the setters of what the template depends on regenerate it.
    void setPresentation(int presentation);
    void setFieldNames(bool on);
    TExportSettings &options() { return m_s; }

    // The template text the editor ended with: edited when it differs from
    // the one it started from.
    void setTemplateFromEditor(const QString &text, const QString &startedFrom);
    bool templateEdited() const { return m_templateEdited; }
    // The template for the current fields and options.
    QString defaultTemplate() const;

    // The checks of the export button, in order; false with the message told.
    bool check() const;

    // A profile: loading selects its fields and options without regenerating
    // the template; saving remembers the file, whose DefaultFolder each
    // export then updates.
    bool loadProfile(const QString &path);
    bool saveProfile(const QString &path);
    const QString &profilePath() const { return m_profilePath; }
    void exportDone(const QString &exportPath);

    // The save dialog of the type: caption and filter.
    QString fileCaption() const;
    QString fileFilter() const;
    QString defaultExtension() const;

    static QString regenerateQuestion();

private:
    // The selection, the presentation or the field names changed.
    void changed();

    QStringList m_fields;
    TUserInteraction &m_ui;
    TExportSettings m_s;
    bool m_templateEdited = false;
    bool m_loading = false;
    QString m_profilePath;
};
