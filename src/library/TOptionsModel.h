#pragma once

#include "core/TConfiguration.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class TLibrary;

Q_DECLARE_METATYPE(TDisplayStyle)

// What the options dialog edits, without any widget: a draft of the settings
// it shows, read from the configuration when it opens and written back only
// on OK, the checks of OK and what follows it. Cancel is dropping the model.
//
// Settings are named after their configuration members ("ModePret",
// "AuthorCreationAuto"): the dialog's controls carry the same object names.
// The settings and their pages come from TSettingsTable.h.
class TOptionsModel : public TSettingPages
{
public:
    // How the setting is kept; the dialog edits Secret and Lines as text.
    using Kind = TSettingKind;
    struct Field
    {
        QString name;
        Page page;
        Kind kind;
        std::function<QVariant(const TConfiguration &)> read;
        std::function<void(TConfiguration &, const QVariant &)> write;
    };
    // Every setting the dialog edits, in the order of the file.
    static const QList<Field> &fields();
    static const Field *field(const QString &name);

    explicit TOptionsModel(TLibrary &library);
    const TConfiguration &configuration() const;

    QVariant value(const QString &name) const { return m_values.value(name); }
    void setValue(const QString &name, const QVariant &value);
    bool boolValue(const QString &name) const { return m_values.value(name).toBool(); }
    int intValue(const QString &name) const { return m_values.value(name).toInt(); }
    TColor colour(const QString &name) const { return TColor(m_values.value(name).toUInt()); }
    TDisplayStyle style(const QString &name) const { return m_values.value(name).value<TDisplayStyle>(); }
    QString text(const QString &name) const { return m_values.value(name).toString(); }

    // The options of the open book database ("Livres" page).
    TDatabaseOptions database;
    // The "Répertoire des images" box of that page: the database has a
    // picture folder of its own.
    bool ownPictureFolder = false;

    // The dependent settings, as the controls follow them: switching the
    // loans off switches the borrowers off; switching the print title off
    // switches its personalisation off; switching the link storage makes
    // the four folders absolute or relative at once.
    void modeLoansChanged(bool on);
    void printTitleChanged(bool on);
    void linksStorageChanged(int storage);
    // The catalogue's keys and Google Books' ("Clés du service"), kept apart from the other
    // settings: the keyring is asked for them only when their dialog opens
    // (readServiceKeys; keys already edited stay as they are). On OK, keys
    // that changed go to the configuration and at once to the keyring.
    struct ServiceKeys
    {
        QString access;
        QString secret;
        bool read = false;
        QString google; // Google Books' own key, optional
    };
    ServiceKeys serviceKeys;
    void readServiceKeys();
    // Whether a control is enabled, from the draft (the dependent enabling).
    bool enabled(const QString &name) const;
    // Whether a page, or a control, is shown, from the draft: the
    // "Auteurs", "Prêts" and "Emprunteurs" pages and the author-picture
    // folder only while their mode is on. OK checks nothing that is hidden.
    bool pageShown(Page page) const;
    bool shown(const QString &name) const;

    // A folder chosen in a folder dialog, stored as the link storage asks;
    // the fixed folder gets a trailing separator.
    QString folderForStorage(const QString &name, const QString &chosen) const;
    // Where the folder chooser of a setting starts: its value made absolute,
    // or the program folder when that does not exist.
    QString folderChooserStart(const QString &value) const;

    // The label of the shared borrower file: "Tomary", "Vinylo",
    // "Reelmark" or "UNKNOWN"; empty when there is none.
    static QString sharedDatabaseLabel(const QString &path);

    // OK, before closing: the first check that fails, with its page, the
    // control to focus and its message; nothing when every check passes.
    struct Failure
    {
        Page page;
        QString field;
        QString message;
    };
    std::optional<Failure> validate() const;

    // OK, once the checks passed: when a picture folder changed, offers to
    // move the pictures of the books (or authors) that lie outside the new
    // folder into it. False when the user cancelled (the dialog stays).
    bool movePictures();

    // "Réparer les liens invalides": repairs the picture links of the books
    // and authors; returns the message that tells the counters.
    QString repairLinks();

    // OK, after the checks: stores the draft and carries out what the
    // changes call for (names re-displayed, bases loaded, the shared borrower
    // file switched, links converted, paths recomputed, the books marked
    // modified). The window then applies the settings. The shared borrower
    // file is switched only once the borrowers were written to the file they
    // leave: when that fails the user is told, the file stays as it was and
    // the borrowers stay in memory with their changes.
    struct Outcome
    {
        bool languageChanged = false;
        bool namesChanged = false;
        bool basesReloaded = false;
        bool borrowerSwitchRefused = false;
    };
    Outcome accept();

    // The counters of a link repair or conversion, as the dialog tells them.
    static QString countersMessage(int converted, int notConvertible, int conforming);

private:
    TLibrary &m_library;
    QHash<QString, QVariant> m_values;
    // Values when the dialog opened.
    QHash<QString, QVariant> m_before;
    QStringList m_rolesBefore;
};
