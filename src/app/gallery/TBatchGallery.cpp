#include "TBatchGallery.h"

#include "app/gallery/TGallery.h"
#include "library/TLibrary.h"
#include "ui/core/TMain.h"
#include "ui/core/TMainCommands.h"
#include "ui/editing/TTransferCommands.h"
#include "ui/editing/TTransferForm.h"

#include <QDir>

bool renderBatchGallery(const QString &folder, TMain &main, TLibrary &library)
{
    bool ok = true;
    TTransferForm &transfer = main.commands().transferCommands().form();
    transfer.prepare(3, TGradientBackground::Surface::BooksTab);
    transfer.setTarget(QDir(library.configuration().programFolder()).filePath(QStringLiteral("Archives.LIV")));
    ok &= TGallery::saveWidget(transfer, folder, QStringLiteral("transfer-books"));
    transfer.prepare(1, TGradientBackground::Surface::SearchTab);
    ok &= TGallery::saveWidget(transfer, folder, QStringLiteral("transfer-book-search"));
    transfer.hide();
    return ok;
}
