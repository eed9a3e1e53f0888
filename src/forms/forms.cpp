#include "forms/forms.h"

#include <QApplication>
#include <QTimer>

Forms::Forms(Services& services, std::function<void()> quit)
    : services_(services), quit_(std::move(quit)) {}

Forms::~Forms() {
    for (auto& [type, window] : loaded_)
        delete window.data();
}

Form* Forms::find(std::type_index type) const {
    const auto it = loaded_.find(type);
    return it == loaded_.end() ? nullptr : it->second.data();
}

void Forms::showWindow(Form& window) {
    window.show();
    window.raise();
    window.activateWindow();
}

void Forms::unload(Form& window) {
    const auto it = loaded_.find(typeid(window));
    if (it == loaded_.end() || it->second != &window)
        return; // already unloaded
    loaded_.erase(it);
    window.unloaded();
    window.hide();
    window.deleteLater();
    endWhenNoneLoaded();
}

void Forms::endWhenNoneLoaded() {
    // Checked on the event loop's next turn: a handler that unloads its own window and then
    // shows another keeps the program alive.
    if (checkQueued_ || ended_)
        return;
    checkQueued_ = true;
    QTimer::singleShot(0, this, &Forms::checkEnd);
}

void Forms::checkEnd() {
    // A message box shown by the handler runs the event loop while it waits for its answer:
    // the handler has not returned yet, so the check waits for the box to close.
    if (QApplication::activeModalWidget() != nullptr) {
        QTimer::singleShot(100, this, &Forms::checkEnd);
        return;
    }
    checkQueued_ = false;
    if (loaded_.empty() && !ended_)
        finish();
}

void Forms::end() {
    if (ended_)
        return;
    auto windows = std::exchange(loaded_, {});
    ended_ = true;
    for (auto& [type, window] : windows) {
        if (window) {
            window->hide();
            window->deleteLater();
        }
    }
    finish();
}

void Forms::finish() {
    ended_ = true;
    if (quit_)
        std::exchange(quit_, nullptr)();
}
