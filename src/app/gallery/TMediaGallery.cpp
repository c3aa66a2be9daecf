/*
 * Renders the media frames and their dialogs to picture files in a folder, using a scratch program
 * folder under the temporary path that is removed before and after. Three covers are painted into
 * its Images folder, and a configuration and a TMediaServices are pointed there, with a fixed
 * keyword list given as the keywords in use. The frames are laid out on a throwaway page and saved
 * directly. Each dialog is captured through grabModal, which installs a TModalRunner driver before
 * the dialog opens and clears it afterwards. The result is false as soon as any one picture
 * failed, but every picture is still attempted.
 */
#include "TMediaGallery.h"

#include "app/gallery/TGallery.h"
#include "ui/media/TChima.h"
#include "ui/media/TKeywordsForm.h"
#include "ui/media/TKeywordsFrame.h"
#include "ui/media/TLinkForm.h"
#include "ui/media/TLinkFrame.h"
#include "ui/media/TMediaServices.h"
#include "ui/media/TPictureForm.h"
#include "ui/media/TPictureFrame.h"
#include "ui/media/TViewIma.h"
#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "ui/widgets/TModalRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

namespace {

bool save(QWidget &widget, const QString &folder, const QString &name)
{
    return TGallery::saveWidget(widget, folder, name);
}

// A cover of a book: a coloured gradient with its title.
QString makeCover(const QString &folder, const QString &name, const QString &title, QColor colour, QSize size)
{
    // RGB32 has no alpha; the gradient fill below covers every pixel, so the image starts
    // uninitialised but ends fully painted.
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, size.height());
    gradient.setColorAt(0, colour.lighter(160));
    gradient.setColorAt(1, colour.darker(140));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    // The title size follows the cover width, never under 8 points: 300 pixels wide gives 25
    // points, 200 gives 16.
    font.setPointSize(qMax(8, size.width() / 12));
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(image.rect().adjusted(10, 10, -10, -10), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                     title);
    // Since a one-pixel outline extends one pixel past a rectangle's right and bottom, insetting
    // those sides by 7 leaves the frame 6 pixels from every edge.
    painter.drawRect(image.rect().adjusted(6, 6, -7, -7));
    painter.end();
    const QString path = folder + QLatin1Char('/') + name;
    // With no format given, QImage picks it from the suffix, so the three covers come out as JPEG,
    // PNG and BMP.
    image.save(path);
    return path;
}

// Grabs a modal dialog when it opens, then closes it.
bool grabModal(const QString &folder, const QString &name, const std::function<void(QDialog &)> &prepare,
               const std::function<void()> &open)
{
    bool ok = false;
    // The driver gets the opened dialog, lets prepare adjust it, saves it and answers Rejected as
    // the dialog's result. It captures ok and both callbacks by reference.
    TModalRunner::setDriver([&](QDialog &dialog) {
        if (prepare)
            prepare(dialog);
        ok = save(dialog, folder, name);
        return int(QDialog::Rejected);
    });
    // The callback must open a dialog; if none reaches the driver, ok stays false.
    open();
    // Clearing the driver keeps later dialogs from being grabbed and from reaching this lambda
    // after its captured locals are gone.
    TModalRunner::setDriver(nullptr);
    return ok;
}

} // namespace

