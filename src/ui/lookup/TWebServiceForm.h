#pragma once

#include "data/TBook.h"
#include "lookup/TCacheBook.h"
#include "lookup/TLookupAuthors.h"
#include "lookup/TLookupChain.h"
#include "lookup/TLookupMerge.h"
#include "lookup/TLookupRules.h"
#include "lookup/TLookupSource.h"

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>

class QLineEdit;
class QLabel;
class QWidget;
class TCollections;
class TConfiguration;
class TDesktopOpener;
class TDuplicateFinder;
class TMediaServices;
class TPictureFrame;
class TEcbRates;
class TLookupAuthorNames;
class TLookupPictures;
class TUserInteraction;

namespace Ui {
class TWebServiceForm;
}

// "Recherche d'un livre sur le Web": searches a catalogue by code or by
// author and title, lists the books found page by page, shows the one
// selected in detail (its fields, authors, reviews and pictures, all
// editable and each field choosable), then hands the book to the book
// editor (OpenForBook) or adds the selected books to the database
// (OpenForNewBooks). The network never blocks the window: a search under
// way can be stopped, a second click is ignored, closing cancels it.
class TWebServiceForm : public QDialog
{
    Q_OBJECT
public:
    // Makes the source of a service (0 to serviceNames().size() - 1).
    using SourceFactory = std::function<TLookupSource *(int service, QObject *parent)>;
    // Makes the source of a name of TLookupSources other than the catalogue.
    using NamedSourceFactory = std::function<TLookupSource *(const QString &name, QObject *parent)>;

    TWebServiceForm(TCollections &collections, TUserInteraction &ui, QWidget *parent = nullptr);
    ~TWebServiceForm() override;

    // The catalogue services offered by the search button's menu.
    static QStringList serviceNames();
    // Tests give their own sources; by default the Product Advertising one
    // with the settings.
    void setSourceFactory(SourceFactory factory) { m_factory = std::move(factory); }
    // By default the sources of TLookupSources::make with the settings.
    void setNamedSourceFactory(NamedSourceFactory factory) { m_namedFactory = std::move(factory); }

    // The search button's drop-down: every source of LookupSources in its
    // order, the catalogue as its locales. chooseSource(-1) goes back to all
    // of them in order (a code tried in each until one finds the book), the
    // dialog's choice on opening; choosing searches at once when the boxes
    // have something to search with. The choice lasts until the dialog closes.
    const QList<TLookupSources::Choice> &sourceChoices() const { return m_choices; }
    int sourceChoice() const { return m_choice; }
    void chooseSource(int index);
    // The day's rates, loaded before the first search when LastRates is on.
    TEcbRates *rates() const { return m_rates; }
    // The rates a converted price was converted at, beside it.
    QLabel *ratesLabel() const { return m_ratesLabel; }
    // Whether the machine is online (the search button's enabling).
    void setOnline(bool online);
    // Adds or corrects one author of the list (the author dialog, which the
    // main window gives); existing: an entry is edited. True on OK.
    using AuthorEditor = std::function<bool(TLookupAuthor &author, bool existing, QWidget *parent)>;
    void setAuthorEditor(AuthorEditor editor);
    // Opens "Voir la page web" and the pictures; by default the desktop's.
    void setOpener(TDesktopOpener *opener);
    // The search button's picture for a service.
    static QIcon serviceIcon(int service);

    // Single selection, the editor's code, author and title in the boxes,
    // the editor's caption. True on OK: currentBook() is the one to merge.
    bool OpenForBook(const QString &code, const QString &author, const QString &title, const QString &caption);
    // Multiple selection; with an author, a search by author runs at once.
    // True when books were added (addedBooks()).
    bool OpenForNewBooks(const QString &author = QString());

    const TCacheBook *currentBook() const { return m_cache.current(); }
    const QList<TBook *> &addedBooks() const { return m_added; }
    int service() const { return m_service; }
    void setService(int service);
    TLookupSource *source() const { return m_source; }

    Ui::TWebServiceForm *form() const { return ui.get(); }

    // The actions (buttons and tests).
    void search();
    void stop();
    void showPage(int page);
    void setDetailed(bool detailed);
    // OK with Ctrl (keepResults) or Shift held, in new-books mode.
    void okAgain(bool keepResults);
    // "Ajouter un auteur", and a double click on an author.
    void addAuthor();
    void editAuthor(int row);
    void openWebPage();
    TPictureFrame &pictureFrame() const { return *m_pictureFrame; }

public Q_SLOTS:
    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    enum class Pending { None, Search, Details, Accept };
    struct FieldWidget
    {
        TImportField field;
        QLabel *label;
        QWidget *edit;
    };

    void open(bool multiple);
    void reset();
    void makeSource();
    TLookupSource *makeNamedSource(const QString &name, int service, QObject *parent);
    QStringList orderedSourceNames();
    void fillSourceMenu();
    void showSourceChoice();
    void applyPrices();
    bool busy() const;
    void sourceFinished(TLookupSource::Status status);
    void fillResults();
    void openResult();
    void display(TCacheBook &book);
    void storeBack();
    TLookupFields readFields() const;
    void showFields(const TLookupFields &fields);
    void refreshAuthors();
    void refreshPictures();
    void fetchPictures(TCacheBook &book);
    void updateEnabling();
    void updateCodeColour();
    void updateFieldLabels();
    void updateCaption();
    void fieldMenu(const FieldWidget &field, const QPoint &at);
    void codeMenu(const QPoint &at);
    void continueAccept();
    void finishNewBooks(bool keepResults, bool clearSearch);
    QString itemAsin(int row) const;
    QString sourceKey() const;

    std::unique_ptr<Ui::TWebServiceForm> ui;
    TCollections &m_c;
    // The books' codes, indexed at the first page of results and then only
    // brought up to date with the books that changed (each page asks it).
    std::unique_ptr<TDuplicateFinder> m_duplicates;
    TConfiguration &m_config;
    TUserInteraction &m_interaction;
    SourceFactory m_factory;
    NamedSourceFactory m_namedFactory;
    QList<TLookupSources::Choice> m_choices;
    int m_choice = -1;
    QList<QPointer<TLookupSource>> m_parts; // the sources behind m_source
    TEcbRates *m_rates = nullptr;
    bool m_waitingRates = false;
    QMetaObject::Connection m_ratesWait;
    QLabel *m_ratesLabel = nullptr;
    QPointer<TLookupSource> m_source;
    TLookupPictures *m_pictures = nullptr;
    std::unique_ptr<TLookupAuthorNames> m_names;
    int m_service = 0;
    bool m_online = true;
    bool m_multiple = false;
    bool m_detailed = true;
    QString m_editorCaption;

    TLookupRules::Criterion m_criterion = TLookupRules::Criterion::Code;
    QString m_searchedAuthor;
    QList<TAmazonBook> m_items;
    int m_found = 0;
    TLookupRules::Paging m_paging;
    TLookupCache m_cache;
    Pending m_pending = Pending::None;
    QString m_pendingAsin;
    QStringList m_acceptQueue;
    bool m_keepResults = false;
    bool m_clearSearch = false;
    bool m_againMode = false;
    QList<FieldWidget> m_fields;
    QList<TBook *> m_added;
    bool m_filling = false;
    AuthorEditor m_authorEditor;
    std::unique_ptr<TDesktopOpener> m_systemOpener;
    TDesktopOpener *m_opener = nullptr;
    std::unique_ptr<TDesktopOpener> m_forwardOpener;
    std::unique_ptr<TMediaServices> m_media;
    TPictureFrame *m_pictureFrame = nullptr;
};
