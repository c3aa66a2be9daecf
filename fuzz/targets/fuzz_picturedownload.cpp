// The web answer of a picture download (TPictureDownload): the input is the
// whole answer of the server, status line, headers and body, as a peer on
// 127.0.0.1 sends it to the download of a book's picture, redirects
// included. Any address the answer sends to that is not the peer goes
// through a proxy that refuses at once (127.0.0.1, port 9), so nothing
// leaves the computer. One download serves every input, as the picture
// window's does for every download it makes.
// Reaches: TPictureDownload
#include "support/TFuzzEnvironment.h"
#include "support/TFuzzHttpPeer.h"

#include "core/TPictureDownload.h"


extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    TFuzzHttpPeer *peer = &TFuzzHttpPeer::instance();
    const QString folder = environment.freshProgramFolder();
    peer->answer = QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));

    // One download for the process, as the picture window keeps one for all
    // the downloads it makes: its network access (and the thread behind it)
    // is set up once, not at each input.
    static TPictureDownload *download = [] {
        auto *d = new TPictureDownload;
        TPictureDownload::Limits limits;
        limits.timeoutMs = 1000;
        limits.maxBytes = 1024 * 1024;
        d->setLimits(limits);
        return d;
    }();
    const QUrl address(QStringLiteral("http://127.0.0.1:%1/couverture.jpg").arg(peer->serverPort()));
    download->run(address, folder + QStringLiteral("/couverture.jpg"));
    return 0;
}
