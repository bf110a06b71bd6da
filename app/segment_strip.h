// A row of coloured segments drawn as one item: the mixed strategy of a hand
// class in the hand matrix. Each of the 169 cells draws its segments this
// way; as separate rectangles every cell held eight items with bindings of
// their own, re-evaluated on every node change.
#pragma once

#include <QColor>
#include <QList>
#include <QQuickItem>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class SegmentStrip : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // Left edge and width of every segment, in the item's pixels:
    // [x0, w0, x1, w1, ...].
    Q_PROPERTY(QVariantList spans READ spans WRITE setSpans NOTIFY spansChanged)
    // The segments' colours, in order: one segment is drawn per colour.
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY colorsChanged)

public:
    explicit SegmentStrip(QQuickItem* parent = nullptr);

    QVariantList spans() const { return spans_; }
    void setSpans(const QVariantList& spans);
    QVariantList colors() const { return colors_; }
    void setColors(const QVariantList& colors);

    // The segments drawn, as (x, width, colour) for the tests.
    Q_INVOKABLE QVariantList drawnSegments() const;

signals:
    void spansChanged();
    void colorsChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    struct Segment {
        qreal x = 0;
        qreal width = 0;
        QColor color;
    };
    QList<Segment> segments() const;

    QVariantList spans_;
    QVariantList colors_;
};
