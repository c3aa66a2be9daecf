/*
 * A modal dialog that looks books up in web sources, either for one book being edited or to add
 * several new books to the base. Searches go through m_source, which is either one source or a
 * chain built from the user's source list. Results come back in sourceFinished, steered by
 * m_pending: a search, the details of one row, or the details needed before accepting. Each
 * fetched book is cached in m_cache under the source key and its ASIN. The detail boxes show the
 * cache's current book, and storeBack must run before that book changes, or edits in the boxes are
 * lost.
 */
#include "TWebServiceForm.h"
#include "ui_TWebServiceForm.h"

#include "core/TConfiguration.h"
#include "core/TUserInteraction.h"
#include "data/TAuthorCollection.h"
#include "data/TBookCollection.h"
#include "data/TCollections.h"
#include "editing/TDuplicateFinder.h"
#include "lookup/TAmazonWebService.h"
#include "lookup/TEcbRates.h"
#include "lookup/TLookupAuthors.h"
#include "lookup/TLookupPictures.h"
#include "core/TDesktopOpener.h"
#include "ui/media/TMediaServices.h"
#include "ui/media/TPictureFrame.h"
#include "lookup/TWebBookSource.h"
#include "ui/widgets/TModalRunner.h"
#include "ui/widgets/TSystemOpener.h"

#include <QActionGroup>
#include <QDesktopServices>
#include <QDir>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QNetworkInformation>
#include <QPainter>
#include <QVBoxLayout>
#include <QPixmap>
#include <QUrl>

using TLookupRules::Criterion;

namespace {

// An empty folder setting falls back to a "TomaryCache" folder inside the system's temporary
// folder.
QString cacheFolderOf(const TConfiguration &config)
{
    const QString folder = config.cacheFolder();
    return folder.isEmpty() ? QDir::temp().filePath(QStringLiteral("TomaryCache")) : folder;
}

// Sets the box's Base colour, its background, from a 0xRRGGBB value.
void setBase(QWidget *widget, unsigned rgb)
{
    QPalette p = widget->palette();
    p.setColor(QPalette::Base, QColor::fromRgb(rgb));
    widget->setPalette(p);
}

// The opener the dialog was given, looked up at each use.
class TForwardOpener final : public TDesktopOpener
{
public:
    // Holds a reference to the dialog's m_opener pointer, not the pointer's value. After setOpener
    // changes that pointer, the media services built around this object reach the new opener
    // without being rebuilt.
    explicit TForwardOpener(TDesktopOpener *const &target)
        : m_target(target)
    {
    }
    Result open(const QString &fileOrAddress) override { return m_target->open(fileOrAddress); }

private:
    TDesktopOpener *const &m_target;
};

// A service's country as a small flag: bands of colours, across or down.
void paintBands(QPainter &p, const QRect &r, std::initializer_list<unsigned> colours, bool vertical,
                std::initializer_list<int> weights = {})
{
    // Missing weights count as 1. Each band spans its share of the total. For three bands weighted
    // {1, 2, 1} across a width of 24, total is 4 and the bands run 0–6, 6–18 and 18–24.
    QList<int> w(weights);
    while (w.size() < int(colours.size()))
        w.append(1);
    int total = 0;
    for (int x : w)
        total += x;
    int at = 0;
    int i = 0;
    for (unsigned c : colours) {
        const int span = vertical ? r.width() : r.height();
        // Both edges come from the running sum, so integer rounding never leaves a gap: 14 high in
        // three equal bands gives 0–4, 4–9 and 9–14.
        const int from = span * at / total;
        at += w.at(i++);
        const int to = span * at / total;
        const QRect band = vertical ? QRect(r.left() + from, r.top(), to - from, r.height())
                                    : QRect(r.left(), r.top() + from, r.width(), to - from);
        p.fillRect(band, QColor::fromRgb(c));
    }
}

} // namespace

// The pixmap is 24×16. The drawn rectangle starts two rows down, so the top two rows stay
// transparent and the picture is 24×14.
QIcon TWebServiceForm::serviceIcon(int service)
{
    QPixmap pixmap(24, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QRect r(0, 2, 24, 14);
    switch (service) {
    case 0: // France
        paintBands(p, r, {0x0055A4, 0xFFFFFF, 0xEF4135}, true);
        break;
    case 1: // United States
        // Seven horizontal bands over 14 pixels make bands 2 high. The 10×8 block then covers the
        // first four bands at the left.
        paintBands(p, r, {0xB22234, 0xFFFFFF, 0xB22234, 0xFFFFFF, 0xB22234, 0xFFFFFF, 0xB22234}, false);
        p.fillRect(QRect(r.left(), r.top(), 10, 8), QColor::fromRgb(0x3C3B6E));
        break;
    case 2: // United Kingdom
        p.fillRect(r, QColor::fromRgb(0x012169));
        p.setPen(QPen(Qt::white, 3));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
        p.setPen(QPen(QColor::fromRgb(0xC8102E), 1));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomLeft());
        // r.center() here is (11, 8). The white cross bars are 5 wide (columns 9–13, rows 6–10),
        // and the narrower bars drawn over them are 3 wide.
        p.fillRect(QRect(r.center().x() - 2, r.top(), 5, r.height()), Qt::white);
        p.fillRect(QRect(r.left(), r.center().y() - 2, r.width(), 5), Qt::white);
        p.fillRect(QRect(r.center().x() - 1, r.top(), 3, r.height()), QColor::fromRgb(0xC8102E));
        p.fillRect(QRect(r.left(), r.center().y() - 1, r.width(), 3), QColor::fromRgb(0xC8102E));
        break;
    case 3: // Canada
        paintBands(p, r, {0xD80621, 0xFFFFFF, 0xD80621}, true, {1, 2, 1});
        p.fillRect(QRect(r.center().x() - 2, r.center().y() - 3, 5, 6), QColor::fromRgb(0xD80621));
        break;
    case 4: // Germany
        paintBands(p, r, {0x000000, 0xDD0000, 0xFFCE00}, false);
        break;
    case 5: // Italy
        paintBands(p, r, {0x009246, 0xFFFFFF, 0xCE2B37}, true);
        break;
    case 6: // Spain
        paintBands(p, r, {0xAA151B, 0xF1BF00, 0xAA151B}, false, {1, 2, 1});
        break;
    // Any service number outside 0–6 gets a plain grey rectangle.
    default:
        p.fillRect(r, QColor::fromRgb(0x808080));
        break;
    }
    // The frame is shrunk by one pixel on the right and bottom because a one-pixel outline of a
    // QRect covers one pixel beyond its width and height.
    p.setPen(QColor::fromRgb(0x606060));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.end();
    return QIcon(pixmap);
}

