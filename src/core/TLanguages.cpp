/*
 * Finds the translation modules "<program>_<code>.qm" in a folder, gives each code a native
 * display name and a Windows locale number, and records the file behind each display name in a
 * process-wide table. A single TModuleTranslator, installed once on the application, answers every
 * text look-up from the loaded module, then from Qt's qtbase file of the same locale, and
 * remembers each program text it returns with the message it came from so that retranslated() can
 * ask for it again after a switch. list() or besideProgram() must run before load() or codeOf(),
 * since only list() fills the table they read.
 */
#include "TLanguages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QMutex>
#include <QSet>
#include <QTranslator>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Native language names: Qt's own read "American English" or "français".
struct NativeName
{
    QLocale::Language language;
    const char16_t *name;
};
// Searched in order by nativeLanguageName; a language not here falls back to Qt's native name with
// its first letter raised.
constexpr NativeName nativeNames[] = {
    {QLocale::English, u"English"},     {QLocale::French, u"Français"},   {QLocale::German, u"Deutsch"},
    {QLocale::Spanish, u"Español"},     {QLocale::Italian, u"Italiano"},  {QLocale::Dutch, u"Nederlands"},
    {QLocale::Portuguese, u"Português"}, {QLocale::Danish, u"Dansk"},     {QLocale::Swedish, u"Svenska"},
    {QLocale::NorwegianBokmal, u"Norsk"}, {QLocale::Finnish, u"Suomi"},   {QLocale::Polish, u"Polski"},
    {QLocale::Czech, u"Čeština"},        {QLocale::Hungarian, u"Magyar"}, {QLocale::Russian, u"Русский"},
    {QLocale::Greek, u"Ελληνικά"},       {QLocale::Turkish, u"Türkçe"},   {QLocale::Catalan, u"Català"},
};

// Windows locale numbers of a few languages (language alone, and the first
// country); other codes get the language's primary number or 0.
struct LocaleNumber
{
    QLocale::Language language;
    quint32 primary;
};
// Primary numbers only; localeNumber adds the sublanguage bits.
constexpr LocaleNumber localeNumbers[] = {
    {QLocale::English, 0x09}, {QLocale::French, 0x0C},  {QLocale::German, 0x07},  {QLocale::Spanish, 0x0A},
    {QLocale::Italian, 0x10}, {QLocale::Dutch, 0x13},   {QLocale::Portuguese, 0x16}, {QLocale::Danish, 0x06},
    {QLocale::Swedish, 0x1D}, {QLocale::Finnish, 0x0B}, {QLocale::Polish, 0x15},  {QLocale::Czech, 0x05},
};

// The locale of a code written "en", "EN", "en_gb" or "en-GB"; nothing when
// it names no language.
std::optional<QLocale> localeOf(const QString &code, bool *withCountry)
{
    // "en-GB" becomes ["en", "GB"]; three parts, or a language part shorter than 2 or longer than
    // 3 letters (an empty code included), is refused.
    const QStringList parts = QString(code).replace(u'-', u'_').split(u'_');
    if (parts.isEmpty() || parts.size() > 2 || parts.first().size() < 2 || parts.first().size() > 3)
        return std::nullopt;
    // Only ASCII letters pass: a digit or an accented letter anywhere refuses the code.
    for (const QString &p : parts) {
        for (QChar c : p) {
            if (!c.isLetter() || c.unicode() > 0x7F)
                return std::nullopt;
        }
    }
    const QString language = parts.first().toLower();
    const QString country = parts.size() == 2 ? parts.at(1).toUpper() : QString();
    const QLocale locale(country.isEmpty() ? language : language + u'_' + country);
    // QLocale falls back to another language, or to C, for a code it does not know, so the code is
    // checked by asking Qt for it back.
    if (locale.language() == QLocale::C || QLocale::languageToCode(locale.language()) != language)
        return std::nullopt;
    // The same round trip for the country: a territory Qt replaced with another one refuses the
    // code.
    if (!country.isEmpty() && QLocale::territoryToCode(locale.territory()) != country)
        return std::nullopt;
    *withCountry = !country.isEmpty();
    return locale;
}

QString nativeLanguageName(const QLocale &locale)
{
    for (const auto &n : nativeNames) {
        if (n.language == locale.language())
            return QString::fromUtf16(n.name);
    }
    QString name = locale.nativeLanguageName();
    // A one-character name is returned as it is.
    if (name.size() > 1)
        name[0] = name.at(0).toUpper();
    return name;
}

quint32 localeNumber(const QLocale &locale, bool withCountry)
{
    for (const auto &n : localeNumbers) {
        if (n.language != locale.language())
            continue;
        if (!withCountry)
            return n.primary;
        // The first country of the language is sublanguage 1, the second 2 (fr_BE, en_GB).
        const bool home = QLocale(locale.language()).territory() == locale.territory();
        // French with France, the language's default territory: 0x0C | 0x0400 = 0x040C = 1036;
        // French of Belgium: 0x0C | 0x0800 = 0x080C.
        return n.primary | (home ? 0x0400u : 0x0800u);
    }
    // A language missing from the table gets 0, with or without a country.
    return 0;
}

