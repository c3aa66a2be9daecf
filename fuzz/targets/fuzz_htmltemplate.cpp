// An HTML export template as the user edits it (UTF-8 text): its record
// block found and the page made for a few books with every kind of value.
// Reaches: TExportWriters
#include "support/TFuzzEnvironment.h"
#include "support/TFuzzInteraction.h"

#include "core/TConfiguration.h"
#include "data/TBookCollection.h"
#include "data/TCollections.h"
#include "exchange/TExportList.h"
#include "exchange/TExportWriters.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TFuzzEnvironment &environment = TFuzzEnvironment::instance();
    const QString folder = environment.freshProgramFolder();
    TFuzzInteraction ui(TFuzzEnvironment::answerSeed(size));
    TConfiguration config(folder);
    TCollections collections(config, ui);
    // The first book carries markup characters, braces, an author, comments with CR LF, CR and LF
    // line ends, and a picture name "absente.jpg"; the second book is added with no values set, so
    // the page is made for both a full record and an empty one.
    TBook *a = collections.books().addNew();
    a->SetTitle(QStringLiteral("<b>{Titre}</b> & {Auteur}"));
    a->AppendAuthor(QStringLiteral("Hugo"), QStringLiteral("Victor"), QString(), QStringLiteral("Auteur"));
    a->SetComments(QStringLiteral("un\r\ndeux\rtrois\nquatre"));
    a->Pictures.append(QStringLiteral("absente.jpg"));
    collections.books().addNew();

    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    // Any of CR LF, CR or LF ends a line, and CR LF is tried first, so "a\r\nb\rc" gives three
    // lines rather than four.
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // The result is not kept; HtmlPage receives the same lines.
    FindRecordBlock(lines);
    const TExportList list = TExportList::fromCollections(TExportKind::Books, collections, false);
    TPictureOptions options;
    options.baseFolder = folder;
    // Every picture path gets the same 800 by 600 size.
    options.pictureSize = [](const QString &) { return QSize(800, 600); };
    QString message;
    HtmlPage(list, lines, options, folder + QStringLiteral("/page.html"), &message);
    return 0;
}
