// tomary-cli: the command-line companion of Tomary, for scripting over the
// same library files. It links the widget-free core only.
#include "TCliCommands.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tomary-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TOMARY_VERSION_TEXT));
    return TCliCommands::run(QCoreApplication::arguments().mid(1));
}
