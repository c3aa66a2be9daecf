/*
 * Implements the lookup command. It parses either a code or an author and title, reads the user's
 * settings, and sets up the online catalogue service or another named source. When the settings
 * ask for it, it first fetches the day's exchange rates. It then runs one asynchronous lookup
 * inside a local event loop and prints each book found as name-tab-value lines. Keys come from the
 * secret store or keyring, or from a private keys file given with --keys; keys left in clear in
 * the settings file are dropped.
 */
#include "TCliLookupCommands.h"

#include "TCliSettings.h"
#include "TCliText.h"

#include "core/TCodes.h"
#include "core/TConfiguration.h"
#include "lookup/TAmazonWebService.h"
#include "lookup/TEcbRates.h"
#include "lookup/TLookupChain.h"
#include "lookup/TLookupRules.h"
#include "lookup/TWebBookSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {
using namespace TCliText;

// Exit codes of the command: found, nothing found, failure. Argument errors return whatever
// usage() returns.
constexpr int kFound = 0;
constexpr int kNothingFound = 1;
constexpr int kError = 3;

QString tr(const char *text)
{
    return QCoreApplication::translate("TCliLookupCommands", text);
}

// "AccessKeyId=..." and "SecretKey=..." lines of a file only its owner may
// read or write. False, with the reason told, otherwise.
bool readKeysFile(const QString &path, QString &access, QString &secret)
{
    // stat is used so that both the file type and its permission bits can be checked. A missing
    // path and a directory both give the "introuvable" message.
    struct stat info{};
    const QByteArray native = QFile::encodeName(path);
    if (::stat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode)) {
        err() << QCoreApplication::translate("TCliLookupCommands", "Fichier de clés introuvable : %1").arg(path) << '\n';
        return false;
    }
    // 077 masks the group and other permission bits: a mode of 0600 passes, while 0640 (readable
    // by the group) is refused.
    if ((info.st_mode & 077) != 0) {
        err() << QCoreApplication::translate("TCliLookupCommands", "Fichier de clés refusé : d'autres que son propriétaire peuvent le lire "
                    "(chmod 600 %1).").arg(path) << '\n';
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        err() << QCoreApplication::translate("TCliLookupCommands", "Fichier de clés illisible : %1").arg(path) << '\n';
        return false;
    }
    // At most 64 KiB is read. The value is everything after the first "=", so "SecretKey=a=b"
    // gives "a=b". trimmed() removes the "\r" of Windows line ends. Other lines are ignored, and a
    // key that is absent leaves its argument as it was passed in.
    const QStringList lines = QString::fromUtf8(file.read(64 * 1024)).split(u'\n');
    for (const QString &line : lines) {
        const QString key = line.section(u'=', 0, 0).trimmed();
        const QString value = line.section(u'=', 1).trimmed();
        if (key == u"AccessKeyId")
            access = value;
        else if (key == u"SecretKey")
            secret = value;
    }
    return true;
}

QString oneLine(const QString &text)
{
    // Windows line ends become "\n" before escaped() renders the value.
    QString t = text;
    t.replace(u"\r\n"_s, u"\n"_s);
    return escaped(t);
}