TWebServiceForm::TWebServiceForm(TCollections &collections, TUserInteraction &interaction, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::TWebServiceForm>())
    , m_c(collections)
    , m_config(collections.configuration())
    , m_interaction(interaction)
{
    ui->setupUi(this);
    m_pictures = new TLookupPictures(this);
    m_pictures->setProxy(&m_config);
    m_systemOpener = std::make_unique<TSystemOpener>();
    m_opener = m_systemOpener.get();
    // The forwarding opener is built after m_opener is set and before the media services, which
    // keep it for their whole life.
    m_forwardOpener = std::make_unique<TForwardOpener>(m_opener);
    m_media = std::make_unique<TMediaServices>(m_config, &m_interaction, m_forwardOpener.get());
    auto *pictureLayout = new QVBoxLayout(ui->frmPicture);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    m_pictureFrame = new TPictureFrame(*m_media, ui->frmPicture);
    m_pictureFrame->setKeepVisible(true);
    pictureLayout->addWidget(m_pictureFrame);

    // Each import field is paired with its label and its box. The picture count label goes with
    // the picture frame. The list drives the context menus and updateFieldLabels.
    m_fields = {
        {TImportField::Cycle, ui->lblCycle, ui->edtCycle},
        {TImportField::Volume, ui->lblVolume, ui->edtVolume},
        {TImportField::Format, ui->lblFormat, ui->edtFormat},
        {TImportField::Dimensions, ui->lblDimensions, ui->edtDimensions},
        {TImportField::Weight, ui->lblWeight, ui->edtWeight},
        {TImportField::ISBNCode, ui->lblISBN, ui->edtISBN},
        {TImportField::EANCode, ui->lblEAN, ui->edtEAN},
        {TImportField::PublisherYear, ui->lblYear, ui->edtYear},
        {TImportField::Publisher, ui->lblPublisher, ui->edtPublisher},
        {TImportField::NbPages, ui->lblPages, ui->edtPages},
        {TImportField::Cost, ui->lblPrice, ui->edtPrice},
        {TImportField::Links, ui->lblLink, ui->edtLink},
        {TImportField::Comments, ui->lblComment, ui->edtComment},
        {TImportField::Pictures, ui->lblPictureCount, m_pictureFrame},
    };
    // A right click on either the label or the box opens the same "ignore this field" menu. The
    // FieldWidget is captured by value.
    for (const FieldWidget &f : m_fields) {
        for (QWidget *w : {static_cast<QWidget *>(f.label), f.edit}) {
            w->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(w, &QWidget::customContextMenuRequested, this,
                    [this, f, w](const QPoint &at) { fieldMenu(f, w->mapToGlobal(at)); });
        }
    }
    // The code box gets its own menu: the standard edit menu plus the EAN conversion.
    ui->edtCode->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui->edtCode, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { codeMenu(ui->edtCode->mapToGlobal(at)); });

    // The sources' drop-down, filled on opening from LookupSources.
    ui->btnSearch->setMenu(new QMenu(ui->btnSearch));
    m_rates = new TEcbRates(this);
    // The rates a converted price was converted at, beside its currency.
    {
        m_ratesLabel = new QLabel(ui->pnlDetails);
        m_ratesLabel->setObjectName(QStringLiteral("lblRates"));
        m_ratesLabel->setEnabled(false);
        // The currency label's grid cell is read and the label is taken out. The label and the
        // rates label are then put side by side in a new widget placed in that same cell, so the
        // grid keeps its shape.
        int row = 0, column = 0, rows = 1, columns = 1;
        ui->layFields->getItemPosition(ui->layFields->indexOf(ui->lblCurrency), &row, &column, &rows, &columns);
        ui->layFields->removeWidget(ui->lblCurrency);
        auto *cell = new QWidget(ui->pnlDetails);
        auto *line = new QHBoxLayout(cell);
        line->setContentsMargins(0, 0, 0, 0);
        line->addWidget(ui->lblCurrency);
        line->addWidget(m_ratesLabel, 1);
        ui->layFields->addWidget(cell, row, column, rows, columns);
    }

    connect(ui->btnSearch, &QToolButton::clicked, this, &TWebServiceForm::search);
    connect(ui->btnStop, &QPushButton::clicked, this, &TWebServiceForm::stop);
    connect(ui->btnFirst, &QToolButton::clicked, this, [this] { showPage(1); });
    connect(ui->btnPrevious, &QToolButton::clicked, this, [this] { showPage(m_paging.page - 1); });
    connect(ui->btnNext, &QToolButton::clicked, this, [this] { showPage(m_paging.page + 1); });
    connect(ui->btnLast, &QToolButton::clicked, this, [this] { showPage(m_paging.pageCount); });
    // The window moves by 252 pixels, about half the 503-pixel difference between the 800 and 297
    // widths. While m_filling is set (state changed by code), the window neither moves nor changes
    // mode.
    connect(ui->btnDetails, &QToolButton::toggled, this, [this](bool on) {
        if (m_filling)
            return;
        // The window keeps about its centre as the panel opens or closes.
        move(x() + (on ? -252 : 252), y());
        setDetailed(on);
    });
    // Either radio button changing sets the criterion from the code button's state, then refreshes
    // the code box colour and the buttons.
    for (QRadioButton *rb : {ui->rbCode, ui->rbAuthorTitle}) {
        connect(rb, &QRadioButton::toggled, this, [this] {
            m_criterion = ui->rbCode->isChecked() ? Criterion::Code : Criterion::AuthorTitle;
            updateCodeColour();
            updateEnabling();
        });
    }
    for (QLineEdit *e : {ui->edtCode, ui->edtAuthor, ui->edtTitle}) {
        connect(e, &QLineEdit::textChanged, this, [this] {
            updateCodeColour();
            updateEnabling();
        });
        connect(e, &QLineEdit::returnPressed, this, &TWebServiceForm::search);
    }
    // textEdited fires only on user typing, not on setText. The criterion therefore follows the
    // box the user types in, while boxes filled by OpenForBook leave the opening criterion alone.
    connect(ui->edtCode, &QLineEdit::textEdited, this, [this] { ui->rbCode->setChecked(true); });
    connect(ui->edtAuthor, &QLineEdit::textEdited, this, [this] { ui->rbAuthorTitle->setChecked(true); });
    connect(ui->edtTitle, &QLineEdit::textEdited, this, [this] { ui->rbAuthorTitle->setChecked(true); });
    // Moving in the result list shows that book. The selection (not the current row) drives the
    // caption's count of selected books.
    connect(ui->lstResults, &QListWidget::currentRowChanged, this, &TWebServiceForm::openResult);
    connect(ui->lstResults, &QListWidget::itemSelectionChanged, this, &TWebServiceForm::updateCaption);
    connect(ui->edtLink, &QLineEdit::textChanged, this, &TWebServiceForm::updateEnabling);
    connect(ui->btnWebPage, &QPushButton::clicked, this, &TWebServiceForm::openWebPage);
    // The edits in the boxes are stored into the book first, because the toggle rebuilds the
    // fields from the book and would otherwise drop them. The review buttons below follow the same
    // order.
    connect(ui->btnTitleToggle, &QPushButton::clicked, this, [this] {
        if (TCacheBook *b = m_cache.current()) {
            storeBack();
            b->toggleTitle();
            showFields(b->fields());
        }
    });
    connect(ui->btnReviewPrevious, &QToolButton::clicked, this, [this] {
        if (TCacheBook *b = m_cache.current()) {
            storeBack();
            b->previousReview();
            showFields(b->fields());
        }
    });
    connect(ui->btnReviewNext, &QToolButton::clicked, this, [this] {
        if (TCacheBook *b = m_cache.current()) {
            storeBack();
            b->nextReview();
            showFields(b->fields());
        }
    });
    // Reverses the cached book's picture order, then redisplays the pictures.
    connect(ui->btnInvertPictures, &QPushButton::clicked, this, [this] {
        if (TCacheBook *b = m_cache.current()) {
            std::reverse(b->pictureFiles.begin(), b->pictureFiles.end());
            refreshPictures();
        }
    });
    connect(ui->btnAuthorAdd, &QToolButton::clicked, this, &TWebServiceForm::addAuthor);
    connect(ui->lstAuthors, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { editAuthor(ui->lstAuthors->row(item)); });
    connect(ui->btnAuthorRemove, &QToolButton::clicked, this, [this] {
        if (TCacheBook *b = m_cache.current()) {
            TLookupAuthorList::remove(b->authors, ui->lstAuthors->currentRow());
            refreshAuthors();
        }
    });
    // moveUp and moveDown return the row the author ended on. That row is made current again after
    // the list is rebuilt, so repeated clicks keep moving the same author.
    connect(ui->btnAuthorUp, &QToolButton::clicked, this, [this] {
        if (TCacheBook *b = m_cache.current()) {
            const int row = TLookupAuthorList::moveUp(b->authors, ui->lstAuthors->currentRow());
            refreshAuthors();
            ui->lstAuthors->setCurrentRow(row);
        }
    });
    connect(ui->btnAuthorDown, &QToolButton::clicked, this, [this] {
        if (TCacheBook *b = m_cache.current()) {
            const int row = TLookupAuthorList::moveDown(b->authors, ui->lstAuthors->currentRow());
            refreshAuthors();
            ui->lstAuthors->setCurrentRow(row);
        }
    });
    connect(ui->lstAuthors, &QListWidget::currentRowChanged, this, &TWebServiceForm::updateEnabling);
    connect(ui->btnOk, &QPushButton::clicked, this, &TWebServiceForm::accept);
    // Ctrl held while clicking keeps the results after adding; without Ctrl the search is cleared
    // (see okAgain).
    connect(ui->btnOkAgain, &QPushButton::clicked, this, [this] {
        okAgain(QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier));
    });
    connect(ui->btnCancel, &QPushButton::clicked, this, &TWebServiceForm::reject);
    // The online state, when the system can tell it; online otherwise.
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        // The reachability is applied once now, then on every change. Only a Disconnected state
        // counts as offline.
        QNetworkInformation *info = QNetworkInformation::instance();
        auto apply = [this](QNetworkInformation::Reachability r) {
            setOnline(r != QNetworkInformation::Reachability::Disconnected);
        };
        apply(info->reachability());
        connect(info, &QNetworkInformation::reachabilityChanged, this, apply);
    }
    // The "again" button is shown only while Shift or Ctrl is held in the multi mode (see
    // keyPressEvent).
    ui->btnOkAgain->hide();
    updateEnabling();
}