// Every module of the program translates the name of the language of its
// sources; a module without it belongs to another program.
const char *const kOwnMessage = QT_TRANSLATE_NOOP("TLanguages", "Français");

// Answers every look-up from the module in use (then Qt's own texts of its
// language) and remembers each text it gives with its message.
class TModuleTranslator : public QTranslator
{
public:
    // The look-up that produced a remembered text; the QByteArrays hold their own copies of the
    // caller's C strings.
    struct Message
    {
        QByteArray context;
        QByteArray source;
        QByteArray disambiguation;
        int n = -1;
    };

    // Order: the module, then Qt's texts of its language; with a non-French module, a Qt text that
    // neither knows is answered with its source text, a non-null answer instead of no answer.
    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        QString text;
        {
            const QMutexLocker lock(&m_mutex);
            if (m_module)
                text = m_module->translate(context, sourceText, disambiguation, n);
            if (text.isNull() && m_qt)
                text = m_qt->translate(context, sourceText, disambiguation, n);
            // Qt's French texts, installed at the start, must not answer for another language.
            if (text.isNull() && m_module && !isFrench(m_code) && context && context[0] == 'Q' && sourceText)
                text = QString::fromUtf8(sourceText);
        }
        // Qt's own texts are asked for often; only texts of the program are
        // worth remembering (a Qt text is told by its context's "Q").
        if (context && sourceText && *sourceText && context[0] != 'Q') {
            // Keyed by the text actually shown: the source text when nothing translated it.
            const QString shown = text.isNull() ? QString::fromUtf8(sourceText) : text;
            const QMutexLocker lock(&m_mutex);
            auto it = m_shown.find(shown);
            // The first message that produced a given text is kept; later ones with the same text
            // are ignored.
            if (it == m_shown.end())
                m_shown.insert(shown, Message{context, sourceText, disambiguation, n});
        }
        return text;
    }

    bool isEmpty() const override { return false; }

    // Everything is loaded before the lock is taken and the old translators replaced, so a failed
    // call leaves the current language untouched.
    bool use(const QString &code, const QString &file)
    {
        auto module = std::make_unique<QTranslator>();
        if (file.isEmpty() || !module->load(file))
            return false;
        // A non-French module without the translation of "Français" is refused; a French module
        // may lack it.
        if (!isFrench(code) && module->translate("TLanguages", kOwnMessage).isEmpty())
            return false;
        auto qt = std::make_unique<QTranslator>();
        bool withCountry = false;
        const auto locale = localeOf(code, &withCountry);
        const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
        // A missing qtbase file is not an error: Qt's texts then go through untranslated.
        if (!locale || !qt->load(*locale, u"qtbase"_s, u"_"_s, qtFolder))
            qt.reset();
        {
            const QMutexLocker lock(&m_mutex);
            m_module = std::move(module);
            m_qt = std::move(qt);
            m_code = code;
        }
        return true;
    }

    // The remembered texts are kept, so texts shown earlier can still be retranslated.
    void clear()
    {
        const QMutexLocker lock(&m_mutex);
        m_module.reset();
        m_qt.reset();
        m_code.clear();
    }

    QString code() const
    {
        const QMutexLocker lock(&m_mutex);
        return m_code;
    }

    std::optional<Message> messageOf(const QString &shown) const
    {
        const QMutexLocker lock(&m_mutex);
        const auto it = m_shown.constFind(shown);
        if (it == m_shown.cend())
            return std::nullopt;
        return *it;
    }

    // The French module has no translation: an empty module is French.
    static bool isFrench(const QString &code) { return code.left(2).compare(u"fr"_s, Qt::CaseInsensitive) == 0; }

private:
    // One mutex guards all four members, since translate() may be called from any thread.
    mutable QMutex m_mutex;
    std::unique_ptr<QTranslator> m_module;
    std::unique_ptr<QTranslator> m_qt;
    QString m_code;
    mutable QHash<QString, Message> m_shown;
};

// The single instance, parented to the application object; null until install() succeeds.
TModuleTranslator *translator = nullptr;

// The module behind each display name listed (lower case), and its code.
struct ModuleFile
{
    QString code;
    QString file;
};
// Filled only by list(), keyed by the lower-case display name; a later listing overwrites an entry
// of the same name, none is ever removed.
QHash<QString, ModuleFile> &moduleFiles()
{
    static QHash<QString, ModuleFile> files;
    return files;
}


} // namespace

QString TLanguages::codeOf(const TConfiguration::LanguageEntry &language)
{
    // A name never listed gives a default ModuleFile, so an empty code.
    return moduleFiles().value(language.name.toLower()).code;
}

