// The chance of an attempt: a label named "rate" over a bar that follows it.
import QtQuick
import QtQuick.Layouts
import Morvane

VBox {
    readonly property real share: Math.min(1, (parseInt(rate.text) || 0) / 100)

    spacing: 2

    HBox {
        Label { text: "Success rate"; color: Theme.muted; Layout.fillWidth: true }
        Heading { id: rate; objectName: "rate"; size: 26; color: share < 1 ? Theme.brassLight : Theme.good }
    }
    Bar {
        fill: share
        color: share < 1 ? Theme.experience : Theme.complete
        implicitHeight: 12
        Layout.fillWidth: true
    }
}
