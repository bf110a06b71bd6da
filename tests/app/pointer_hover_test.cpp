// Hover that meets items moved under a resting pointer before the window's
// next frame.
#include "app/pointer_hover.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <memory>

// Each row moves two hover areas under a resting pointer and asks a PointerHover, or does not, to
// check the hover again before any frame is drawn; the row then says which area must hold the
// hover.
class PointerHoverTest : public QObject {
    Q_OBJECT

private slots:
    // Two hover areas trade places under the pointer; only posted events are
    // handled afterwards, so no frame is drawn and the window's own hover
    // check (made as a frame is prepared) does not run.
    void meetsItemsMovedUnderThePointer_data() {
        // asked says whether refresh runs, point is where it asks, held presses the left button
        // first, and newAreaHovered says whether b must end up hovered.
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("held");
        QTest::addColumn<bool>("newAreaHovered");
        QTest::newRow("asked where the pointer rests") << true << QPointF(50, 50) << false << true;
        QTest::newRow("not asked: the old area keeps it")
            << false << QPointF(50, 50) << false << false;
        // (50, 500) lies below the 100-pixel-high window, so the refresh finds no area there.
        QTest::newRow("asked outside the window") << true << QPointF(50, 500) << false << false;
        // With a button held, a keeps its press and the hover does not move to b.
        QTest::newRow("asked while a button is held") << true << QPointF(50, 50) << true << false;
    }

    void meetsItemsMovedUnderThePointer() {
        QFETCH(bool, asked);
        QFETCH(QPointF, point);
        QFETCH(bool, held);
        QFETCH(bool, newAreaHovered);

        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\n"
            "Item { width: 300; height: 100\n"
            "  MouseArea { objectName: 'a'; width: 100; height: 100; hoverEnabled: true }\n"
            "  MouseArea { objectName: 'b'; x: 150; width: 100; height: 100; hoverEnabled: true }\n"
            "}\n",
            QUrl());
        // The component holds two areas 100 pixels wide, a at x 0 and b at x 150, so the pointer
        // at (50, 50) first rests over a.
        std::unique_ptr<QQuickItem> root(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(root, qPrintable(component.errorString()));
        QQuickWindow view;
        view.resize(300, 100);
        root->setParentItem(view.contentItem());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* a = root->findChild<QQuickItem*>("a");
        auto* b = root->findChild<QQuickItem*>("b");
        QTest::mouseMove(&view, QPoint(50, 50));
        // The hover must start on a, or the swap below would show nothing.
        QTRY_VERIFY(a->property("containsMouse").toBool());
        if (held) {
            QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(50, 50));
        }

        // The areas trade places: b now lies under (50, 50), while the pointer itself does not
        // move.
        a->setX(150);
        b->setX(0);
        PointerHover hover;
        if (asked) {
            hover.refresh(root.get(), point);
        }
        QCoreApplication::sendPostedEvents();
        // Exactly one area holds the hover, so checking a too shows that it lost it or kept it.
        QCOMPARE(b->property("containsMouse").toBool(), newAreaHovered);
        QCOMPARE(a->property("containsMouse").toBool(), !newAreaHovered);
        if (held) {
            QVERIFY(a->property("pressed").toBool());
            // The press is released at the end, so the button is not left down when the view
            // closes.
            QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(50, 50));
        }
    }
};

QTEST_MAIN(PointerHoverTest)
#include "pointer_hover_test.moc"