TWebServiceForm::~TWebServiceForm()
{
    delete m_pictureFrame; // before the services it works with
    m_pictureFrame = nullptr;
    // The rates' signals to this dialog are cut so no rates handler runs during teardown. Running
    // lookups and picture downloads are then cancelled.
    m_rates->disconnect(this);
    if (m_source)
        m_source->cancel();
    m_pictures->cancel();
}

// Seven names, indexed by the service number that serviceIcon and setService use.
QStringList TWebServiceForm::serviceNames()
{
    return {QStringLiteral("Amazon FR"), QStringLiteral("Amazon US"), QStringLiteral("Amazon UK"),
            QStringLiteral("Amazon CA"), QStringLiteral("Amazon DE"), QStringLiteral("Amazon IT"),
            QStringLiteral("Amazon ES")};
}

// Going offline disables the search button through updateEnabling; search() also refuses to run
// while offline.
void TWebServiceForm::setOnline(bool online)
{
    m_online = online;
    updateEnabling();
}

void TWebServiceForm::setAuthorEditor(AuthorEditor editor)
{
    m_authorEditor = std::move(editor);
    updateEnabling();
}

// A null opener restores the system opener. Through the forwarding opener, the media services
// follow the change.
void TWebServiceForm::setOpener(TDesktopOpener *opener)
{
    m_opener = opener ? opener : m_systemOpener.get();
}

// Ignored while the current source is busy. Out-of-range numbers are clamped, e.g. 9 becomes 6 and
// -1 becomes 0. The old source is deleted so the next makeSource builds one for the new service.
void TWebServiceForm::setService(int service)
{
    if (m_source && m_source->isBusy())
        return;
    m_service = qBound(0, service, int(serviceNames().size()) - 1);
    ui->btnSearch->setToolTip(serviceNames().at(m_service));
    ui->btnSearch->setIcon(serviceIcon(m_service));
    delete m_source;
    m_source = nullptr;
}

// Keys the cache by service and source choice, e.g. "2/-1" for service 2 with all sources. Books
// fetched through another source or country are never mixed up.
QString TWebServiceForm::sourceKey() const
{
    return QString::number(m_service) + u'/' + QString::number(m_choice);
}

QStringList TWebServiceForm::orderedSourceNames()
{
    const QStringList names = TLookupSources::parse(m_config.LookupSources);
    // A catalogue the caller makes needs no keys of the settings.
    bool keys = bool(m_factory);
    // Without a caller's factory, the catalogue's keys are read from the settings only when the
    // list names the catalogue. The keys count as present only if both are non-empty.
    if (!keys && names.contains(QStringLiteral("catalogue"))) {
        m_config.readCatalogueKeys();
        keys = !m_config.catalogueAccessKey.isEmpty() && !m_config.catalogueSecretKey.isEmpty();
    }
    return TLookupSources::usable(names, keys);
}

// The catalogue comes from the caller's factory when set, otherwise from a web service configured
// from the settings for that country. Every source made is recorded in m_parts so applyPrices can
// reach it before each request.
TLookupSource *TWebServiceForm::makeNamedSource(const QString &name, int service, QObject *parent)
{
    TLookupSource *source = nullptr;
    if (name == QLatin1String("catalogue")) {
        if (m_factory) {
            source = m_factory(service, parent);
        } else {
            auto *amazon = new TAmazonWebService(parent);
            amazon->applySettings(m_config);
            amazon->setWebSite(TAmazonWebService::webSiteOfSetting(service));
            source = amazon;
        }
    } else if (m_namedFactory) {
        source = m_namedFactory(name, parent);
    } else {
        source = TLookupSources::make(name, m_config, parent);
    }
    if (source)
        m_parts.append(source);
    return source;
}

// Does nothing while a source exists; setService and chooseSource delete it to force a rebuild.
void TWebServiceForm::makeSource()
{
    if (m_source)
        return;
    // Parts already destroyed leave null guarded pointers. They are dropped here so m_parts does
    // not grow across rebuilds.
    m_parts.removeIf([](const QPointer<TLookupSource> &p) { return p.isNull(); });
    if (m_choice >= 0 && m_choice < m_choices.size()) {
        const TLookupSources::Choice &chosen = m_choices.at(m_choice);
        m_source = makeNamedSource(chosen.name, chosen.webService >= 0 ? chosen.webService : m_service, this);
    } else {
        // Every source in the user's order; one alone is asked directly.
        const QStringList names = orderedSourceNames();
        // A lone source is asked directly. If it cannot be made, the code falls through to a chain
        // of whatever sources can be made.
        if (names.size() == 1)
            m_source = makeNamedSource(names.first(), m_service, this);
        if (!m_source) {
            std::vector<TLookupSource *> parts;
            QStringList made;
            for (const QString &name : names) {
                if (TLookupSource *part = makeNamedSource(name, m_service, nullptr)) {
                    parts.push_back(part);
                    made.append(name);
                }
            }
            m_source = new TLookupChain(std::move(parts), made, this);
        }
    }
    // Both connections are made on every new source, because the old source and its connections
    // went with the deletion.
    connect(m_source, &TLookupSource::finished, this, &TWebServiceForm::sourceFinished);
    connect(m_source, &TLookupSource::progress, this, [this](qint64 received, qint64 total) {
        ui->barProgress->setRange(0, 1000);
        // When the total is unknown, the bar takes twice the received size as the whole, so it
        // sits at half. For example, 300 received of an unknown total gives 1000 × 300 / 600 =
        // 500.
        const qint64 whole = total > 0 ? total : 2 * received;
        ui->barProgress->setValue(whole > 0 ? int(1000 * received / whole) : 0);
    });
}

