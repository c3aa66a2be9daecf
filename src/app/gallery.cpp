// tomary-gallery: renders every window of Tomary offscreen into PNG files,
// so the program can be looked at without a display.
//   tomary-gallery [--language NAME] OUTPUT_FOLDER [BOOK_FILE.LIV]
// With --language, the windows are drawn in that interface language (a module
// of languages/ beside the program, named as the options list it) and each
// picture gets a text file beside it with the window's visible texts.
#include "app/gallery/TGallery.h"
#include "core/TLanguages.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const qsizetype option = arguments.indexOf(QStringLiteral("--language"));
    if (option >= 0) {
        const QString name = arguments.value(option + 1);
        arguments.remove(option, qMin(qsizetype(2), arguments.size() - option));
        const auto languages =
            TLanguages::list(QCoreApplication::applicationDirPath() + QStringLiteral("/languages"), QStringLiteral("tomary"));
        const auto language = TLanguages::find(languages, name);
        if (!language || !TLanguages::load(*language)) {
            qWarning("tomary-gallery: no language module named \"%s\"", qPrintable(name));
            return 2;
        }
        TGallery::setWriteTexts(true);
        TGallery::setLanguages(languages);
    }
    if (arguments.isEmpty()) {
        qWarning("usage: tomary-gallery [--language NAME] OUTPUT_FOLDER [BOOK_FILE.LIV]");
        return 2;
    }
    return TGallery::render(arguments.at(0), arguments.value(1));
}
