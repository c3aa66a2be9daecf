#pragma once

#include <QString>

class TLibrary;
class TMain;

// The search dialog, tab by tab and page by page, with a few criteria
// entered ("search-*.png"), the "Attention" choice, and the main window's
// "Recherche" tab holding results ("main-search-results.png"). True when
// every picture was written.
bool renderSearchGallery(const QString &folder, TMain &main, TLibrary &library);