QString TLanguages::displayName(const QString &code)
{
    bool withCountry = false;
    const auto locale = localeOf(code, &withCountry);
    if (!locale)
        return {};
    const QString language = nativeLanguageName(*locale);
    if (!withCountry)
        return language;
    return u"%1 (%2)"_s.arg(language, locale->nativeTerritoryName());
}

QList<TConfiguration::LanguageEntry> TLanguages::list(const QString &folder, const QString &programName)
{
    QList<TConfiguration::LanguageEntry> found;
    QSet<QString> codes;
    const QString prefix = programName + u'_';
    // Sorted by name ignoring case; of two files whose codes differ only in case, the first in
    // this order is the one listed.
    const QFileInfoList all = QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &file : all) {
        const QString name = file.fileName();
        if (!name.startsWith(prefix, Qt::CaseInsensitive) || !name.endsWith(u".qm"_s, Qt::CaseInsensitive))
            continue;
        // "Tomary_en_GB.qm": prefix of 7 characters, name of 15, so mid(7, 15 - 7 - 3) gives
        // "en_GB".
        const QString code = name.mid(prefix.size(), name.size() - prefix.size() - 3);
        bool withCountry = false;
        const auto locale = localeOf(code, &withCountry);
        if (!locale || codes.contains(code.toLower()))
            continue;
        codes.insert(code.toLower());
        TConfiguration::LanguageEntry entry;
        entry.name = displayName(code);
        entry.localeId = localeNumber(*locale, withCountry);
        moduleFiles().insert(entry.name.toLower(), ModuleFile{code, file.absoluteFilePath()});
        found.append(entry);
    }
    return found;
}

QList<TConfiguration::LanguageEntry> TLanguages::besideProgram()
{
    if (!QCoreApplication::instance())
        return {};
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // The program's own base name is the prefix, its languages/ subfolder the folder.
    return list(program.absolutePath() + u"/languages"_s, program.completeBaseName());
}

std::optional<TConfiguration::LanguageEntry> TLanguages::find(const QList<TConfiguration::LanguageEntry> &list,
                                                              const QString &name)
{
    if (name.isEmpty())
        return std::nullopt;
    for (const auto &entry : list) {
        if (entry.name.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return std::nullopt;
}

std::optional<TConfiguration::LanguageEntry> TLanguages::french(const QList<TConfiguration::LanguageEntry> &list)
{
    // fr_FR is looked for across the whole list before fr is.
    for (const QString &wanted : {u"fr_FR"_s, u"fr"_s}) {
        for (const auto &entry : list) {
            if (codeOf(entry).replace(u'-', u'_').compare(wanted, Qt::CaseInsensitive) == 0)
                return entry;
        }
    }
    return std::nullopt;
}

bool TLanguages::loadConfigured(TConfiguration &config)
{
    if (config.availableLanguages.isEmpty())
        return false;
    const auto entry = find(config.availableLanguages, config.Language);
    // A configured name that matches no listed entry falls back to French.
    const auto wanted = entry ? entry : french(config.availableLanguages);
    // The flag is raised only while the module loads and lowered whatever the result.
    config.languageSwitching = true;
    const bool loaded = wanted && load(*wanted);
    config.languageSwitching = false;
    return loaded;
}

void TLanguages::install()
{
    // A second call, or a call without an application object, does nothing.
    if (translator || !QCoreApplication::instance())
        return;
    translator = new TModuleTranslator;
    translator->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(translator);
}

bool TLanguages::load(const TConfiguration::LanguageEntry &language)
{
    install();
    // An entry never listed gives an empty file name, and use() then refuses it.
    const ModuleFile module = moduleFiles().value(language.name.toLower());
    if (!translator || !translator->use(module.code, module.file))
        return false;
    // Installed again: every window hears of the change.
    QCoreApplication::removeTranslator(translator);
    QCoreApplication::installTranslator(translator);
    return true;
}

QString TLanguages::currentCode()
{
    return translator ? translator->code() : QString();
}

std::optional<QString> TLanguages::retranslated(const QString &shown)
{
    if (!translator || shown.isEmpty())
        return std::nullopt;
    const auto message = translator->messageOf(shown);
    if (!message)
        return std::nullopt;
    // Asked through QCoreApplication, so the answer comes from the module loaded now; a null
    // disambiguation is passed on as nullptr.
    return QCoreApplication::translate(message->context.constData(), message->source.constData(),
                                       message->disambiguation.isNull() ? nullptr
                                                                        : message->disambiguation.constData(),
                                       message->n);
}

void TLanguages::unload()
{
    if (!translator)
        return;
    translator->clear();
    QCoreApplication::removeTranslator(translator);
    // Reinstalled so that windows are told of the change back to the built-in texts.
    QCoreApplication::installTranslator(translator);
}
