#pragma once

#include <QMainWindow>

#include <functional>
#include <memory>

class QLabel;
class QPrinter;
class QPrintPreviewWidget;
class QScrollBar;
class QTimer;
class TReportDocument;
class TUserInteraction;

namespace Ui {
class TReportPreviewForm;
}

// "Aperçu avant impression": the pages of a report with a tool bar (page
// moves, three zooms, print, PDF, the zoom factor, quit), the zoom mode and
// page in the status bar, and a notice bar that slides down below the tool
// bar to say why the report is not what the grid shows. Not modal; stays on
// top. "Imprimer" asks the print dialog and closes: the caller then makes the
// document again for the printer chosen (printRequested()).
class TReportPreviewForm : public QMainWindow
{
    Q_OBJECT
public:
    enum ZoomMode { ZoomFactor = 1, WholePage = 2, PageWidth = 3 };

    // printer: where a print asked from here goes (its range, copies,
    // collation and printer are set by the print dialog).
    TReportPreviewForm(TReportDocument &document, QPrinter &printer, TUserInteraction *interaction,
                       QWidget *parent = nullptr);
    ~TReportPreviewForm() override;

    // The notice bar with its text; `options`: with the "Options" button.
    void showNotice(const QString &text, bool options);
    bool printRequested() const { return m_printRequested; }
    bool optionsRequested() const { return m_optionsRequested; }
    int ZoomMode() const { return m_zoomMode; }
    int currentPage() const;
    int pageCount() const;
    // The status bar's zoom and page panels.
    QString zoomPanel() const;
    QString pagePanel() const;
    QPrintPreviewWidget *preview() const { return m_preview; }
    QScrollBar *zoomBar() const { return m_zoomBar; }
    QWidget *noticeBar() const;
    QLabel *closePicture() const;
    Ui::TReportPreviewForm *ui() const { return m_ui.get(); }

    // Shows the window and waits until it is closed.
    void execPreview();
    // Tests: called once the window is shown, instead of waiting for a person.
    using Driver = std::function<void(TReportPreviewForm &)>;
    static void setDriver(Driver driver);

    static QString incompleteNotice();
    static QString emptyNotice();

Q_SIGNALS:
    void closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void goToPage(int page);
    void setZoom(int mode, int factor);
    void updateState();
    void print();
    void savePdf();
    void slideNotice();
    void placeWidgets();
    void setClosePicture(int state);

    std::unique_ptr<Ui::TReportPreviewForm> m_ui;
    TReportDocument &m_document;
    QPrinter &m_printer;
    TUserInteraction *m_interaction;
    std::unique_ptr<QPrinter> m_previewPrinter;
    QPrintPreviewWidget *m_preview = nullptr;
    QScrollBar *m_zoomBar = nullptr;
    QLabel *m_zoomPanel = nullptr;
    QLabel *m_pagePanel = nullptr;
    QLabel *m_thirdPanel = nullptr;
    QTimer *m_slide = nullptr;
    int m_zoomMode = WholePage;
    int m_noticeTarget = 0;
    bool m_printRequested = false;
    bool m_optionsRequested = false;
};
