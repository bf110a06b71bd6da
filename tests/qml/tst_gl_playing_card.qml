import QtQuick
import QtTest
import Tessaval

// The card's drop shadow is a shader effect: it draws only with OpenGL.
TestCase {
    id: testCase
    name: "PlayingCardShadow"
    width: 200
    height: 200
    visible: true
    when: windowShown

    Theme { id: tokens }
    Rectangle { anchors.fill: parent; color: "#FFFFFF" }
    Component { id: cardComponent; PlayingCard { x: 60; y: 40; theme: tokens; hoverable: false } }
    Component { id: panelComponent; Card { x: 40; y: 40; width: 100; height: 80; theme: tokens; elevated: true } }

    function test_shadowUnderFaceOnly_data() {
        return [
            { tag: "face", props: { rank: "A", suit: "s" }, shadow: true },
            { tag: "back", props: { faceDown: true }, shadow: false },
            { tag: "empty slot", props: {}, shadow: false }
        ]
    }
    function test_shadowUnderFaceOnly(data) {
        const c = createTemporaryObject(cardComponent, testCase, data.props)
        waitForRendering(c)
        // Just below the card's bottom edge; the face itself stays light.
        tryVerify(function () {
            const p = grabImage(testCase).pixel(c.x + c.width / 2, c.y + c.height + 1)
            return data.shadow ? p.r < 0.97 : p.r > 0.99
        }, 2000, "pixel below the card")
        if (data.shadow)
            verify(grabImage(testCase).pixel(c.x + c.width / 2, c.y + 3).r > 0.95)
    }

    // An elevated panel keeps its face, drawn through the effect, over a shadow.
    function test_elevatedPanelShadow() {
        const p = createTemporaryObject(panelComponent, testCase)
        waitForRendering(p)
        tryVerify(function () {
            const img = grabImage(testCase)
            return img.pixel(90, 80 + 40 + 2).r < 0.97 && img.pixel(90, 80).r < 0.2
        }, 2000, "shadow below, face inside")
    }
}
