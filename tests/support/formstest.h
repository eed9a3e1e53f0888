#pragma once

#include "fixedrandom.h"
#include "recordingprocessstarter.h"
#include "scripteddialogs.h"

#include "forms/forms.h"
#include "platform/usersettings.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

// A fresh window registry over test services: scripted dialogs, a recording process starter,
// user settings in a temporary folder, a fixed random sequence and a temporary program folder.
class FormsTest : public ::testing::Test {
protected:
    FormsTest();
    ~FormsTest() override;

    void TearDown() override;

    // Runs what the event loop has queued: the end-of-program check and deferred deletes.
    static void settle();

    QString programFolder() const { return programDir_.path(); }
    QString iniPath() const;
    // Replaces the settings file with these bytes.
    void writeIni(const QByteArray& bytes) const;
    QByteArray iniBytes() const;
    // A setting as the program reads it, with a default that stands out.
    QString setting(const QString& section, const QString& key) const;

    // True once the registry has ended the program.
    bool ended() const { return quitCount_ > 0; }
    int quitCount() const { return quitCount_; }

    // The control named `name` of `window`; fails the test when there is none.
    template <class T> static T* control(QWidget* window, const char* name) {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "no control " << name;
        return found;
    }

    QTemporaryDir programDir_;
    QTemporaryDir userSettingsDir_;
    ScriptedDialogs dialogs;
    RecordingProcessStarter processes;
    StoredUserSettings userSettings;
    FixedRandom random;
    Services services;
    Forms forms;

private:
    int quitCount_ = 0;
};

// Writes a file, creating its folders; fails the test when it cannot.
void writeFile(const QString& path, const QByteArray& bytes = {});
QByteArray readFile(const QString& path);
