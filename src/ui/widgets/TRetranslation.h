#pragma once

class QWidget;

// Gives the texts already shown in the windows again in the interface
// language just loaded: every caption, hint, tab, item and header that came
// from a message takes that message's text in the new language. Texts made
// of data, or put together from several pieces, are left to their window
// (it refreshes them on QEvent::LanguageChange or when shown again).
class TRetranslation
{
public:
    // Every widget of the program, and the actions and menus they hold.
    static void retranslateWindows();
    // One window and everything in it.
    static void retranslate(QWidget *window);
};
