/*
 * Sets up the application and the services that the windows share, then shows the first window and
 * runs the event loop until the registry asks to quit.
 */
#include "forms/forms.h"
#include "settings/emblem.h"
#include "settings/splash.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(productName);
    QApplication::setQuitOnLastWindowClosed(false); // the window registry decides when to end
    QApplication::setWindowIcon(programIcon());      // every window but the map cycle editor's

    // Declared before the registry, so these objects are destroyed after it.
    QtDialogs dialogs;
    DetachedProcessStarter processes;
    StoredUserSettings userSettings;
    ClockRandom random;
    Services services{dialogs, processes, userSettings, random,
                      QCoreApplication::applicationDirPath()};

    // Queued, so the quit runs from the event loop and not inside the caller.
    Forms forms(services, [] { QMetaObject::invokeMethod(qApp, &QCoreApplication::quit,
                                                         Qt::QueuedConnection); });
    forms.show<splash>();
    return app.exec();
}
