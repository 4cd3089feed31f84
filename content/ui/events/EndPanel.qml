// What an event has earned: its champion's picture, a line about it and the label "experience".
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    id: panel
    property string champion
    property color sky
    property alias verdict: verdict.text

    // Below the name of the region, which the way home shows at the same moment.
    y: Math.max(224, Math.round(((parent?.height ?? 0) - height) / 2))
    width: 400
    height: 360

    VBox {
        anchors.fill: parent
        spacing: 4

        Niche {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.bottomMargin: 6
            color: panel.sky

            Picture {
                anchors { fill: parent; margins: 10 }
                sprite: `Sprites/Monsters/${panel.champion}/idle`
                tight: true
            }
        }
        Heading { id: verdict; centered: true; Layout.fillWidth: true }
        Divider {}
        Caption { text: "Experience earned"; centered: true; Layout.fillWidth: true }
        Label {
            objectName: "experience"
            size: 32
            bold: true
            color: Theme.good
            centered: true
            Layout.fillWidth: true
        }
    }
}
