#include "pointer_hover.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>

void PointerHover::refresh(QQuickItem* item, QPointF scenePosition) {
    QPointer<QQuickWindow> window = item != nullptr ? item->window() : nullptr;
    if (window.isNull()) {
        return;
    }
    // Queued: during a click's release the pressed area still owns the
    // pointer, and a move delivered then would reach it as a drag.
    QMetaObject::invokeMethod(
        this,
        [window, scenePosition] {
            if (window.isNull() || QGuiApplication::mouseButtons() != Qt::NoButton ||
                !QRectF(QPointF(0, 0), window->size()).contains(scenePosition)) {
                return;
            }
            QMouseEvent move(QEvent::MouseMove, scenePosition, scenePosition,
                             window->mapToGlobal(scenePosition), Qt::NoButton, Qt::NoButton,
                             QGuiApplication::keyboardModifiers());
            QCoreApplication::sendEvent(window.data(), &move);
        },
        Qt::QueuedConnection);
}
