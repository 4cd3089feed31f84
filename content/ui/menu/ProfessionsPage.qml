// A card for each weapon class, the skill tree that a card opens, and the window in which a skill is raised.
import QtQuick
import QtQuick.Layouts
import Morvane

Page {
    objectName: "professionsPage"

    component Profession: ListRow {
        id: profession
        property color tint
        Layout.fillWidth: true
        Layout.fillHeight: true

        VBox {
            spacing: 6
            Layout.margins: 12

            Plate {
                implicitWidth: 88
                implicitHeight: 88
                radius: 44
                color: profession.tint
                shade: Qt.darker(profession.tint, 2.6)
                trim: Theme.brassLight
                trimShade: Theme.brassShade
                trimWidth: 2
                rim: Theme.night
                shadow: 8
                Layout.alignment: Qt.AlignHCenter

                Picture { anchors { fill: parent; margins: 13 } sprite: "Images/Classes/" + profession.objectName }
            }
            Title { text: profession.objectName; centered: true; Layout.fillWidth: true }
            HBox {
                Label { objectName: "level"; size: 16; bold: true; Layout.fillWidth: true }
                ValueLine {
                    objectName: "points"
                    caption: "Points"
                    size: 16
                    color: text === "0" ? Theme.muted : Theme.good
                    Layout.fillWidth: false
                }
            }
            Bar { objectName: "experience"; color: Theme.experience; implicitHeight: 12; Layout.fillWidth: true }
        }
    }

    GridLayout {
        objectName: "professions"
        anchors.fill: parent
        visible: !tree.visible
        columns: 3
        rowSpacing: 12
        columnSpacing: 12

        Profession { objectName: "Sword"; tint: "#4f7fb8" }
        Profession { objectName: "Axe"; tint: "#b8503f" }
        Profession { objectName: "Spear"; tint: "#3f9a94" }
        Profession { objectName: "Mace"; tint: "#c0923a" }
        Profession { objectName: "Bow"; tint: "#5a9a48" }
        Profession { objectName: "Staff"; tint: "#8458b8" }
    }
    SkillTree { id: tree; anchors.fill: parent; visible: false }
    PageOverlay {
        objectName: "levelUpPanel"

        LevelUpCard {}
    }
}
