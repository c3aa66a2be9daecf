// tomary-gallery: renders every window of Tomary offscreen into PNG files,
// so the program can be looked at without a display.
//   tomary-gallery OUTPUT_FOLDER [BOOK_FILE.LIV]
#include "app/gallery/TGallery.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        qWarning("usage: tomary-gallery OUTPUT_FOLDER [BOOK_FILE.LIV]");
        return 2;
    }
    return TGallery::render(arguments.at(0), arguments.value(1));
}