// ---- Opening -----------------------------------------------------------------------------

bool TWebServiceForm::OpenForBook(const QString &code, const QString &author, const QString &title,
                                  const QString &caption)
{
    // Single-book mode. The caption is set before reset so updateCaption in open() uses it.
    // Returns true only when the dialog closes with OK.
    m_editorCaption = caption;
    reset();
    m_multiple = false;
    ui->lstResults->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->edtCode->setText(code);
    ui->edtAuthor->setText(author);
    ui->edtTitle->setText(title);
    (TLookupRules::openingCriterion(code, m_config.SearchByCode) == Criterion::Code ? ui->rbCode
                                                                                      : ui->rbAuthorTitle)
        ->setChecked(true);
    open(false);
    // Runs the dialog modally until it closes; the chosen book stays in the cache for currentBook.
    return TModalRunner::exec(*this) == QDialog::Accepted;
}

bool TWebServiceForm::OpenForNewBooks(const QString &author)
{
    m_editorCaption.clear();
    reset();
    // Multi mode allows several results to be selected, one new book per selected result.
    m_multiple = true;
    ui->lstResults->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ui->edtAuthor->setText(author);
    (TLookupRules::openingCriterion(QString(), m_config.SearchByCode && author.isEmpty()) == Criterion::Code
         ? ui->rbCode
         : ui->rbAuthorTitle)
        ->setChecked(true);
    open(true);
    // Queued, so the search starts once the modal loop runs and the dialog is on screen.
    if (!author.isEmpty())
        QMetaObject::invokeMethod(this, &TWebServiceForm::search, Qt::QueuedConnection);
    TModalRunner::exec(*this);
    // True when any book was added during the run, even if the dialog was then closed with Cancel
    // after an "again" addition.
    return !m_added.isEmpty();
}

// Cancels any running lookup and download, then empties every list, cache and box. showFields({})
// runs after the cache is cleared, so the unit and currency labels fall back to their empty texts.
void TWebServiceForm::reset()
{
    if (m_source)
        m_source->cancel();
    m_pictures->cancel();
    m_added.clear();
    m_items.clear();
    m_cache.clear();
    m_found = 0;
    m_paging = {};
    m_pending = Pending::None;
    m_acceptQueue.clear();
    ui->edtCode->clear();
    ui->edtAuthor->clear();
    ui->edtTitle->clear();
    ui->lstResults->clear();
    ui->lblCount->clear();
    ui->lblPage->clear();
    ui->barProgress->setValue(0);
    showFields({});
    refreshAuthors();
    refreshPictures();
}

void TWebServiceForm::open(bool multiple)
{
    m_multiple = multiple;
    m_choice = -1;
    setService(m_config.WebService);
    fillSourceMenu();
    m_rates->applySettings(m_config);
    m_names = std::make_unique<TLookupAuthorNames>(m_config, &m_c.authors(), &m_c.books());
    // m_filling stops the toggle handler from moving the window. setDetailed then applies the
    // saved mode directly.
    m_filling = true;
    ui->btnDetails->setChecked(m_config.DetailedMode);
    m_filling = false;
    setDetailed(m_config.DetailedMode);
    ui->btnOk->setToolTip(
        multiple ? tr("Ajoute à la base un livre par résultat sélectionné.\n"
                      "Avec Ctrl ou Maj enfoncé : les ajoute et garde la fenêtre ouverte\n"
                      "(Ctrl garde les résultats, Maj vide la recherche).")
                 : tr("Reporte dans la fiche du livre les champs retenus du livre affiché\n"
                      "(clic droit sur un champ : \"Ignorer ce champ\")."));
    updateCaption();
    updateFieldLabels();
    updateCodeColour();
    updateEnabling();
    const bool hasInput = TLookupRules::hasInput(m_criterion, ui->edtCode->text(), ui->edtAuthor->text(),
                                                 ui->edtTitle->text());
    // With automatic search on and something to search for, the search is queued to run after the
    // dialog opens.
    if (m_config.AutomaticSearch && hasInput)
        QMetaObject::invokeMethod(this, &TWebServiceForm::search, Qt::QueuedConnection);
}

void TWebServiceForm::setDetailed(bool detailed)
{
    m_detailed = detailed;
    ui->pnlDetails->setVisible(detailed);
    // 800 pixels wide with the details, 297 without.
    layout()->invalidate();
    layout()->activate();
    // The layout is activated first so the panel's visibility change is in the size limits before
    // the resize.
    resize(detailed ? 800 : 297, height());
    // When called from code, the button is brought in line under m_filling so its handler does not
    // move the window again.
    if (ui->btnDetails->isChecked() != detailed) {
        m_filling = true;
        ui->btnDetails->setChecked(detailed);
        m_filling = false;
    }
}

// A single lookup shows the editor's caption, or the default search caption when there is none.
// Multi mode shows a caption built from the number of selected results.
void TWebServiceForm::updateCaption()
{
    if (!m_multiple) {
        setWindowTitle(m_editorCaption.isEmpty() ? TLookupRules::searchCaption() : m_editorCaption);
        return;
    }
    setWindowTitle(TLookupRules::newBooksCaption(int(ui->lstResults->selectedItems().size())));
}

// ---- Searching ---------------------------------------------------------------------------

void TWebServiceForm::fillSourceMenu()
{
    // A choice index no longer in the list falls back to -1, meaning all sources in order.
    m_choices = TLookupSources::choices(TLookupSources::parse(m_config.LookupSources));
    if (m_choice >= m_choices.size())
        m_choice = -1;
    QMenu *menu = ui->btnSearch->menu();
    menu->clear();
    // Old action groups are deleted by hand so they do not pile up under the menu at each opening.
    qDeleteAll(menu->findChildren<QActionGroup *>(Qt::FindDirectChildrenOnly));
    auto *group = new QActionGroup(menu);
    // Source titles are listed once each, even when several choices share a title; the list
    // becomes the "all sources" tooltip.
    QStringList titles;
    for (const TLookupSources::Choice &c : std::as_const(m_choices))
        if (!titles.contains(TLookupSources::titleOf(c.name)))
            titles.append(TLookupSources::titleOf(c.name));
    // The "all sources" entry carries -1 as its data, matching m_choice = -1, so showSourceChoice
    // can tick it like the others.
    QAction *all = menu->addAction(tr("Toutes les sources, dans l'ordre"), this, [this] { chooseSource(-1); });
    all->setCheckable(true);
    all->setData(-1);
    all->setToolTip(titles.join(QStringLiteral(", ")));
    group->addAction(all);
    menu->addSeparator();
    for (int i = 0; i < m_choices.size(); ++i) {
        QAction *a = menu->addAction(m_choices.at(i).title, this, [this, i] { chooseSource(i); });
        a->setCheckable(true);
        a->setData(i);
        group->addAction(a);
    }
    showSourceChoice();
}

