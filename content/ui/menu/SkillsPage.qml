// The skills and the five slots of each weapon set, every learned skill, and the panels that fill and empty a slot.
import QtQuick
import QtQuick.Layouts
import Morvane
import "../hud"

Page {
    objectName: "skillsPage"

    component Slots: Row {
        spacing: 10

        Repeater {
            model: 5
            ActionSlot { objectName: "skill" + index; key: index + 1; size: 62 }
        }
    }
    component WeaponSet: VBox {
        property alias name: name.text
        Layout.preferredWidth: 1

        HBox {
            Heading { id: name; Layout.rightMargin: 6 }
            Picture { objectName: "classPicture"; visible: sprite; implicitWidth: 28; implicitHeight: 28 }
            Label { objectName: "weaponName"; size: 17; bold: true; Layout.fillWidth: true; Layout.preferredHeight: 28 }
        }
        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            List {
                objectName: "skills"
                anchors.fill: parent
                columns: 2
                gutter: overflows ? 12 : 0
                emptyText: "No skills learned for this weapon"

                ListRow {
                    Picture { objectName: "picture"; implicitWidth: 42; implicitHeight: 42 }
                    Paragraph { objectName: "name"; bold: true; lineHeight: 1 }
                }
            }
        }
        Slots { Layout.alignment: Qt.AlignHCenter }
    }

    VBox {
        anchors.fill: parent

        HBox {
            spacing: Theme.padding

            WeaponSet { objectName: "setOne"; name: "Set One" }
            WeaponSet { objectName: "setTwo"; name: "Set Two" }
        }
        Divider {}
        HBox {
            spacing: 14
            Layout.fillHeight: false

            Heading { text: "All skills" }
            Well {
                padding: 6
                implicitHeight: 58
                Layout.fillWidth: true

                List {
                    objectName: "allSkills"
                    anchors.fill: parent
                    columns: 16
                    emptyText: "Skills are learned on the professions page"

                    Slot { size: 46 }
                }
            }
        }
    }
    PageOverlay {
        objectName: "skillInfo"

        Frame {
            width: 460

            VBox {
                width: parent.width
                spacing: 10

                SkillHeader {}
                SkillLevel { caption: "Level" }
                ValueLine { objectName: "averageDamage"; caption: "Average damage"; size: 16 }
                ValueLine { objectName: "requirement"; caption: "Required weapon"; size: 16; color: Theme.bad }
                Button {
                    objectName: "assign"
                    text: "Assign to a slot"
                    kind: Button.Primary
                    implicitHeight: 42
                    Layout.fillWidth: true
                }
            }
        }
    }
    PageOverlay {
        objectName: "assignPanel"

        Frame {
            title: "Choose a slot"

            Slots {}
        }
    }
    PageOverlay {
        objectName: "unassignPanel"

        Question { title: "Remove from the bar?" }
    }
}
