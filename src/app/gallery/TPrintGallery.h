#pragma once

#include <QString>

class TLibrary;
class TMain;

// Printing: the books list report and the sheets of the list's first three
// books written as PDF files ("print-list-books.pdf", "print-sheets.pdf"),
// the preview of the list with its notice ("print-preview.png") and of the
// sheets ("print-preview-sheet.png"). True when every file was written.
bool renderPrintGallery(const QString &folder, TMain &main, TLibrary &library);
