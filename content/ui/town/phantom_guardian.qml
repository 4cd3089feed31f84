// Either phantom guardian, offering her blessing.
import QtQuick
import QtQuick.Layouts
import Morvane

Dialogue {
    property bool eastGate

    objectName: "phantomGuardian"
    title: "Phantom Guardian"
    width: 700
    height: 400
    figure: eastGate ? "PhantomGuardian2" : "PhantomGuardian1"
    speaker: eastGate ? "Fayette" : "Ensley"
    calling: "Has watched the " + (eastGate ? "east" : "south") + " exit since before it had a wall"
    sky: "#3d5f8a"

    VBox {
        anchors.fill: parent
        spacing: 12

        Speech {
            text: "I went out by this gate once with nobody to watch over me. You need not. Hold still; it is only "
                + "cold for a moment.\n\n"
                + "Come back whenever it fades."
        }
        Topic { heading: "Power"; sprite: "BuffIcons/GuardianPowerUp"; text: "Your blows and spells do more damage." }
        Topic { heading: "Protection"; sprite: "BuffIcons/GuardianProtect"; text: "Your defence is raised." }
        Spacer {}
        Divider {}
        HBox {
            Paragraph { text: "Lasts an hour. Free, up to level 40."; color: Theme.muted }
            Button { objectName: "buff"; text: "Take the blessing"; kind: Button.Primary; implicitHeight: 40 }
        }
    }
}
