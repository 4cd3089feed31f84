// Keeps clicks, touches and the wheel from whatever lies beneath.
import QtQuick.Templates as T

T.Pane {
    anchors.fill: parent
    wheelEnabled: true
    hoverEnabled: true
}
