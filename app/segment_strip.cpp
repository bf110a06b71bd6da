/*
 * Draws a row of coloured rectangles from two QML list properties, `spans` and `colors`. Setting
 * either property stores it, signals the change and schedules a repaint. On the render pass the
 * segments are rebuilt from both lists and laid onto scene-graph rectangle nodes that are reused
 * from frame to frame. drawnSegments reads the same filtered list, so what the tests see is what
 * gets painted.
 */
#include "segment_strip.h"

#include <QQuickWindow>
#include <QSGRectangleNode>
#include <cmath>

SegmentStrip::SegmentStrip(QQuickItem* parent) : QQuickItem(parent) {
    // Without this flag the scene graph never calls updatePaintNode, and nothing is drawn.
    setFlag(ItemHasContents, true);
}

void SegmentStrip::setSpans(const QVariantList& spans) {
    if (spans == spans_) {
        return;
    }
    spans_ = spans;
    emit spansChanged();
    update();
}

void SegmentStrip::setColors(const QVariantList& colors) {
    if (colors == colors_) {
        return;
    }
    colors_ = colors;
    emit colorsChanged();
    update();
}

QList<SegmentStrip::Segment> SegmentStrip::segments() const {
    QList<Segment> out;
    // Colour i takes spans[2i] and spans[2i+1], and the loop stops at whichever list runs out
    // first: 3 colours with 4 span values give 2 segments.
    for (int i = 0; i < colors_.size() && 2 * i + 1 < spans_.size(); ++i) {
        const qreal x = spans_[2 * i].toReal(), w = spans_[2 * i + 1].toReal();
        const QColor color = colors_[i].value<QColor>();
        // A segment with a non-finite edge or width, a negative width or an unreadable colour is
        // skipped rather than drawn.
        if (std::isfinite(x) && std::isfinite(w) && w >= 0 && color.isValid()) {
            out.append({x, w, color});
        }
    }
    return out;
}

QVariantList SegmentStrip::drawnSegments() const {
    QVariantList out;
    for (const Segment& s : segments()) {
        out.append(QVariantMap{{"x", s.x}, {"width", s.width}, {"color", s.color}});
    }
    return out;
}

QSGNode* SegmentStrip::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    const QList<Segment> drawn = segments();
    // With nothing to draw, the whole subtree is deleted and no node is returned.
    if (drawn.isEmpty() || height() <= 0) {
        delete old;
        return nullptr;
    }
    QSGNode* root = old != nullptr ? old : new QSGNode;
    // One rectangle node per segment, kept from frame to frame.
    while (root->childCount() > drawn.size()) {
        QSGNode* last = root->lastChild();
        root->removeChildNode(last);
        delete last;
    }
    while (root->childCount() < drawn.size()) {
        root->appendChildNode(window()->createRectangleNode());
    }
    QSGNode* node = root->firstChild();
    for (const Segment& s : drawn) {
        auto* rect = static_cast<QSGRectangleNode*>(node);
        rect->setRect(QRectF(s.x, 0, s.width, height()));
        rect->setColor(s.color);
        node = node->nextSibling();
    }
    return root;
}
