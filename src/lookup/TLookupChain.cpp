/*
 * Lists the lookup sources and runs them as a single source. TLookupSources reads the
 * LookupSources setting as an ordered list of known names and makes each source from its name.
 * TLookupChain owns the sources and forwards each request. A code lookup walks the sources in
 * order through startAt and sourceFinished until one finds the book, while a search or a details
 * request goes to a single source. m_running and m_current tie each finished signal to the request
 * in progress, and results are read from the source at m_current once the chain has stopped.
 */
#include "TLookupChain.h"

#include "core/TConfiguration.h"
#include "lookup/TAmazonWebService.h"
#include "lookup/TBnfSource.h"
#include "lookup/TGoogleBooksSource.h"
#include "lookup/TOpenLibrarySource.h"

#include <QTimer>

using namespace Qt::StringLiterals;

QStringList TLookupSources::knownNames()
{
    return {u"bnf"_s, u"openlibrary"_s, u"googlebooks"_s, u"catalogue"_s};
}

QString TLookupSources::defaultOrder()
{
    return u"bnf,openlibrary,googlebooks,catalogue"_s;
}

QStringList TLookupSources::parse(const QString &text)
{
    QStringList names;
    const QStringList known = knownNames();
    for (const QString &part : text.split(u',')) {
        // Names are trimmed and lowercased, unknown names are dropped, and a repeat keeps its
        // first place. For example, " BnF,foo,bnf " gives [bnf].
        const QString name = part.trimmed().toLower();
        if (known.contains(name) && !names.contains(name))
            names.append(name);
    }
    // When nothing is left, the default order applies. The recursion ends because every default
    // name is known.
    return names.isEmpty() ? parse(defaultOrder()) : names;
}

QString TLookupSources::titleOf(const QString &name)
{
    if (name == u"bnf")
        return u"BnF"_s;
    if (name == u"openlibrary")
        return u"Open Library"_s;
    if (name == u"googlebooks")
        return u"Google Books"_s;
    if (name == u"catalogue")
        return u"Amazon"_s;
    return name;
}

QStringList TLookupSources::usable(const QStringList &names, bool catalogueKeys)
{
    QStringList out = names;
    if (!catalogueKeys)
        out.removeAll(u"catalogue"_s);
    return out;
}

QString TLookupSources::join(const QStringList &names)
{
    return names.join(u',');
}

QStringList TLookupSources::moved(const QStringList &names, int index, int delta)
{
    const int to = index + delta;
    // An index or target outside the list, or a delta of 0, returns the list unchanged. For
    // example, moving index 0 by -1 does nothing.
    if (index < 0 || index >= names.size() || to < 0 || to >= names.size() || delta == 0)
        return names;
    QStringList out = names;
    out.move(index, to);
    return out;
}

QList<TLookupSources::Entry> TLookupSources::entries(const QString &text)
{
    QList<Entry> out;
    const QStringList on = parse(text);
    for (const QString &name : on)
        out.append({name, true});
    // The sources left out follow, turned off, in knownNames order.
    for (const QString &name : knownNames())
        if (!on.contains(name))
            out.append({name, false});
    return out;
}

QString TLookupSources::orderOf(const QList<Entry> &entries)
{
    QStringList names;
    // Only names that are on, known and seen for the first time are kept. If every entry is off,
    // the text is empty, and parse then falls back to the default order.
    for (const Entry &e : entries)
        if (e.on && knownNames().contains(e.name) && !names.contains(e.name))
            names.append(e.name);
    return join(names);
}

