// Shared set-up of the shell tests: a private configuration folder (so no test
// touches a real user's settings), recorded messages, and small file helpers.
#pragma once

#include "platform/Messages.h"
#include "shell/FormMainWindow.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class ShellTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(FConfig.isValid());
        FOldConfig = qgetenv("XDG_CONFIG_HOME");
        FHadConfig = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(FConfig.path()));
    }
    void TearDown() override
    {
        if (FHadConfig)
            qputenv("XDG_CONFIG_HOME", FOldConfig);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    QString ConfigDir() const { return FConfig.path(); }
    QString SettingsFolder() const { return FConfig.path() + "/Tarvane"; }
    QString SettingsFile() const { return SettingsFolder() + "/Tarvane.xml"; }

    // A main window as the program makes it, without the splash.
    std::unique_ptr<TMainWindow> MakeWindow()
    {
        TMainWindowOptions options;
        options.ShowSplash = false;
        return std::make_unique<TMainWindow>(options);
    }

    // Writes a settings file from the children of its root.
    void WriteSettings(const QString &children)
    {
        QDir().mkpath(SettingsFolder());
        QFile file(SettingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("<?xml version=\"1.0\"?>\r\n<Tarvane xmlns=\"Tarvane\">" + children.toUtf8() +
                   "</Tarvane>\r\n");
    }

    QByteArray ReadSettings() const
    {
        QFile file(SettingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    msg::TMessageRecorder Messages;

  private:
    QTemporaryDir FConfig;
    QByteArray FOldConfig;
    bool FHadConfig = false;
};
