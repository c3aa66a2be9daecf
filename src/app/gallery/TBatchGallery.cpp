/*
 * Pictures the batch dialogs of the main window into the gallery folder: the transfer form on two
 * tabs, the price codes over a copy of the library's list, the replace form and a preview of a
 * replace, and the books list coloured by broken picture links. Every picture goes through
 * TGallery::saveWidget, and its result is folded into one flag, so a failed picture does not stop
 * the ones after it. The dialogs are hidden once pictured.
 */
#include "TBatchGallery.h"

#include "app/gallery/TGallery.h"
#include "data/TBook.h"
#include "library/TLibrary.h"
#include "library/TPictureLinks.h"
#include "ui/core/TMain.h"
#include "ui/core/TMainCommands.h"
#include "ui/editing/TPriceCodeForm.h"
#include "ui/editing/TReplaceForm.h"
#include "ui/editing/TReplacePreviewForm.h"
#include "ui_TReplaceForm.h"
#include "ui/editing/TTransferCommands.h"
#include "ui/editing/TTransferForm.h"

#include <QDir>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

bool renderBatchGallery(const QString &folder, TMain &main, TLibrary &library)
{
    // Only ever goes from true to false: each picture ANDs its result in with &=.
    bool ok = true;
    TTransferForm &transfer = main.commands().transferCommands().form();
    // The transfer form belongs to the main window's commands; it is prepared once for the books
    // tab surface and, below, again for the search tab.
    transfer.prepare(3, TGradientBackground::Surface::BooksTab);
    // The target lies in the library's own program folder, so the picture shows a path beside the
    // book file.
    transfer.setTarget(QDir(library.configuration().programFolder()).filePath(QStringLiteral("Archives.LIV")));
    ok &= TGallery::saveWidget(transfer, folder, QStringLiteral("transfer-books"));
    transfer.prepare(1, TGradientBackground::Surface::SearchTab);
    ok &= TGallery::saveWidget(transfer, folder, QStringLiteral("transfer-book-search"));
    transfer.hide();

    // The price codes of the first book's publisher, in a copy of the list.
    {
        // The codes added below go into this separate collection, filled from the library's list,
        // and never into library.priceCodes().
        TPriceCodeCollection codes(library.configuration(), library.interaction());
        codes.CopyFrom(library.priceCodes());
        // With no books, "Folio" is used, so the two codes added for it still share one publisher.
        const QString publisher =
            library.books().isEmpty() ? QStringLiteral("Folio") : library.books().at(0)->Publisher();
        codes.add({publisher, TPriceCode::allCollections(), QStringLiteral("F1;F2"), QStringLiteral("5,50")});
        codes.add({publisher, TPriceCode::allCollections(), QStringLiteral("F3"), QStringLiteral("6,80")});
        codes.add({QStringLiteral("Pocket"), TPriceCode::allCollections(), QStringLiteral("P1"), QStringLiteral("4")});
        TPriceCodeForm form(codes, library.books(), &main);
        // At least 640 by 400 pixels, larger if the form's size hint asks for more.
        form.resize(form.sizeHint().expandedTo(QSize(640, 400)));
        auto *publishers = form.findChild<QListWidget *>(QStringLiteral("lstPublishers"));
        // MatchFixedString matches the whole name without regard to case; if the publisher is not
        // listed, the current item is left as it is.
        const auto found = publishers->findItems(publisher, Qt::MatchFixedString);
        if (!found.isEmpty())
            publishers->setCurrentItem(found.first());
        ok &= TGallery::saveWidget(form, folder, QStringLiteral("price-codes"));
        form.hide();
    }

    // Replace: books with the title chosen, then the authors' fields.
    {
        TReplaceForm replace(&main);
        replace.form().edtSearch->setText(QStringLiteral("Dupont"));
        replace.form().edtReplacement->setText(QStringLiteral("Durand"));
        replace.form().chkPartial->setChecked(true);
        replace.findChild<QRadioButton *>(QStringLiteral("rbBookField4"))->setChecked(true);
        ok &= TGallery::saveWidget(replace, folder, QStringLiteral("replace-books"));
        // The same form is pictured a second time, switched to the authors with case ignored.
        replace.form().rbAuthors->setChecked(true);
        replace.form().chkIgnoreCase->setChecked(true);
        ok &= TGallery::saveWidget(replace, folder, QStringLiteral("replace-authors"));
        replace.hide();
        // The preview of a partial replace in the titles.
        TReplace::Request request;
        request.field = 4;
        request.search = QStringLiteral("le");
        request.replacement = QStringLiteral("LE");
        request.partial = true;
        // Only preview is called on it; its result fills the preview form along with the request's
        // target.
        TReplace dryRun(library.collections(), library.interaction());
        TReplacePreviewForm preview(request.target, dryRun.preview(request), &main);
        ok &= TGallery::saveWidget(preview, folder, QStringLiteral("replace-preview"));
        preview.hide();
    }

    // The books coloured by their picture links (the third one's file is gone).
    {
        TPictureLinks links(library.collections(), library.configuration(), library.interaction());
        // Broken links are shown only for this picture and switched off again afterwards.
        links.setShowBroken(TPictureLinks::Kind::Books, true);
        main.refreshLists();
        main.tabs()->setCurrentIndex(0);
        // Only the first row selected, so the colours show.
        main.grid(TGridKind::Books).SelectionModel().SetSelection({1});
        ok &= TGallery::saveWidget(main, folder, QStringLiteral("main-books-bad-links"));
        links.setShowBroken(TPictureLinks::Kind::Books, false);
        // Refreshed again so the lists lose the broken-link colours once the picture is taken.
        main.refreshLists();
    }
    return ok;
}
