#pragma once

#include <QDialog>
#include <QStringList>

class QScrollArea;
class TZoomedPicture;

// The picture viewer: one picture centred in a scrolling area at a zoom of
// n:1 or 1:n, fitted to the screen on opening and on each change of picture;
// Left and Right browse the list (wrapping), + and - zoom, Enter and Escape
// close. The caption tells the zoom. An enlarged picture is drawn scaled, the
// part in view only (no enlarged copy is made), and zooming in stops at
// TPictureZoom::MaxScaledSide.
class TViewIma : public QDialog
{
    Q_OBJECT
public:
    TViewIma(const QStringList &pictures, int index, QWidget *parent = nullptr);

    // Creates the viewer, runs it modally (TModalRunner) and deletes it.
    static void view(QWidget *parent, const QStringList &pictures, int index);

    int zoom() const { return m_zoom; }
    int index() const { return m_index; }
    void zoomIn();
    void zoomOut();
    void showIndex(int index);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showZoom();
    void fitWindow();
    QSize borders() const;

    QStringList m_pictures;
    int m_index = 0;
    int m_zoom = 1;
    QImage m_image;
    QScrollArea *m_scroll = nullptr;
    TZoomedPicture *m_label = nullptr;
};
