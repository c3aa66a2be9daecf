#pragma once

#include <QString>

// Renders sample grids to PNG files in a folder: a grouped books grid with
// counters, a collapsed group, filtered rows and a selection
// ("grid_books_grouped.png"), and the same books ungrouped
// ("grid_books.png").
void renderGridGallery(const QString &folder);
