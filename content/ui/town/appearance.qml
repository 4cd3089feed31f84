// The stylist, with the looks to choose from.
import QtQuick
import QtQuick.Layouts
import Morvane
import "../lobby"

Dialogue {
    objectName: "appearance"
    title: "Appearance"
    width: 600
    figure: "AppearanceChanger"
    speaker: "The Stylist"
    calling: "“No charge, dear. It is for my own eyes' sake.”"
    sky: "#94507e"

    VBox {
        anchors.fill: parent

        LookPicker { objectName: "looks" }
        Button {
            objectName: "confirm"
            text: "Confirm"
            kind: Button.Primary
            implicitHeight: 40
            Layout.fillWidth: true
        }
    }
}
