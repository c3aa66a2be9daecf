#pragma once

#include <QString>

// The five list reports of the main window and their texts.
enum class TListReport { Books, BookSelection, Authors, Loans, Borrowers };

class TListReportTexts
{
public:
    // The report's title: the list's own, after the database description
    // and " - " when the database has one.
    static QString title(TListReport report, const QString &description);
    // The summary line. count: the visible records of the list (for the book
    // selection, the search results); total: the books of the database (used
    // by the book selection only).
    static QString summary(TListReport report, int count, int total);
    // The caption and prompt of the box that offers the title for editing.
    static QString titleBoxCaption();
    static QString titleBoxPrompt();
};
