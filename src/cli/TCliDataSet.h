#pragma once

#include "TCliInteraction.h"

#include "core/TConfiguration.h"
#include "data/TCollections.h"

#include <QFileInfo>

#include <memory>

// A data set in the folder of its book file: the fixed files of that folder,
// links shown as they are (never repaired), no warnings asked, and a book
// collection that keeps the options of its file to itself.
struct TCliDataSet
{
    explicit TCliDataSet(const QString &bookPath)
        : config(QFileInfo(bookPath).absolutePath())
        , collections(config, ui)
    {
        config.CheckExternalLinks = false;
        config.NoWarning = true;
        config.FixedFolder = config.programFolder();
        config.NomBaseLivres = bookPath;
        config.computeDatabasePaths(false);
        collections.books().setPrivateOptions(std::make_unique<TDatabaseOptions>());
    }

    TCliInteraction ui;
    TConfiguration config;
    TCollections collections;
};
