// How a strategy splits between actions: a bar of coloured segments, each as
// wide as its action's share, and below it (with labels) one block of text
// per action with its name, share, combos, equity and EV.
import QtQuick
import "action_bar.js" as Logic

Item {
    id: bar

    property var theme
    property var actions: []
    property bool showLabels: true
    property bool interactive: false
    property int selectedAction: -1
    readonly property real _totalFreq: Logic.totalFreq(actions)
    readonly property int _count: Logic.count(actions)

    signal actionClicked(int index, string name)
    signal actionHovered(int index, string name, real frequency)

    function _rawFreq(a) { return Logic.rawFreq(a) }
    function _normFreq(a) { return Logic.normFreq(a, _totalFreq) }

    function _entryAt(px) {
        return Logic.entryAt(actions, px, barRect.width)
    }

    function _hoverAt(px) {
        const idx = _entryAt(px)
        if (idx < 0)
            return
        const a = actions[idx]
        actionHovered(idx, Logic.nameText(a), _normFreq(a))
    }

    implicitWidth: 300
    // 40 with one line of labels; more when the blocks wrap, so that a layout
    // leaves room for every line.
    implicitHeight: showLabels ? Math.max(40, 24 + labels.implicitHeight) : 24

    // The segments as last drawn (x, width, radius, rounded ends, colour and
    // share): drawn again when the list is replaced or the bar's size
    // changes, not at a change of theme. Items rather than a canvas: a
    // painted canvas reaches the screen only one frame after it is painted.
    property var _painted: []
    function _paint() {
        const shares = Logic.shares(actions)
        const segs = Logic.segmentLayout(shares, barRect.width, barRect.height, theme ? theme.radiusSm : 8)
        for (const s of segs) {
            s.color = Logic.segmentColor(theme, actions[s.index])
            s.share = shares[s.index]
        }
        _slotCount = Math.max(_slotCount, segs.length)
        _painted = segs
    }
    // Segment items are kept once made (the spare ones hidden): a repeater
    // given another count makes all its items again.
    property int _slotCount: 0
    onActionsChanged: _paint()
    Component.onCompleted: _paint()

    Column {
        anchors.fill: parent
        spacing: 4

        Rectangle {
            id: barRect
            objectName: "bar"
            width: parent.width
            height: bar.showLabels ? 20 : bar.height
            radius: bar.theme ? bar.theme.radiusSm : 8
            color: bar.theme ? bar.theme.surface2 : "#21262D"
            onWidthChanged: bar._paint()
            onHeightChanged: bar._paint()

            Repeater {
                model: bar._slotCount
                delegate: Item {
                    required property int index
                    readonly property var segment: bar._painted[index]
                                                   || ({ x: 0, width: 0, radius: 0, color: "transparent", share: 0 })
                    readonly property bool _oneEndRound: segment.roundLeft !== segment.roundRight
                    objectName: "segment"
                    visible: index < bar._painted.length
                    x: segment.x
                    width: segment.width
                    height: barRect.height
                    Rectangle {
                        anchors.fill: parent
                        radius: segment.roundLeft || segment.roundRight ? segment.radius : 0
                        antialiasing: true
                        color: segment.color
                    }
                    // Squares the corners of the end that is not rounded.
                    Rectangle {
                        visible: parent._oneEndRound && segment.radius > 0
                        x: segment.roundLeft ? segment.radius : 0
                        width: parent.width - segment.radius
                        height: parent.height
                        antialiasing: true
                        color: segment.color
                    }
                    // The share, written inside where it fits.
                    Text {
                        objectName: "segmentShare"
                        text: Logic.percentText(segment.share, segment.width)
                        visible: text.length > 0 && implicitWidth + 8 <= segment.width
                        x: (segment.width - implicitWidth) / 2
                        anchors.verticalCenter: parent.verticalCenter
                        color: Qt.rgba(1, 1, 1, 0.92)
                        font.family: "sans-serif"
                        font.pixelSize: 10
                        font.bold: true
                    }
                }
            }

            MouseArea {
                id: barMouse
                objectName: "barMouse"
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton
                cursorShape: bar.interactive ? Qt.PointingHandCursor : Qt.ArrowCursor
                onPositionChanged: function (mouse) { bar._hoverAt(mouse.x) }
                // Coming onto the bar is a movement too (the area reports no
                // position change for it).
                onEntered: bar._hoverAt(mouseX)
                onClicked: function (mouse) {
                    if (!bar.interactive)
                        return
                    const idx = bar._entryAt(mouse.x)
                    if (idx < 0)
                        return
                    bar.actionClicked(idx, Logic.nameText(bar.actions[idx]))
                }
            }
        }

        Flow {
            id: labels
            objectName: "labels"
            width: parent.width
            visible: bar.showLabels
            // Blocks stand 32 px apart; the gap trails each block (see below)
            // so that wrapped lines sit close under each other.
            spacing: 0

            Repeater {
                model: bar.showLabels ? bar._count : 0
                delegate: Item {
                    id: blockSlot
                    required property int index
                    readonly property var entry: bar.actions[index]
                    width: block.implicitWidth + (index < bar._count - 1 ? 32 : 0)
                    height: block.implicitHeight + 2

                    Row {
                        id: block
                        objectName: "block" + blockSlot.index
                        spacing: 8

                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 10
                            height: 10
                            radius: 2
                            color: Logic.swatchColor(bar.theme, blockSlot.entry)
                        }
                        Text {
                            objectName: "name"
                            text: Logic.labelText(blockSlot.entry)
                            color: bar.theme ? bar.theme.textMuted : "#8B949E"
                            font.pixelSize: 11
                        }
                        Text {
                            objectName: "share"
                            text: Logic.shareText(bar._normFreq(blockSlot.entry))
                            color: bar.theme ? bar.theme.text : "#F0F6FC"
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                        }
                        Text {
                            objectName: "combos"
                            text: Logic.combosText(blockSlot.entry)
                            color: bar.theme ? bar.theme.textMuted : "#8B949E"
                            font.pixelSize: 11
                        }
                        Text {
                            objectName: "equity"
                            text: Logic.equityText(blockSlot.entry)
                            color: bar.theme ? bar.theme.textMuted : "#8B949E"
                            font.pixelSize: 11
                        }
                        Text {
                            objectName: "ev"
                            text: Logic.evText(blockSlot.entry)
                            color: bar.theme ? bar.theme.textMuted : "#8B949E"
                            font.pixelSize: 11
                        }
                    }
                }
            }
        }
    }
}