void TWebServiceForm::showSourceChoice()
{
    // The menu's actions stay: one may be the action being triggered.
    for (QAction *a : ui->btnSearch->menu()->actions())
        if (a->isCheckable())
            a->setChecked(a->data().toInt() == m_choice);
    QStringList titles;
    for (const TLookupSources::Choice &c : std::as_const(m_choices))
        if (!titles.contains(TLookupSources::titleOf(c.name)))
            titles.append(TLookupSources::titleOf(c.name));
    ui->btnSearch->setToolTip(tr("Recherche dans : %1")
                                  .arg(m_choice < 0 ? titles.join(QStringLiteral(", ")) : m_choices.at(m_choice).title));
}

// Ignored while busy or for an index past the list; anything below -1 becomes -1. A choice that
// names a catalogue country also switches m_service to it.
void TWebServiceForm::chooseSource(int index)
{
    if (busy() || index >= m_choices.size())
        return;
    m_choice = std::max(index, -1);
    if (m_choice >= 0 && m_choices.at(m_choice).webService >= 0)
        m_service = m_choices.at(m_choice).webService;
    // The flag is the catalogue's country: no flag on another source alone.
    ui->btnSearch->setIcon(m_choice < 0 || m_choices.at(m_choice).webService >= 0 ? serviceIcon(m_service) : QIcon());
    delete m_source;
    m_source = nullptr;
    showSourceChoice();
    // With something to search for, the new source searches at once.
    if (TLookupRules::hasInput(m_criterion, ui->edtCode->text(), ui->edtAuthor->text(), ui->edtTitle->text())) {
        search();
        return;
    }
    // The results of another source are not this one's to open.
    storeBack();
    // Otherwise the shown results are dropped: they are cached under the old source key and could
    // not be opened under the new one. The list is cleared under m_filling so no result opens
    // meanwhile.
    m_cache.clear();
    m_items.clear();
    m_found = 0;
    m_paging = {};
    m_filling = true;
    ui->lstResults->clear();
    m_filling = false;
    ui->lblCount->clear();
    ui->lblPage->clear();
    showFields({});
    refreshAuthors();
    refreshPictures();
}

// Waiting for exchange rates counts as busy too, so no second request starts before the delayed
// one is sent.
bool TWebServiceForm::busy() const
{
    return (m_source && m_source->isBusy()) || m_waitingRates;
}

// Parts already destroyed or of another kind have no currency and are skipped. Sources that are
// not catalogue services keep the FR site default when the target currency is chosen.
void TWebServiceForm::applyPrices()
{
    // Before each request: the target currency of each source (a catalogue
    // locale its site's for "site", the others the euro's) and the rates of
    // the run.
    for (const QPointer<TLookupSource> &part : std::as_const(m_parts)) {
        TAmazonCurrency *currency = nullptr;
        TWebSite site = TWebSite::FR;
        if (auto *web = qobject_cast<TWebBookSource *>(part.data())) {
            currency = &web->currency();
        } else if (auto *amazon = qobject_cast<TAmazonWebService *>(part.data())) {
            currency = &amazon->currency();
            site = amazon->WebSite();
        }
        if (!currency)
            continue;
        currency->takeRatesFrom(m_rates->currency());
        currency->setMainCurrency(TLookupRules::targetCurrency(m_config.MainCurrency, site));
    }
}

// The cache is emptied so page 1 of the new search starts with no book shown.
void TWebServiceForm::search()
{
    if (busy() || !m_online)
        return; // a second click while a search runs is ignored
    if (!TLookupRules::hasInput(m_criterion, ui->edtCode->text(), ui->edtAuthor->text(), ui->edtTitle->text()))
        return;
    storeBack();
    m_cache.clear();
    m_items.clear();
    showFields({});
    refreshAuthors();
    refreshPictures();
    showPage(1);
}

// Pages below 1 are refused. No upper limit is checked here; the paging buttons' enabling keeps
// the range.
void TWebServiceForm::showPage(int page)
{
    if (busy() || page < 1)
        return;
    makeSource();
    storeBack();
    // In multi mode, the selection of the page being left is saved in the cache. fillResults
    // restores it when a page is shown again, so choices survive paging.
    if (m_multiple) {
        QStringList asins;
        QList<bool> selected;
        for (int i = 0; i < ui->lstResults->count(); ++i) {
            asins << itemAsin(i);
            selected << ui->lstResults->item(i)->isSelected();
        }
        m_cache.updateSelection(sourceKey(), asins, selected);
    }
    m_paging.page = page;
    // Pending::Search tells sourceFinished to treat the reply as a result list. The author
    // searched for is kept for the result lines.
    m_pending = Pending::Search;
    m_searchedAuthor = ui->edtAuthor->text();
    setCursor(Qt::WaitCursor);
    ui->barProgress->setRange(0, 0);
    std::function<void()> send;
    if (m_criterion == Criterion::Code) {
        // The code is classified. When the normalized text differs, the box is rewritten, so the
        // user sees the code actually sent.
        const TLookupRules::CodeQuery q = TLookupRules::classifyCode(ui->edtCode->text());
        if (q.boxText != ui->edtCode->text())
            ui->edtCode->setText(q.boxText);
        send = [this, q, page] { m_source->LookupByCode(q.code, q.type, page); };
    } else {
        // The author and title are captured now, trimmed, so the request sent after loading rates
        // uses the values of this click.
        send = [this, author = ui->edtAuthor->text().trimmed(), title = ui->edtTitle->text().trimmed(), page] {
            m_source->SearchByAuthorTitle(author, title, page);
        };
    }
    // The request is held until the rates load. Any earlier wait is disconnected first, so only
    // this request is sent. A load already running is not restarted; the one-shot connection just
    // waits for its finish.
    if (m_config.LastRates && !m_rates->ratesLoaded()) {
        // The day's rates before the first conversion; a failure is silent
        // (the rates in use stay) and the next search tries again.
        m_waitingRates = true;
        disconnect(m_ratesWait);
        m_ratesWait = connect(
            m_rates, &TEcbRates::finished, this,
            [this, send] {
                // stop() clears m_waitingRates, so a finish after Stop sends nothing.
                if (!m_waitingRates)
                    return; // stopped meanwhile
                m_waitingRates = false;
                // If the search was superseded or the source deleted meanwhile, only the cursor
                // and the buttons are restored.
                if (m_pending != Pending::Search || !m_source) {
                    unsetCursor();
                    updateEnabling();
                    return;
                }
                applyPrices();
                send();
                updateEnabling();
            },
            Qt::SingleShotConnection);
        if (!m_rates->isLoading())
            m_rates->LoadRates();
        updateEnabling();
        return;
    }
    applyPrices();
    send();
    updateEnabling();
}

// Ends a wait for rates and clears the pending search with it. It then cancels a busy lookup and
// any picture download.
void TWebServiceForm::stop()
{
    if (m_waitingRates) {
        disconnect(m_ratesWait);
        m_waitingRates = false;
        m_pending = Pending::None;
        unsetCursor();
        ui->barProgress->setRange(0, 1000);
        ui->barProgress->setValue(0);
    }
    if (m_source && m_source->isBusy())
        m_source->cancel();
    m_pictures->cancel();
}

