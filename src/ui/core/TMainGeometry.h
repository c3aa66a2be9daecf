#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QRect>

class QMainWindow;
class QSplitter;
class TConfiguration;

// Where the main window and its splitters are: the window mode (resizable or
// fixed), the rectangles kept in the settings between runs, the check of the
// screen size.
class TMainGeometry : public QObject
{
    Q_OBJECT
public:
    TMainGeometry(QMainWindow &window, TConfiguration &configuration, const QList<QSplitter *> &splitters);

    void centreOnScreen();
    // Resizable mode lets the splitters move; fixed mode gives a frame of
    // fixed size with the minimise button only, centred on the screen.
    void applyWindowMode();
    // Puts the window and the splitters where the settings say (resizable
    // mode only).
    void restore();
    // Writes the window's and the splitters' rectangles into the settings.
    void record();

    // Shows a warning when the screen has become too small.
    void checkScreenSize();
    static QString screenTooSmallMessage();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applySplitter(QSplitter *splitter, const QRect &rect);
    QRect splitterRect(const QSplitter *splitter) const;

    QMainWindow &m_window;
    TConfiguration &m_configuration;
    QList<QSplitter *> m_splitters;
    // Splitter positions waiting for their splitter's first real size.
    QHash<const QSplitter *, QRect> m_pendingSplits;
};