void printItem(const TAmazonBook &b, const TAmazonCurrency &prices)
{
    // Empty values are skipped, so the output holds only the fields the source filled.
    auto field = [](const char *name, const QString &value) {
        if (!value.isEmpty())
            out() << name << '\t' << oneLine(value) << '\n';
    };
    field("ASIN", b.ASIN);
    field("Title", b.Title);
    field("ReceivedTitle", b.ReceivedTitle);
    field("Cycle", b.Cycle);
    field("Volume", b.Volume);
    field("Author", b.Author);
    for (const TAmazonCreator &c : b.Creators)
        field("Creator", c.role + u": "_s + c.name);
    field("ISBN", b.ISBN);
    field("EAN", b.EAN);
    field("Binding", b.Binding);
    field("Publisher", b.Publisher);
    field("PublishedYear", b.PublishedYear);
    field("NumberOfPages", b.NumberOfPages);
    if (!b.Cost.amount.isEmpty())
        field("Cost", b.Cost.amount + u' ' + b.Cost.currency);
    field("MainCost", b.MainCostText());
    // The rates a converted price comes from.
    if (!b.MainCost.amount.isEmpty() && b.MainCost != b.Cost)
        field("Rates", prices.ratesText());
    if (!b.DimensionsText().isEmpty())
        field("Dimensions", b.DimensionsText() + u' ' + b.LengthUnitSymbol());
    if (!b.MainPackageDimensions.weight.isEmpty())
        field("Weight", b.MainPackageDimensions.weight + u' ' + b.WeightUnitSymbol());
    field("URL", b.URL);
    for (const TAmazonPicture &p : b.Pictures)
        field("Picture", p.name + u": "_s + (p.large.isEmpty() ? p.medium.isEmpty() ? p.small : p.medium : p.large));
    for (const TAmazonReview &r : b.Reviews)
        field("Review", (r.source.isEmpty() ? QString() : r.source + u": "_s) + r.content);
}

TCurrency targetCurrency(const TConfiguration &config, TWebSite site)
{
    return TLookupRules::targetCurrency(config.MainCurrency, site);
}

} // namespace

int TCliLookupCommands::lookup(const QStringList &arguments)
{
    return lookupWith(arguments, nullptr);
}