QList<TLookupSources::Choice> TLookupSources::choices(const QStringList &names)
{
    // In the order of the WebService setting.
    static const char16_t *const locales[] = {u"Amazon.fr", u"Amazon.com", u"Amazon.co.uk", u"Amazon.ca",
                                              u"Amazon.de", u"Amazon.it",  u"Amazon.es"};
    QList<Choice> out;
    for (const QString &name : names) {
        if (name == u"catalogue") {
            // The catalogue expands into one choice per locale, with webService set to that
            // locale's index in the array.
            for (int i = 0; i < 7; ++i)
                out.append({name, i, QString::fromUtf16(locales[i])});
        } else {
            out.append({name, -1, titleOf(name)});
        }
    }
    return out;
}

TLookupSource *TLookupSources::make(const QString &name, TConfiguration &config, QObject *parent)
{
    if (name == u"catalogue") {
        auto *service = new TAmazonWebService(parent);
        service->applySettings(config);
        return service;
    }
    TWebBookSource *source = nullptr;
    if (name == u"bnf") {
        source = new TBnfSource(parent);
    } else if (name == u"openlibrary") {
        source = new TOpenLibrarySource(parent);
    } else if (name == u"googlebooks") {
        // The Google Books key is read into the configuration before applySettings copies it.
        config.readGoogleBooksKey();
        source = new TGoogleBooksSource(parent);
    }
    if (source)
        source->applySettings(config);
    return source;
}

// ---- TLookupChain -------------------------------------------------------------------------

TLookupChain *TLookupChain::fromSettings(TConfiguration &config, QObject *parent)
{
    // The catalogue keys are read first. Without both the access key and the secret key, usable
    // drops the catalogue from the order.
    config.readCatalogueKeys();
    const bool keys = !config.catalogueAccessKey.isEmpty() && !config.catalogueSecretKey.isEmpty();
    const QStringList names = TLookupSources::usable(TLookupSources::parse(config.LookupSources), keys);
    std::vector<TLookupSource *> sources;
    for (const QString &name : names)
        sources.push_back(TLookupSources::make(name, config, nullptr));
    return new TLookupChain(std::move(sources), names, parent);
}

TLookupChain::TLookupChain(std::vector<TLookupSource *> sources, QStringList names, QObject *parent)
    : TLookupSource(parent)
    , m_sources(std::move(sources))
    , m_names(std::move(names))
{
    for (int i = 0; i < int(m_sources.size()); ++i) {
        TLookupSource *s = m_sources[size_t(i)];
        s->setParent(this);
        // Each lambda captures its source's index, so sourceFinished can ignore signals from any
        // source that is not the current one.
        connect(s, &TLookupSource::finished, this, [this, i](Status status) { sourceFinished(i, status); });
        connect(s, &TLookupSource::progress, this, [this, i](qint64 received, qint64 total) {
            // Progress is forwarded only from the current source while a request is running.
            if (i == m_current && m_running)
                Q_EMIT progress(received, total);
        });
    }
}

void TLookupChain::LookupByCode(const QString &code, TIdType type, int page)
{
    // A new request first cancels any running one, which emits finished(Cancelled).
    if (m_running)
        cancel();
    m_code = code;
    m_type = type;
    m_page = page;
    m_failures.clear();
    m_error.clear();
    // Only a code lookup moves on to the next source after a failure or when nothing is found.
    m_tryNext = true;
    m_running = true;
    startAt(0);
}

void TLookupChain::SearchByAuthorTitle(const QString &author, const QString &title, int page)
{
    if (m_running)
        cancel();
    m_failures.clear();
    m_error.clear();
    m_tryNext = false;
    m_running = true;
    m_current = 0;
    // With no sources, startAt(0) is already past the end and reports through the event loop that
    // no source is available.
    if (m_sources.empty())
        return startAt(0);
    m_sources.front()->SearchByAuthorTitle(author, title, page);
}

void TLookupChain::details(const QString &id)
{
    if (m_running)
        cancel();
    m_failures.clear();
    m_error.clear();
    m_tryNext = false;
    m_running = true;
    // The source that gave the identifier: its prefix ("bnf:"), the catalogue
    // for one without, else the first.
    int index = int(m_names.indexOf(u"catalogue"_s));
    for (int i = 0; i < int(m_names.size()); ++i) {
        if (id.startsWith(m_names.at(i) + u':'))
            index = i;
    }
    if (index < 0)
        index = 0;
    m_current = index;
    if (m_sources.empty())
        return startAt(0);
    m_sources[size_t(index)]->details(id);
}

