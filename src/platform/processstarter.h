#pragma once

#include <QString>

// Starts other programs (the game) without waiting for them.
enum class WindowStyle { Normal, MaximizedFocus, MinimizedFocus };

struct StartRequest {
    QString program;       // the executable, by its full path
    QString arguments;     // the rest of the command line, as the game reads it
    QString workingFolder; // empty: the executable's own folder, where a game finds its files
    WindowStyle style = WindowStyle::Normal;
};

struct StartResult {
    bool ok = true;
    QString error; // why the start failed, in the program's words
};

class ProcessStarter {
public:
    virtual ~ProcessStarter() = default;
    virtual StartResult start(const StartRequest& request) = 0;
};

// The real starter: no shell and no search path. The argument text is split at blanks, double
// quotes grouping. The window style is a wish that this desktop cannot pass on to the game.
class DetachedProcessStarter final : public ProcessStarter {
public:
    StartResult start(const StartRequest& request) override;
};
