#include "TBookCollection.h"

#include "core/TConfiguration.h"

TBookCollection::TBookCollection(TConfiguration &config, TUserInteraction &ui)
    : m_config(config)
    , m_ui(ui)
{
}

TBookCollection::~TBookCollection() = default;

TBook *TBookCollection::add(std::unique_ptr<TBook> book)
{
    m_books.push_back(std::move(book));
    return m_books.back().get();
}

TBook *TBookCollection::addNew()
{
    return add(std::make_unique<TBook>(&m_config));
}

void TBookCollection::clear()
{
    m_books.clear();
}

TBook *TBookCollection::findById(QStringView id) const
{
    for (const auto &book : m_books) {
        if (book->Id() == id)
            return book.get();
    }
    return nullptr;
}

void TBookCollection::setPrivateOptions(std::unique_ptr<TDatabaseOptions> options)
{
    m_privateOptions = std::move(options);
}

TBookFile::LoadReport TBookCollection::LoadFile(const QString &path, bool checkRelativePath, bool mergeMode,
                                                bool mainDatabase)
{
    return TBookFile::load(*this, path, checkRelativePath, mergeMode, mainDatabase);
}

TBookFile::SaveResult TBookCollection::SaveFile(const QString &path, bool confirmFewerRecords, bool mainDatabase)
{
    return TBookFile::save(*this, path, confirmFewerRecords, mainDatabase);
}
