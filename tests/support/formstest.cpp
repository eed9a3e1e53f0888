/*
 * Builds a throwaway environment around the form registry, so that a test drives it without real
 * dialogs, processes or user settings. The registry's quit callback only counts, and teardown runs
 * the leftover events before it checks the dialog script.
 */
#include "formstest.h"

#include "settings/krun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

FormsTest::FormsTest()
    : userSettings(userSettingsDir_.path()),
      services{dialogs, processes, userSettings, random, programDir_.path()},
      forms(services, [this] { ++quitCount_; }) {}

FormsTest::~FormsTest() = default;

void FormsTest::TearDown() {
    // Queued work may still show a box, so it must run before verify() counts them.
    settle();
    dialogs.verify();
}

void FormsTest::settle() {
    // processEvents() leaves deferred deletes alone outside an event loop, hence the second call.
    // Repeating lets work queued by one round run in the next.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

QString FormsTest::iniPath() const { return settingsFilePath(programFolder()); }

void FormsTest::writeIni(const QByteArray& bytes) const { writeFile(iniPath(), bytes); }

QByteArray FormsTest::iniBytes() const { return readFile(iniPath()); }

QString FormsTest::setting(const QString& section, const QString& key) const {
    return GetPPS(section, key, QStringLiteral("<missing>"), 32768, iniPath());
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failed assertion leaves only this function; the calling test runs on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}