void TLookupChain::startAt(int index)
{
    m_current = index;
    if (index >= int(m_sources.size())) {
        // None found it.
        QTimer::singleShot(0, this, [this] {
            if (!m_running)
                return;
            m_running = false;
            const bool failed = !m_failures.isEmpty();
            if (m_sources.empty())
                m_error = tr("Aucune source de recherche n'est disponible.");
            else
                m_error = failed ? tr("Ces sources n'ont pas pu répondre :") + u'\n' + m_failures.join(u'\n')
                                 : QString();
            // Clearing the index makes GetItems, totalResults and totalPages return nothing.
            m_current = -1;
            // The answer is Failed only when every source failed. If some source merely found
            // nothing, it is NothingFound, with the failures listed in the error text.
            Q_EMIT finished(failed && m_failures.size() == int(m_sources.size()) ? Status::Failed
                                                                                   : Status::NothingFound);
        });
        return;
    }
    m_sources[size_t(index)]->LookupByCode(m_code, m_type, m_page);
}

void TLookupChain::sourceFinished(int index, Status status)
{
    // Signals from a source other than the current one, or after a cancel, are ignored.
    if (!m_running || index != m_current)
        return;
    if (status == Status::Failed)
        m_failures.append(TLookupSources::titleOf(m_names.value(index)) + u" : "_s + m_sources[size_t(index)]->errorText());
    if (m_tryNext && (status == Status::Failed || status == Status::NothingFound))
        return startAt(index + 1);
    m_running = false;
    // A book found after earlier failures reports those failures in the error text. Otherwise the
    // answering source's own error text is kept.
    if (status == Status::Found && !m_failures.isEmpty())
        m_error = tr("Ces sources n'ont pas pu répondre :") + u'\n' + m_failures.join(u'\n');
    else
        m_error = m_sources[size_t(index)]->errorText();
    // After a source's own cancel, the index is cleared so no items are read from it. Otherwise it
    // stays and marks the source whose answer is kept.
    if (status == Status::Cancelled)
        m_current = -1;
    Q_EMIT finished(status);
}

void TLookupChain::cancel()
{
    if (!m_running)
        return;
    // The flags are cleared before the source is cancelled, so any finished signal it emits is
    // ignored by sourceFinished.
    m_running = false;
    const int current = m_current;
    m_current = -1;
    if (current >= 0 && current < int(m_sources.size()))
        m_sources[size_t(current)]->cancel();
    m_error = tr("Recherche annulée.");
    Q_EMIT finished(Status::Cancelled);
}

void TLookupChain::GetItems(QList<TAmazonBook> &list) const
{
    list.clear();
    // Items come only from the current source, and only once the chain has stopped. Otherwise the
    // list stays empty.
    if (!m_running && m_current >= 0 && m_current < int(m_sources.size()))
        m_sources[size_t(m_current)]->GetItems(list);
}

int TLookupChain::totalResults() const
{
    return !m_running && m_current >= 0 && m_current < int(m_sources.size()) ? m_sources[size_t(m_current)]->totalResults()
                                                                              : 0;
}

int TLookupChain::totalPages() const
{
    return !m_running && m_current >= 0 && m_current < int(m_sources.size()) ? m_sources[size_t(m_current)]->totalPages()
                                                                              : 0;
}

QString TLookupChain::answeredBy() const
{
    // An index past the names gives an empty name from value, and titleOf returns it unchanged, so
    // the result is empty.
    return !m_running && m_current >= 0 ? TLookupSources::titleOf(m_names.value(m_current)) : QString();
}
