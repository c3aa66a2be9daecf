#pragma once

#include <QString>

class TLibrary;
class TMain;

// The import wizard's three steps over the real Goodreads and Babelio
// exports (the Babelio one through its ready profile) and over a
// fixed-width file with its ruler ("import-*.png"). True when every picture
// was written.
bool renderExchangeGallery(const QString &folder, TMain &main, TLibrary &library);