void TWebServiceForm::sourceFinished(TLookupSource::Status status)
{
    unsetCursor();
    ui->barProgress->setRange(0, 1000);
    ui->barProgress->setValue(0);
    // The pending kind is taken and cleared first, so the handling below can start another request
    // (continueAccept does).
    const Pending pending = m_pending;
    m_pending = Pending::None;
    if (pending == Pending::Search) {
        m_items.clear();
        if (status == TLookupSource::Status::Found)
            m_source->GetItems(m_items);
        // A code search counts its items and has at most one page. An author/title search takes
        // the source's totals. An empty list always counts zero, whatever total the source
        // reported.
        m_found = m_criterion == Criterion::Code ? int(m_items.size()) : m_source->totalResults();
        if (m_items.isEmpty())
            m_found = 0;
        m_paging.pageCount = m_criterion == Criterion::Code ? (m_items.isEmpty() ? 0 : 1) : m_source->totalPages();
        fillResults();
        if (status == TLookupSource::Status::Cancelled)
            ui->lblPage->clear();
        // With no result, focus returns to the box of the current criterion so the user can
        // retype.
        if (m_items.isEmpty())
            (m_criterion == Criterion::Code ? ui->edtCode : ui->edtAuthor)->setFocus();
    } else if (pending == Pending::Details || pending == Pending::Accept) {
        QList<TAmazonBook> detailed;
        if (status == TLookupSource::Status::Found)
            m_source->GetItems(detailed);
        const QString asin = m_pendingAsin;
        // The reply item whose ASIN matches the requested one is used. When none matches, the
        // first item, index 0, is used.
        qsizetype match = 0;
        for (qsizetype i = 0; i < detailed.size(); ++i)
            if (detailed.at(i).ASIN == asin)
                match = i;
        if (!detailed.isEmpty()) {
            // The book enters the cache under the current source key. Its authors are split from
            // Creators unless the user edited the book or it already has authors.
            TCacheBook &book = m_cache.add(detailed.at(match), sourceKey());
            if (book.ASIN.isEmpty())
                book.ASIN = asin;
            if (!book.edited && book.authors.isEmpty())
                book.authors = m_names->split(book.Creators);
            // A book fetched for accepting is marked selected. A book fetched for display is shown
            // only if its row is still current, so a late reply never replaces a book the user
            // moved on to.
            if (pending == Pending::Accept) {
                book.selected = true;
            } else if (itemAsin(ui->lstResults->currentRow()) == asin) {
                display(book);
            }
        }
        // A cancelled fetch drops the rest of the accept queue; otherwise the next queued ASIN is
        // fetched, or the books are added.
        if (pending == Pending::Accept) {
            if (status == TLookupSource::Status::Cancelled)
                m_acceptQueue.clear();
            else
                continueAccept();
        }
    }
    updateEnabling();
}

QString TWebServiceForm::itemAsin(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row).ASIN : QString();
}

void TWebServiceForm::fillResults()
{
    // m_filling keeps openResult from firing for each row while the list is rebuilt.
    m_filling = true;
    ui->lstResults->clear();
    if (!m_duplicates)
        m_duplicates = std::make_unique<TDuplicateFinder>(m_c.books());
    m_duplicates->update();
    QList<bool> inBase;
    for (const TAmazonBook &item : m_items) {
        // A result counts as already in the base when its ISBN or its EAN matches a book there.
        // The duplicate finder is built once and refreshed for each list.
        const bool known =
            m_duplicates->find(item.ISBN, {}, {}, {}, {}) || m_duplicates->find(item.EAN, {}, {}, {}, {});
        inBase << known;
        QString text = TLookupRules::resultLine(item, m_criterion, m_searchedAuthor);
        auto *line = new QListWidgetItem(known ? TLookupRules::inBaseLine(text) : text, ui->lstResults);
        // In multi mode, each row's selection is restored from the cache entry of the same key and
        // ASIN.
        if (m_multiple) {
            const TCacheBook *cached = m_cache.find(sourceKey(), item.ASIN);
            line->setSelected(cached && cached->selected);
        }
    }
    ui->lblCount->setText(TLookupRules::countLabel(m_found));
    ui->lblPage->setText(TLookupRules::pageLabel(m_found, m_paging, m_source ? m_source->errorText() : QString()));
    QFont italic = ui->lblPage->font();
    italic.setItalic(TLookupRules::pageLabelItalic(m_found));
    ui->lblPage->setFont(italic);
    m_filling = false;
    if (!m_items.isEmpty()) {
        // Preselection of the first row follows the rule, given the mode, the count and whether
        // that row is already in the base.
        if (TLookupRules::preselect(m_multiple, int(m_items.size()), inBase.first()))
            ui->lstResults->item(0)->setSelected(true);
        ui->lstResults->setFocus();
        // When row 0 is already current, currentRowChanged will not fire, so the book is opened
        // directly. Otherwise setting the row opens it through the signal. In multi mode, NoUpdate
        // leaves the selection as restored.
        if (ui->lstResults->currentRow() == 0)
            openResult();
        else
            ui->lstResults->setCurrentRow(0, m_multiple ? QItemSelectionModel::NoUpdate
                                                        : QItemSelectionModel::ClearAndSelect);
        // A lone result already in the base is left unselected in multi mode, so OK does not add
        // it a second time by default.
        if (m_multiple && inBase.first() && m_items.size() == 1)
            ui->lstResults->item(0)->setSelected(false);
    }
    updateCaption();
}

// Ignored while the list is being filled, and for a row with no item.
void TWebServiceForm::openResult()
{
    if (m_filling)
        return;
    const int row = ui->lstResults->currentRow();
    const QString asin = itemAsin(row);
    if (asin.isEmpty())
        return;
    storeBack();
    // A cached book is shown without asking the source again.
    if (TCacheBook *cached = m_cache.find(sourceKey(), asin)) {
        display(*cached);
        return;
    }
    // No details request while a search or an accept fetch is pending: their replies would be
    // taken as details.
    if (!m_source || m_pending == Pending::Search || m_pending == Pending::Accept)
        return;
    // A details request still running for an earlier row is cancelled, so only the newest row is
    // fetched.
    if (m_source->isBusy())
        m_source->cancel();
    m_pending = Pending::Details;
    m_pendingAsin = asin;
    setCursor(Qt::WaitCursor);
    applyPrices();
    m_source->details(asin);
    updateEnabling();
}

// ---- The book shown ----------------------------------------------------------------------

void TWebServiceForm::display(TCacheBook &book)
{
    // The book becomes the cache's current one before the fields are shown, so the labels and
    // units come from it.
    m_cache.setCurrent(&book);
    if (!book.edited && book.authors.isEmpty())
        book.authors = m_names->split(book.Creators);
    showFields(book.fields());
    refreshAuthors();
    refreshPictures();
    // Pictures are fetched only when the picture field is imported, the book has none yet, and it
    // was not edited.
    if (!book.edited && m_config.Import.Pictures && book.pictureFiles.isEmpty())
        fetchPictures(book);
    updateEnabling();
}

