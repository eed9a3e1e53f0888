#pragma once

#include "forms/form.h"
#include "forms/services.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <typeindex>

// The registry of windows: at most one loaded instance of each window class.
//
// A window is loaded on first use (constructed, then its load() runs) and stays loaded while
// hidden; unloading destroys it, so the next use starts again from its design state. The
// program ends when, once the current handler has returned, no window is loaded, or at once on
// end().
class Forms final : public QObject {
    Q_OBJECT

public:
    // `quit` ends the program; it is called once, when the program ends.
    Forms(Services& services, std::function<void()> quit);
    ~Forms() override;

    Services& services() const { return services_; }

    // Loads W when it is not loaded, and returns it.
    template <class W> W& get() {
        if (Form* loaded = find(typeid(W)))
            return static_cast<W&>(*loaded);
        auto* window = new W(*this);
        if (ended_) {
            window->deleteLater(); // nothing comes to life once the program has ended
            return *window;
        }
        loaded_[typeid(W)] = window;
        window->load();
        return *window;
    }

    // Loads W when needed, then makes it visible, unless its load asked to stay hidden.
    template <class W> W& show() {
        W& window = get<W>();
        const bool stayHidden = window.takeStayHidden();
        if (!stayHidden && !ended_ && find(typeid(W)) == &window)
            showWindow(window);
        return window;
    }

    template <class W> void hide() {
        if (Form* window = find(typeid(W)))
            window->hide();
    }

    template <class W> void unload() {
        if (Form* window = find(typeid(W)))
            unload(*window);
    }

    template <class W> bool isLoaded() const { return find(typeid(W)) != nullptr; }

    // The loaded instance of W, or null; never loads.
    template <class W> W* loaded() const { return static_cast<W*>(find(typeid(W))); }

    // Runs the window's unload hook, hides it, drops it from the registry and deletes it later,
    // so that a handler may unload its own window and still run to its end.
    void unload(Form& window);

    // Ends the program at once, from anywhere, a load included; nothing is shown after it.
    void end();

    bool ended() const { return ended_; }
    bool anyLoaded() const { return !loaded_.empty(); }

private:
    Form* find(std::type_index type) const;
    void showWindow(Form& window);
    void endWhenNoneLoaded();
    void checkEnd();
    void finish();

    Services& services_;
    std::function<void()> quit_;
    std::map<std::type_index, QPointer<Form>> loaded_;
    bool ended_ = false;
    bool checkQueued_ = false;
};
