// The window of a figure who speaks: the picture `Sprites/Town/<figure>` at the left, and the children beside it.
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    id: dialogue
    default property alias page: page.data
    property string figure
    property string portrait: figure ? "Sprites/Town/" + figure : ""
    property alias speaker: speaker.text
    property alias calling: calling.text
    property color sky: "#4a6fa8"

    width: 760
    height: 440

    content: HBox {
        anchors.fill: parent
        spacing: 20

        Niche {
            Layout.preferredWidth: 190
            Layout.fillHeight: true
            color: dialogue.sky

            VBox {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
                spacing: 2

                Picture {
                    sprite: dialogue.portrait
                    tight: true
                    Layout.fillWidth: true
                    Layout.preferredHeight: 200
                    Layout.bottomMargin: 10
                }
                Heading { id: speaker; centered: true; Layout.fillWidth: true }
                Paragraph { id: calling; centered: true; size: Theme.smallSize; color: Theme.muted }
            }
        }
        Item { id: page; Layout.fillWidth: true; Layout.fillHeight: true }
    }
}
