// A button without a look of its own.
import QtQuick
import QtQuick.Templates as T

T.AbstractButton {
    hoverEnabled: true
    focusPolicy: Qt.NoFocus
    // Two quick clicks are two clicks.
    onDoubleClicked: clicked()

    HoverHandler { cursorShape: parent.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
