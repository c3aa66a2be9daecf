#pragma once

#include "exchange/TExportProfile.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class TExportList;
class TUserInteraction;

// The text of a delimited export (each record a line ending in CR LF).
// Values holding the field separator or a double quote are put between
// double quotes, inner quotes doubled; line breaks inside a value become
// lineBreakReplacement.
QString DelimitedText(const TExportList &list, const QStringList &fields, bool header,
                      const QString &lineBreakReplacement, const QString &multipleSeparator,
                      const QString &fieldSeparator);
// Writes it in Windows-1252 through a save file. The characters the code page
// lacks are told first (the user may stop). False when stopped or not
// written (the error told; no file left half written).
bool WriteDelimited(const TExportList &list, const QString &path, const QStringList &fields, bool header,
                    const QString &lineBreakReplacement, const QString &multipleSeparator,
                    const QString &fieldSeparator, TUserInteraction &ui);

// The page made for the fields (custom separators ignored) and the
// presentation (0 columns, 1 lines).
QStringList BuildDefaultTemplate(const QStringList &fields, int presentation, bool fieldNames);

// Where the record block of a template lies (line indexes, both included).
struct TRecordBlock
{
    bool found = false;
    int start = -1;
    int end = -1;
};
TRecordBlock FindRecordBlock(const QStringList &lines);
QString recordBlockMissingMessage();

// The picture options of an HTML export.
struct TPictureOptions
{
    bool hyperlink = false;
    int limit = 0;  // 0: every picture
    int height = 80;
    bool copy = true;
    // The size of a picture file (read from its header); invalid when it
    // cannot be read. None: no size attributes.
    std::function<QSize(const QString &path)> pictureSize;
    // Relative picture paths are taken from here.
    QString baseFolder;
};

// The size a picture is shown at for a height setting.
QSize scaledPictureSize(QSize size, int height);

// The cell of a record's pictures. exportPath: the page being written (the
// copies go to the folder named like it, beside it). problem is set when
// the folder could not be made or a copy failed (the pictures left are out).
QString PictureCell(const QStringList &pictures, const TPictureOptions &options, const QString &exportPath,
                    QString *problem = nullptr);

// The whole page. Values are escaped for HTML and their line breaks become
// "<br>"; placeholders are replaced in one pass. Empty (message set) when the
// template has no record block.
QByteArray HtmlPage(const TExportList &list, const QStringList &templateLines, const TPictureOptions &options,
                    const QString &exportPath, QString *message, QString *pictureProblem = nullptr);
// Writes the page through a save file (UTF-8). False when the template has no
// record block (told, nothing written) or the file cannot be written (told).
bool WriteHtml(const TExportList &list, const QString &path, const QStringList &templateLines,
               const TPictureOptions &options, TUserInteraction &ui);

// Writes bytes through a save file; false with the failure told, naming the file.
bool writeExportFile(const QString &path, const QByteArray &bytes, TUserInteraction &ui);
