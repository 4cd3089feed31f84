// The archangel, who offers the way out of a castle that has been won.
import QtQuick
import QtQuick.Layouts
import Morvane
import "../town"

Dialogue {
    objectName: "archangel"
    title: "The way home"
    portrait: "Sprites/Monsters/Archangel/idle"
    speaker: "Archangel"
    sky: "#b08f4a"
    width: 640
    height: 370

    VBox {
        anchors.fill: parent

        Heading { text: "The castle is at peace"; size: 22 }
        Speech {
            text: "Diablos has fallen, and these halls will soon fade. Say the word and I will carry you back to the "
                + "outpost.\n\n"
                + "Look into the chest first: what you leave in it is lost."
        }
        Spacer {}
        Button {
            objectName: "leave"
            text: "Leave the castle"
            kind: Button.Primary
            implicitHeight: 40
            Layout.alignment: Qt.AlignRight
        }
    }
}
