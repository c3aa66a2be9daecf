#pragma once

#include <QCoreApplication>
#include <QString>

class TConfiguration;
class TUserInteraction;

// The questions the configuration asks about its folders: at the first run
// (the language, the picture folders to create), on loading (a configured
// folder that is missing), and before anything is written (a folder that is
// write-protected, with the offer to move the files to the user folder).
class TConfigurationQuestions
{
    // The texts keep the configuration's translation context.
    Q_DECLARE_TR_FUNCTIONS(TConfiguration)

public:
    explicit TConfigurationQuestions(TConfiguration &config)
        : m_config(config)
    {
    }

    // First run only: the language choice and the picture folders.
    void firstRun(TUserInteraction &interaction);
    // The picture and fixed folders; a missing one is asked for. False when
    // the user chose to quit.
    bool checkFolders(TUserInteraction &interaction);
    // See TConfiguration::checkWriteAccess().
    bool checkWriteAccess(TUserInteraction &interaction);
    bool fixedFolderProtected() const { return m_fixedProtected; }

private:
    void askPictureFolders(const QString &base, TUserInteraction &interaction);
    // question: the message with %1 for the folder.
    bool checkFolder(QString &folder, const QString &question, const QString &chooserCaption,
                     TUserInteraction &interaction);

    TConfiguration &m_config;
    bool m_writeTested = false;
    bool m_writeQuestionAsked = false;
    bool m_configProtected = false;
    bool m_fixedProtected = false;
};
