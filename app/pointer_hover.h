// Hover that follows items moving under a resting pointer at once. Qt Quick
// finds out only as it prepares the next frame; the hover's change (a tile's
// highlight, say) then asks for one more frame, which draws nothing the
// frame before it did not. A view that moves items under the pointer (the
// game tree after a click) asks for the hover here instead, as soon as the
// event that moved them has been handled.
#pragma once

#include <QObject>
#include <QPointF>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class PointerHover : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // Delivers a hover at `scenePosition` (where the pointer rests, in the
    // scene of `item`'s window) to the window's items once the event being
    // handled now has been. Nothing while a button is held (a press or a
    // drag owns the pointer) or for a point outside the window.
    Q_INVOKABLE void refresh(QQuickItem* item, QPointF scenePosition);
};
