#pragma once

#include "core/TConfiguration.h"

#include <QList>
#include <QString>

#include <optional>

// The interface languages: the modules languages/<program name>_<code>.qm
// beside the program, their display names, and the module in use.
//
// French is the language of the sources. A module replaces every text looked
// up through tr() or QCoreApplication::translate once it is loaded. Every text
// handed out while Tomary runs is remembered with the message it came from, so
// that a text already shown in a window can be given again in the language
// loaded afterwards (retranslated()).
class TLanguages
{
public:
    // The modules of `folder` named "<programName>_<code>.qm" (case ignored),
    // in name order, each code once; a code that names no language is
    // skipped. 1036 is French of France.
    static QList<TConfiguration::LanguageEntry> list(const QString &folder, const QString &programName);
    // The modules beside the running program (its languages/ folder).
    static QList<TConfiguration::LanguageEntry> besideProgram();
    // "English", "English (United Kingdom)", "Français (France)"; empty when
    // the code names no language.
    static QString displayName(const QString &code);
    // The code of a listed entry's module ("en_GB"); empty for an entry never listed.
    static QString codeOf(const TConfiguration::LanguageEntry &language);
    // The entry of a display name (case ignored), or nothing.
    static std::optional<TConfiguration::LanguageEntry> find(const QList<TConfiguration::LanguageEntry> &list,
                                                             const QString &name);
    // The French entry (fr_FR, else fr), asked for when `Language` names no module.
    static std::optional<TConfiguration::LanguageEntry> french(const QList<TConfiguration::LanguageEntry> &list);

    // Starts remembering the texts handed out (once, at the start of the
    // program, before any window exists).
    static void install();
    // Makes the module of a listed entry the source of the texts, with Qt's own texts of its
    // language when Qt has them. False, and nothing changes, when the module
    // cannot be read.
    static bool load(const TConfiguration::LanguageEntry &language);
    // The language the settings name (French when they name none that is
    // listed), loaded for windows that start without the main window (the
    // upgrade mode). False when nothing was loaded.
    static bool loadConfigured(TConfiguration &config);
    // The code of the module in use; empty while the built-in texts are.
    static QString currentCode();
    // A text that was handed out (in any language) as it reads now, or
    // nothing when it came from no message.
    static std::optional<QString> retranslated(const QString &shown);
    // Back to the built-in texts (tests).
    static void unload();
};