// Does nothing when the book gives no picture addresses.
void TWebServiceForm::fetchPictures(TCacheBook &book)
{
    const QList<QUrl> addresses = TLookupPictures::addressesOf(book);
    if (addresses.isEmpty())
        return;
    // The previous download's handler is disconnected and the download cancelled, so only the
    // latest book's pictures arrive.
    m_pictures->disconnect(this);
    m_pictures->cancel();
    const QString key = book.ASIN;
    connect(m_pictures, &TLookupPictures::finished, this, [this, key](const QStringList &files, bool) {
        // The book is found again by ASIN under the current source key; if the source changed
        // meanwhile, the files are dropped. Existing pictures are never overwritten, and the frame
        // refreshes only if the book is still shown.
        if (TCacheBook *b = m_cache.find(sourceKey(), key)) {
            if (b->pictureFiles.isEmpty())
                b->pictureFiles = files;
            if (b == m_cache.current())
                refreshPictures();
        }
        updateEnabling(); // "Arrêter" greyed once nothing runs
    });
    m_pictures->start(addresses, cacheFolderOf(m_config));
}

// Writes the detail boxes back into the current book, keeping its author list. Callers run it
// before the shown book or its fields change.
void TWebServiceForm::storeBack()
{
    if (TCacheBook *b = m_cache.current())
        b->storeBack(readFields(), b->authors);
}

// Reads the same boxes showFields writes, so a storeBack followed by showFields shows the same
// text.
TLookupFields TWebServiceForm::readFields() const
{
    TLookupFields f;
    f.title = ui->edtTitleDetail->text();
    f.cycle = ui->edtCycle->text();
    f.volume = ui->edtVolume->text();
    f.format = ui->edtFormat->text();
    f.dimensions = ui->edtDimensions->text();
    f.weight = ui->edtWeight->text();
    f.isbn = ui->edtISBN->text();
    f.ean = ui->edtEAN->text();
    f.year = ui->edtYear->text();
    f.publisher = ui->edtPublisher->text();
    f.pages = ui->edtPages->text();
    f.price = ui->edtPrice->text();
    f.link = ui->edtLink->text();
    f.comment = ui->edtComment->toPlainText();
    return f;
}

void TWebServiceForm::showFields(const TLookupFields &f)
{
    ui->edtTitleDetail->setText(f.title);
    ui->edtCycle->setText(f.cycle);
    ui->edtVolume->setText(f.volume);
    ui->edtFormat->setText(f.format);
    ui->edtDimensions->setText(f.dimensions);
    ui->edtWeight->setText(f.weight);
    ui->edtISBN->setText(f.isbn);
    ui->edtEAN->setText(f.ean);
    ui->edtYear->setText(f.year);
    ui->edtPublisher->setText(f.publisher);
    ui->edtPages->setText(f.pages);
    ui->edtPrice->setText(f.price);
    ui->edtLink->setText(f.link);
    ui->edtComment->setPlainText(f.comment);
    // The title hint, comment label, units and rates come from the current book. With none, they
    // fall back to empty texts and "Commentaire".
    const TCacheBook *b = m_cache.current();
    ui->edtTitleDetail->setToolTip(b ? b->titleHint() : QString());
    ui->lblComment->setText(b ? b->commentLabel() : tr("Commentaire"));
    ui->lblDimensionsUnit->setText(b ? b->LengthUnitSymbol() : QString());
    ui->lblWeightUnit->setText(b ? b->WeightUnitSymbol() : QString());
    // The currency symbol is shown only when the main cost has a currency code.
    ui->lblCurrency->setText(b && !b->MainCost.currency.isEmpty() ? TAmazonCurrency::SymbolOfCode(b->MainCost.currency)
                                                                  : QString());
    m_ratesLabel->setText(b ? b->MainCostRates : QString());
    updateEnabling();
}

void TWebServiceForm::refreshAuthors()
{
    ui->lstAuthors->clear();
    if (const TCacheBook *b = m_cache.current())
        for (const TLookupAuthor &a : b->authors)
            ui->lstAuthors->addItem(TLookupAuthorList::line(m_config, a));
    updateEnabling();
}

void TWebServiceForm::refreshPictures()
{
    const TCacheBook *b = m_cache.current();
    const QStringList files = b ? b->pictureFiles : QStringList();
    m_pictureFrame->fill(files, cacheFolderOf(m_config));
    ui->lblPictureCount->setText(files.isEmpty() ? QString() : tr("%n image(s)", nullptr, int(files.size())));
    // Reversing the pictures needs at least two.
    ui->btnInvertPictures->setEnabled(files.size() > 1);
}

void TWebServiceForm::addAuthor()
{
    TCacheBook *b = m_cache.current();
    if (!b || !m_authorEditor)
        return;
    // A new author starts with empty names and the default author role. The editor returning false
    // means Cancel.
    TLookupAuthor author{QString(), QString(), QString(), TLookupAuthorNames::roleText(QStringLiteral("DefaultAuthor"))};
    if (!m_authorEditor(author, false, this))
        return;
    // A name already listed is not added twice.
    if (TLookupAuthorList::add(b->authors, author)) {
        refreshAuthors();
        ui->lstAuthors->setCurrentRow(ui->lstAuthors->count() - 1);
    }
}

// Rows outside the current book's author list are ignored. The list is redrawn only when the
// replacement was accepted.
void TWebServiceForm::editAuthor(int row)
{
    TCacheBook *b = m_cache.current();
    if (!b || !m_authorEditor || row < 0 || row >= b->authors.size())
        return;
    TLookupAuthor author = b->authors.at(row);
    if (m_authorEditor(author, true, this) && TLookupAuthorList::replace(b->authors, row, author)) {
        refreshAuthors();
        ui->lstAuthors->setCurrentRow(row);
    }
}

// The link is trimmed, and an empty one opens nothing. It goes through the dialog's opener, which
// may be the caller's.
void TWebServiceForm::openWebPage()
{
    const QString link = ui->edtLink->text().trimmed();
    if (!link.isEmpty())
        openWithSystem(*m_opener, m_interaction, link);
}

// ---- Choices -----------------------------------------------------------------------------

void TWebServiceForm::updateFieldLabels()
{
    // A greyed label marks a field that is not imported.
    for (const FieldWidget &f : m_fields)
        f.label->setEnabled(TImportFlags::get(m_config.Import, f.field));
}

void TWebServiceForm::fieldMenu(const FieldWidget &field, const QPoint &at)
{
    QMenu menu(this);
    QAction *ignore = menu.addAction(TImportFlags::ignoreFieldText());
    ignore->setCheckable(true);
    ignore->setChecked(!TImportFlags::get(m_config.Import, field.field));
    QAction *ignoreAll = menu.addAction(TImportFlags::ignoreAllText());
    QAction *acceptAll = menu.addAction(TImportFlags::acceptAllText());
    QAction *chosen = menu.exec(at);
    // The toggle has already flipped its check when the menu returns, so the new state is written
    // negated: checked means ignored.
    if (chosen == ignore)
        TImportFlags::set(m_config.Import, field.field, !ignore->isChecked());
    else if (chosen == ignoreAll)
        TImportFlags::ignoreAll(m_config.Import);
    else if (chosen == acceptAll)
        TImportFlags::acceptAll(m_config.Import);
    updateFieldLabels();
    TCacheBook *b = m_cache.current();
    // Turning the pictures back on fetches them for the shown book if it has none.
    if (b && m_config.Import.Pictures && b->pictureFiles.isEmpty())
        fetchPictures(*b);
}

