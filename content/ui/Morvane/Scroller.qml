// Scrolls its first child up and down, with a bar when there is more than fits.
import QtQuick
import QtQuick.Templates as T

Flickable {
    id: view
    readonly property Item first: contentItem.children[0] ?? null
    readonly property bool overflows: contentHeight > height + 1
    // The width for the child: clear of the bar, whether it is shown or not.
    readonly property real innerWidth: width - gutter
    property int gutter: 12
    // Stays at the end as content is added, unless the reader has scrolled away from it.
    property bool followEnd: false
    property bool following: true
    // The reader has let go of the bar, or the content has come to rest.
    signal scrolled

    function follow() {
        if (followEnd && following) contentY = Math.max(0, contentHeight - height)
    }
    function rewind() {
        following = true
        contentY = 0
    }

    implicitHeight: contentHeight
    contentHeight: first?.implicitHeight ?? 0
    clip: true
    interactive: overflows
    boundsBehavior: Flickable.StopAtBounds
    onContentHeightChanged: follow()
    onHeightChanged: follow()
    onMovementEnded: scrolled()
    onContentYChanged: if (moving || bar.pressed) following = contentY >= contentHeight - height - 2

    T.ScrollBar.vertical: T.ScrollBar {
        id: bar
        visible: view.overflows
        width: 8
        minimumSize: 0.1
        hoverEnabled: true
        onPressedChanged: if (!pressed) view.scrolled()
        background: Plate { radius: 4; color: "#800d0a12" }
        contentItem: Plate {
            radius: 4
            color: bar.pressed || bar.hovered ? Theme.brassLight : Theme.brass
            shade: Theme.brassShade
        }
    }
}
