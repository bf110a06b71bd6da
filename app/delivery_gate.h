// Hands work done on other threads to an object on the GUI thread, and stops
// doing so, for good, once the object is closing: a post after close() is
// dropped, and close() waits for a post in progress.
#pragma once

#include <QMetaObject>
#include <QObject>
#include <memory>
#include <mutex>
#include <utility>

namespace quendal_app {

class DeliveryGate {
public:
    explicit DeliveryGate(QObject* target) : target_(target) {}

    // Queues `functor` to run on the target's thread; false when closed.
    template <typename Functor>
    bool post(Functor&& functor) {
        std::lock_guard lock(mutex_);
        if (target_ == nullptr) {
            return false;
        }
        const std::lock_guard handingOver(handOff());
        return QMetaObject::invokeMethod(
            target_,
            [functor = std::forward<Functor>(functor)]() mutable {
                { const std::lock_guard handedOver(handOff()); }
                functor();
            },
            Qt::QueuedConnection);
    }

    void close() {
        std::lock_guard lock(mutex_);
        target_ = nullptr;
    }

    // Held around every post and taken by every call before it runs, so the
    // call starts once its post has returned and sees all the posting thread
    // wrote until then. Qt's event queue orders the two as well, but with a
    // lock inside Qt's own library, which ThreadSanitizer does not see. An
    // event filter that reads a posted call's event takes it first.
    static std::mutex& handOff() {
        static std::mutex mutex;
        return mutex;
    }

private:
    std::mutex mutex_;
    QObject* target_;
};

}  // namespace quendal_app
