#pragma once

#include <QString>
#include <QTemporaryDir>

// Points the per-user folders (XDG configuration, data, cache, state and
// runtime folders) into a temporary folder of the test, for the test itself
// and the programs it starts: a test run by hand, outside ctest, never
// writes into the real home folder. Make it the first member of a test
// object.
class TTestHome
{
public:
    TTestHome();

    QString path() const { return m_dir.path(); }
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
};