bool renderMediaGallery(const QString &folder)
{
    const QString program = QDir::tempPath() + QStringLiteral("/tomary-gallery-media");
    QDir(program).removeRecursively();
    const QString pictures = program + QStringLiteral("/Images");
    QDir().mkpath(pictures);
    const QString hugo = makeCover(pictures, QStringLiteral("Les Misérables.jpg"), QStringLiteral("Les Misérables"),
                                   QColor(40, 70, 140), QSize(300, 450));
    const QString zola = makeCover(pictures, QStringLiteral("Germinal.png"), QStringLiteral("Germinal"),
                                   QColor(140, 50, 40), QSize(320, 480));
    makeCover(pictures, QStringLiteral("Nana.bmp"), QStringLiteral("Nana"), QColor(60, 120, 60), QSize(200, 300));
    // The configuration is built on the scratch folder, and RepertImages is aimed at the covers so
    // the forms browse there.
    TConfiguration config(program);
    config.RepertImages = pictures;
    TMediaServices services(config, &TGallery::interaction());
    // The same nine keywords also feed the keyword chooser below.
    services.keywordsInUse = [] {
        return QStringList{QStringLiteral("aventure"), QStringLiteral("classique"), QStringLiteral("enfance"),
                           QStringLiteral("guerre"),   QStringLiteral("histoire"),  QStringLiteral("mine"),
                           QStringLiteral("Paris"),    QStringLiteral("roman"),     QStringLiteral("société")};
    };
    // Each save is folded in with &=, so one failure makes the result false without stopping the
    // rest.
    bool ok = true;

    // The three frames as an editor places them.
    auto frames = [&](const QString &name, bool edit, const QStringList &pictureList, const QStringList &links,
                      const QString &keywords) {
        // The frames are children of this stack page, so they are destroyed with it when each call
        // of the lambda returns.
        QWidget page;
        page.setWindowTitle(QStringLiteral("Frames"));
        auto *layout = new QVBoxLayout(&page);
        auto *pictureFrame = new TPictureFrame(services, &page);
        auto *linkFrame = new TLinkFrame(services, &page);
        auto *keywordsFrame = new TKeywordsFrame(services, &page);
        pictureFrame->setKeepVisible(true);
        for (auto *f : std::initializer_list<QWidget *>{pictureFrame, linkFrame, keywordsFrame})
            layout->addWidget(f);
        pictureFrame->SetEditMode(edit);
        linkFrame->SetEditMode(edit);
        keywordsFrame->SetEditMode(edit);
        pictureFrame->fill(pictureList, pictures);
        linkFrame->fill(links);
        keywordsFrame->SetText(keywords);
        page.resize(340, 380);
        ok &= save(page, folder, name);
    };
    frames(QStringLiteral("media-frames-edit"), true, {hugo, zola},
           {QStringLiteral("https://fr.wikipedia.org/wiki/Les_Misérables"), pictures}, QStringLiteral("roman histoire"));
    // Every list holds "...", which fills the frames for the several-values picture.
    frames(QStringLiteral("media-frames-multiple"), true, {QStringLiteral("...")}, {QStringLiteral("...")},
           QStringLiteral("..."));
    frames(QStringLiteral("media-frames-readonly"), false, {zola}, {QStringLiteral("www.zola.fr")},
           QStringLiteral("roman mine"));

    TLinkForm linkForm(config, TGallery::interaction(), services.opener());
    ok &= grabModal(folder, QStringLiteral("link-form"), nullptr, [&] {
        QString link = QStringLiteral("https://fr.wikipedia.org/wiki/Germinal");
        TLinkType type = TLinkType::ltURL;
        // The title is translated in the TLinkFrame context, so it matches the text that frame
        // uses for adding a link.
        linkForm.execute(QCoreApplication::translate("TLinkFrame", "Ajout d'un lien"), link, type, 0);
    });

    TPictureForm pictureForm(services);
    ok &= grabModal(
        folder, QStringLiteral("picture-form"),
        [](QDialog &dialog) {
            // The cast relies on the driver receiving pictureForm itself.
            auto &form = static_cast<TPictureForm &>(dialog);
            form.linkEdit()->setText(QStringLiteral("https://images.example.org/couvertures/hugo-miserables.jpg"));
            form.renameBox()->setChecked(true);
        },
        [&] { pictureForm.execute(pictures, QStringLiteral("Victor Hugo")); });

    ok &= grabModal(
        folder, QStringLiteral("picture-chooser"),
        [&](QDialog &dialog) {
            auto &chooser = static_cast<TChima &>(dialog);
            // The Germinal cover is both selected and previewed, so the chooser shows a picture.
            chooser.selectFile(zola);
            chooser.preview(zola);
        },
        [&] { TChima::choose(nullptr, pictures, false, {config.BookColor, config.BookColorTo}); });

    // The viewer opens on both covers, starting at the first.
    ok &= grabModal(folder, QStringLiteral("picture-viewer"), nullptr,
                    [&] { TViewIma::view(nullptr, {hugo, zola}, 0); });

    TKeywordsForm keywordsForm(config);
    ok &= grabModal(
        folder, QStringLiteral("keywords-form"),
        [](QDialog &dialog) { static_cast<TKeywordsForm &>(dialog).setUnfolded(true); },
        [&] {
            QString text = QStringLiteral("roman histoire");
            // The chooser starts from two chosen words and the in-use list.
            keywordsForm.ChooseKeywords(text, services.keywordsInUse(), 0);
        });
    // Removed only after every dialog is done, so the covers existed while being shown.
    QDir(program).removeRecursively();
    return ok;
}
