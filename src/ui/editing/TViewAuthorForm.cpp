/*
 * Shows one author read-only. The constructor embeds a picture frame and a link frame that share
 * one TMediaServices owned by the dialog, then makes the dialog's widgets read-only. load() can
 * refill the same dialog for another author, and run() shows it modally.
 */
#include "TViewAuthorForm.h"

#include "core/TClock.h"
#include "core/TConfiguration.h"
#include "data/TAuthor.h"
#include "editing/TAuthorAge.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/widgets/TViewLook.h"
#include "ui/media/TLinkFrame.h"
#include "ui/media/TMediaServices.h"
#include "ui/media/TPictureFrame.h"
#include "ui_TViewAuthorForm.h"

TViewAuthorForm::TViewAuthorForm(const TConfiguration &config, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TViewAuthorForm>())
    , m_config(config)
    , m_media(std::make_unique<TMediaServices>(config))
{
    ui->setupUi(this);
    // Set on the shared services before either frame is built on them.
    m_media->viewCode = 1;
    // Both frames are parented inside their group frames, so Qt deletes them; the raw pointers are
    // only for access.
    m_pictures = new TPictureFrame(*m_media, ui->frmPictures);
    m_links = new TLinkFrame(*m_media, ui->frmLinks);
    ui->frmPictures->layout()->addWidget(m_pictures);
    ui->frmLinks->layout()->addWidget(m_links);
    // Their groups already say what they hold.
    m_pictures->setLabelVisible(false);
    m_links->setLabelVisible(false);
    m_pictures->setKeepVisible(true);
    // Runs after the frames have been added to the layouts, so they are already inside the dialog
    // when it is made read-only.
    TViewLook::makeReadOnly(this);
}

TViewAuthorForm::~TViewAuthorForm() = default;

void TViewAuthorForm::load(const TAuthor &author, TGradientBackground::Surface surface)
{
    TGradientBackground::apply(this, surface, m_config);
    // The period field's caption comes from the ChampPerso setting rather than a fixed text.
    ui->lblPeriod->setText(m_config.ChampPerso);
    TViewLook::setText(ui->edtName, author.FormattedName(true));
    TViewLook::setText(ui->edtBirthDate, author.BirthDate());
    TViewLook::setText(ui->edtBirthPlace, author.BirthPlace());
    TViewLook::setText(ui->edtDeathDate, author.DeathDate());
    TViewLook::setText(ui->edtDeathPlace, author.DeathPlace());
    // The age is worked out from the birth and death dates against today's date from appClock().
    TViewLook::setText(ui->edtAge,
                       authorAgeText(m_config, author.BirthDate(), author.DeathDate(), appClock().today()));
    TViewLook::setText(ui->edtNationality, author.Nationality());
    TViewLook::setText(ui->edtPeriod, author.Period());
    TViewLook::setMemo(ui->memComments, author.Comments());
    // The picture names are passed with the RepertImagesAuteur folder.
    m_pictures->fill(author.Pictures.toStringList(), m_config.RepertImagesAuteur);
    m_links->fill(author.Links.toStringList());
    // Focus is put back on Close at each load, since the dialog can be reused.
    ui->btnClose->setFocus();
}

int TViewAuthorForm::run()
{
    return TModalRunner::exec(*this);
}