int TCliLookupCommands::lookupWith(const QStringList &arguments, TSecretStore *secretStore)
{
    const char *text = "lookup (--isbn CODE | --author A --title T [--page N]) [--source openlibrary|bnf|googlebooks|catalogue] "
                       "[--config FICHIER.ini] [--keys FICHIER]";
    QString code, author, title, configPath, keysPath, sourceName = u"catalogue"_s;
    bool byCode = false, byAuthorTitle = false;
    int page = 1;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        const bool hasValue = i + 1 < arguments.size();
        if (a == u"--isbn" && hasValue) {
            code = arguments.at(++i);
            byCode = true;
        } else if (a == u"--author" && hasValue) {
            author = arguments.at(++i);
            byAuthorTitle = true;
        } else if (a == u"--title" && hasValue) {
            title = arguments.at(++i);
            byAuthorTitle = true;
        } else if (a == u"--page" && hasValue) {
            bool ok = false;
            page = arguments.at(++i).toInt(&ok);
            if (!ok || page < 1 || page > 10)
                return usage(text);
        } else if (a == u"--config" && hasValue) {
            configPath = QFileInfo(arguments.at(++i)).absoluteFilePath();
        } else if (a == u"--keys" && hasValue) {
            keysPath = QFileInfo(arguments.at(++i)).absoluteFilePath();
        } else if (a == u"--source" && hasValue) {
            sourceName = arguments.at(++i).trimmed().toLower();
            if (!TLookupSources::knownNames().contains(sourceName))
                return usage(text);
        } else {
            return usage(text);
        }
    }
    // Exactly one kind of search is allowed, and a code must not be blank. With a code, --page
    // must stay at 1: "--isbn X --page 2" is refused, but "--page 1" passes because it equals the
    // default.
    if (byCode == byAuthorTitle || (byCode && code.trimmed().isEmpty()) || (byCode && page != 1))
        return usage(text);

    // The user's settings, read only.
    TConfiguration config(QCoreApplication::applicationDirPath());
    // The store is installed before the settings are read, so the configuration is read with it in
    // place.
    if (secretStore)
        config.secrets().setSecretStore(secretStore);
    // Settings that cannot be read end the command with kError.
    if (!TCliSettings::readUserSettings(config, configPath))
        return kError;

    // Keys left in clear in the settings file are not used: this command never
    // saves the settings, so it would never move them into the keyring (the
    // options of Tomary do, at their next save).
    if (!config.catalogueAccessKey.isEmpty() || !config.catalogueSecretKey.isEmpty()) {
        err() << tr("Clés du service en clair dans le fichier de configuration : elles sont ignorées. Ouvrez les "
                    "options de Tomary et enregistrez-les pour les ranger dans le trousseau.")
              << '\n';
        config.catalogueAccessKey.clear();
        config.catalogueSecretKey.clear();
    }

    TAmazonWebService service;
    service.applySettings(config);
    // A keys file replaces both the keys from the settings and the key provider; the provider is
    // reset to an empty one after the keys are set.
    if (!keysPath.isEmpty()) {
        QString access, secret;
        if (!readKeysFile(keysPath, access, secret))
            return kError;
        service.setKeys(access, secret);
        service.setKeyProvider({});
    }
    TAmazonCurrency &currency = service.currency();
    currency.setMainCurrency(targetCurrency(config, service.WebSite()));
    // Another source than the catalogue: its prices into the same currency
    // (the "site" choice is the euro's).
    std::unique_ptr<TLookupSource> other;
    TLookupSource *source = &service;
    // Any other known source is built by the factory and owned by other; the catalogue service
    // stays the source otherwise.
    if (sourceName != u"catalogue") {
        other.reset(TLookupSources::make(sourceName, config, nullptr));
        source = other.get();
    }
    TAmazonCurrency *prices = &currency;
    // A web source converts with its own currency object, so prices points there and the printed
    // rates come from the object actually used.
    if (auto *web = qobject_cast<TWebBookSource *>(source)) {
        prices = &web->currency();
        prices->setMainCurrency(config.MainCurrency == 6 ? TCurrency::EUR : targetCurrency(config, TWebSite::FR));
    }
    // The day's rates before the first conversion when asked; a failure is silent.
    if (config.LastRates) {
        TEcbRates rates;
        rates.applySettings(config);
        QEventLoop wait;
        QObject::connect(&rates, &TEcbRates::finished, &wait, &QEventLoop::quit);
        rates.LoadRates();
        wait.exec();
        const TCurrency target = prices->mainCurrency();
        prices->takeRatesFrom(rates.currency());
        prices->setMainCurrency(target);
    }

    QEventLoop loop;
    // Failed stays the result unless finished reports another status.
    TLookupSource::Status status = TLookupSource::Status::Failed;
    QObject::connect(source, &TLookupSource::finished, &loop, [&](TLookupSource::Status s) {
        status = s;
        loop.quit();
    });
    if (byCode) {
        // "-" and "." dropped; an ISBN-10, else an EAN (padded), else the catalogue's identifier.
        QString c = code.trimmed();
        c.remove(u'-').remove(u'.');
        TIdType type = TIdType::ASIN;
        if (isIsbnValid(c))
            type = TIdType::ISBN;
        else if (isEanValid(c))
            type = TIdType::EAN;
        source->LookupByCode(c, type);
    } else {
        source->SearchByAuthorTitle(author, title, page);
    }
    loop.exec();

    // Found books are separated by a blank line. Any error text is still printed after them, on
    // the error output.
    switch (status) {
    case TLookupSource::Status::Found: {
        QList<TAmazonBook> books;
        source->GetItems(books);
        for (qsizetype i = 0; i < books.size(); ++i) {
            if (i > 0)
                out() << '\n';
            printItem(books.at(i), *prices);
        }
        if (!source->errorText().isEmpty())
            err() << source->errorText() << '\n';
        return kFound;
    }
    case TLookupSource::Status::NothingFound:
        if (!source->errorText().isEmpty())
            err() << source->errorText() << '\n';
        return kNothingFound;
    // Failed and Cancelled both fall through to printing the error text and returning kError.
    case TLookupSource::Status::Failed:
    case TLookupSource::Status::Cancelled:
        break;
    }
    err() << source->errorText() << '\n';
    return kError;
}
