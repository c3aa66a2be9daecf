#include "ui/core/TApplication.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    return TApplication::run(app);
}
