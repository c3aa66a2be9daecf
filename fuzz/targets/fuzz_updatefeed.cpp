// The web site's news feed, as the update check reads it: the latest
// version of the program and its archive's digest, and the version's number.
// Reaches: TUpdateFeed TCheckUpdates
#include "update/TCheckUpdates.h"
#include "update/TUpdateFeed.h"

#include <QByteArray>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray feed(reinterpret_cast<const char *>(data), qsizetype(size));
    const TUpdateFeed::Latest latest = TUpdateFeed::read(feed, QStringLiteral("Tomary"));
    if (latest.version.size() > 20 || (!latest.sha256.isEmpty() && latest.sha256.size() != 32))
        std::abort();
    TUpdateFeed::versionNumber(latest.version);
    // The check's answer for the same bytes: a newer version is always told.
    const TCheckUpdates::Result result = TCheckUpdates::judge(feed, QStringLiteral("Tomary"), QStringLiteral("4.3b"), true);
    if (result.outcome == TCheckUpdates::Outcome::Newer && result.message.isEmpty())
        std::abort();
    return 0;
}