// The standard menu is created for this call and freed by unique_ptr when it ends. Conversion is
// offered only for codes that can become an EAN.
void TWebServiceForm::codeMenu(const QPoint &at)
{
    std::unique_ptr<QMenu> menu(ui->edtCode->createStandardContextMenu());
    menu->addSeparator();
    QAction *convert = menu->addAction(tr("Convertir en code EAN"));
    convert->setEnabled(TLookupRules::canConvertToEan(ui->edtCode->text()));
    if (menu->exec(at) == convert)
        ui->edtCode->setText(TLookupRules::eanOf(ui->edtCode->text()));
}

void TWebServiceForm::updateCodeColour()
{
    setBase(ui->edtCode, TLookupRules::codeBoxColour(m_criterion, ui->edtCode->text()));
}

void TWebServiceForm::updateEnabling()
{
    const bool busy = this->busy();
    // Searching needs the network and input for the current criterion, whatever else runs.
    ui->btnSearch->setEnabled(m_online && TLookupRules::hasInput(m_criterion, ui->edtCode->text(),
                                                                 ui->edtAuthor->text(), ui->edtTitle->text()));
    // Stop stays available while a lookup, a rates wait or a picture download runs. The paging
    // buttons are greyed during any of the first two.
    ui->btnStop->setEnabled(busy || m_pictures->isBusy());
    ui->btnFirst->setEnabled(!busy && m_paging.firstEnabled());
    ui->btnPrevious->setEnabled(!busy && m_paging.previousEnabled());
    ui->btnNext->setEnabled(!busy && m_paging.nextEnabled());
    ui->btnLast->setEnabled(!busy && m_paging.lastEnabled());
    const TCacheBook *b = m_cache.current();
    ui->pnlDetails->setEnabled(b != nullptr);
    ui->btnTitleToggle->setEnabled(b && b->canToggleTitle());
    ui->btnWebPage->setEnabled(!ui->edtLink->text().isEmpty());
    ui->btnReviewPrevious->setEnabled(b && b->hasPreviousReview());
    ui->btnReviewNext->setEnabled(b && b->hasNextReview());
    const int row = ui->lstAuthors->currentRow();
    ui->btnAuthorAdd->setEnabled(b && m_authorEditor);
    ui->btnAuthorRemove->setEnabled(row >= 0);
    ui->btnAuthorUp->setEnabled(row > 0);
    ui->btnAuthorDown->setEnabled(row >= 0 && row + 1 < ui->lstAuthors->count());
}

// ---- Closing -----------------------------------------------------------------------------

void TWebServiceForm::accept()
{
    // Ignored while books are being fetched for accepting.
    if (m_pending == Pending::Accept)
        return;
    storeBack();
    // The criterion and the detail mode are saved as the next opening's defaults.
    m_config.SearchByCode = m_criterion == Criterion::Code;
    m_config.DetailedMode = m_detailed;
    // Single mode stops the downloads and closes; the caller then reads the current book.
    if (!m_multiple) {
        stop();
        QDialog::accept();
        return;
    }
    m_againMode = false;
    m_keepResults = false;
    m_clearSearch = false;
    okAgain(false);
}

// Ignored outside multi mode or while accepting. Again mode applies for the "again" button, for
// Ctrl, or while OK is hidden by a held Shift or Ctrl. Only again mode without Ctrl clears the
// search afterwards.
void TWebServiceForm::okAgain(bool keepResults)
{
    if (!m_multiple || m_pending == Pending::Accept)
        return;
    if (sender() == ui->btnOkAgain || keepResults || !ui->btnOk->isVisible())
        m_againMode = true;
    m_keepResults = keepResults;
    m_clearSearch = m_againMode && !keepResults;
    storeBack();
    QStringList asins;
    QList<bool> selected;
    m_acceptQueue.clear();
    // Selected rows with no cached details are queued for a details request before the books can
    // be added.
    for (int i = 0; i < ui->lstResults->count(); ++i) {
        const bool on = ui->lstResults->item(i)->isSelected();
        asins << itemAsin(i);
        selected << on;
        if (on && !m_cache.find(sourceKey(), itemAsin(i)))
            m_acceptQueue << itemAsin(i);
    }
    m_cache.updateSelection(sourceKey(), asins, selected);
    // Selections saved from other pages count too. The message appears only when nothing at all is
    // selected.
    if (m_cache.selectedBooks().isEmpty() && m_acceptQueue.isEmpty()) {
        m_interaction.information(TLookupRules::noSelectionMessage());
        m_againMode = false;
        return;
    }
    continueAccept();
}

// Fetches queued books one at a time. Each reply returns here through sourceFinished, and the
// books are added once the queue is empty.
void TWebServiceForm::continueAccept()
{
    if (!m_acceptQueue.isEmpty()) {
        makeSource();
        if (m_source->isBusy())
            m_source->cancel();
        m_pendingAsin = m_acceptQueue.takeFirst();
        m_pending = Pending::Accept;
        setCursor(Qt::WaitCursor);
        applyPrices();
        m_source->details(m_pendingAsin);
        return;
    }
    finishNewBooks(m_keepResults, m_clearSearch);
}

void TWebServiceForm::finishNewBooks(bool keepResults, bool clearSearch)
{
    const QList<TCacheBook *> selected = m_cache.selectedBooks();
    QList<const TCacheBook *> found(selected.begin(), selected.end());
    TNewLookupBooks run(m_c);
    // A failed addition shows its error and leaves the dialog open with its results.
    if (!run.run(found, keepResults)) {
        m_interaction.warning(run.error());
        m_againMode = false;
        return;
    }
    m_added += run.added();
    if (!m_againMode) {
        stop();
        QDialog::accept();
        return;
    }
    m_againMode = false;
    // reset() also empties m_added, so the books added so far are saved and restored around it for
    // OpenForNewBooks' return value.
    if (clearSearch) {
        const QList<TBook *> added = m_added;
        reset();
        m_added = added;
    } else {
        // Ctrl: the results and their cached pictures stay for another choice.
        m_cache.clearSelection();
        ui->lstResults->clearSelection();
    }
    updateCaption();
}

// Stops all work and forgets any pending request and queue before closing.
void TWebServiceForm::reject()
{
    stop();
    m_pending = Pending::None;
    m_acceptQueue.clear();
    QDialog::reject();
}

// Enter in the code, author or title box has already searched through returnPressed, so it is
// swallowed instead of pressing the default button.
void TWebServiceForm::keyPressEvent(QKeyEvent *event)
{
    // Enter in a search box has searched (returnPressed): it is not OK.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QWidget *focus = focusWidget();
        if (focus == ui->edtCode || focus == ui->edtAuthor || focus == ui->edtTitle) {
            event->accept();
            return;
        }
    }
    // Holding Shift or Ctrl in multi mode swaps OK for the "again" button.
    if (m_multiple && (event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control)) {
        ui->btnOk->hide();
        ui->btnOkAgain->show();
    }
    QDialog::keyPressEvent(event);
}

// Releasing either key swaps them back. In single mode the buttons are already in that state.
void TWebServiceForm::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Shift || event->key() == Qt::Key_Control) {
        ui->btnOkAgain->hide();
        ui->btnOk->show();
    }
    QDialog::keyReleaseEvent(event);
}
