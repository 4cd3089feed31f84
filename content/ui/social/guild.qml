// The guild window: who leads it, its notice and its members.
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    id: window
    property string selectedMember

    objectName: "guild"
    title: "Guild"
    width: 620
    height: 540

    component PageTab: Tab { size: 16; implicitHeight: 40; Layout.preferredWidth: 1 }
    component Deed: Button { implicitWidth: 124; implicitHeight: 42 }
    component Fact: Label { size: 17; centered: true; Layout.fillWidth: true }

    VBox {
        anchors.fill: parent

        HBox {
            spacing: 4

            PageTab { objectName: "infoTab"; text: "Info" }
            PageTab { objectName: "noticeTab"; text: "Notice" }
            PageTab { objectName: "membersTab"; text: "Members" }
        }
        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            VBox {
                id: info
                objectName: "infoPage"
                anchors.centerIn: parent
                width: 440

                Picture {
                    sprite: "Images/Menu/Guild"
                    opacity: name.text ? 1 : 0.35
                    implicitWidth: 128
                    implicitHeight: 128
                    Layout.alignment: Qt.AlignHCenter
                }
                Title {
                    id: name
                    objectName: "guildName"
                    visible: text
                    size: 32
                    centered: true
                    fontSizeMode: Text.HorizontalFit
                    Layout.fillWidth: true
                }
                Paragraph {
                    visible: !name.text
                    text: "You have no guild. Accept an invitation,\nor found one at the Guild Master in town."
                    size: 16
                    centered: true
                    color: Theme.muted
                }
                Divider { ornate: true; Layout.bottomMargin: 4 }
                Fact { objectName: "master" }
                Fact { objectName: "viceMaster" }
                Fact { objectName: "memberCount"; color: Theme.muted }
            }
            Plate {
                id: board
                objectName: "noticePage"
                anchors { fill: parent; margins: 14 }
                radius: 4
                color: "#f3e4bd"
                shade: "#d9bf88"
                trim: Theme.brassShade
                trimWidth: 1.5
                shadow: 8

                VBox {
                    anchors { fill: parent; margins: 26 }

                    Heading {
                        text: "To all members"
                        size: 24
                        color: "#5b3416"
                        centered: true
                        Layout.fillWidth: true
                    }
                    Divider { ornate: true }
                    Paragraph {
                        visible: !notice.text
                        text: "Nothing has been posted."
                        size: 18
                        color: "#8a7048"
                        centered: true
                        font.family: Theme.titleFace
                    }
                    Paragraph {
                        id: notice
                        objectName: "notice"
                        size: 18
                        color: "#3a2614"
                        centered: true
                        clip: true
                        font.family: Theme.titleFace
                        Layout.fillHeight: true
                    }
                }
            }
            VBox {
                id: roll
                objectName: "membersPage"
                anchors.fill: parent
                spacing: 6

                HBox {
                    spacing: 10
                    Layout.leftMargin: 35
                    Layout.rightMargin: 20

                    Caption { text: "Name"; Layout.fillWidth: true }
                    Caption { text: "Level"; Layout.preferredWidth: 70 }
                    Caption { text: "Position"; Layout.preferredWidth: 160 }
                }
                List {
                    objectName: "members"
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ListRow {
                        implicitHeight: 40

                        Dot { objectName: "online"; Layout.leftMargin: 4 }
                        Label { objectName: "name"; size: 16; bold: true; Layout.fillWidth: true }
                        Label { objectName: "level"; Layout.preferredWidth: 70 }
                        Label {
                            objectName: "rank"
                            color: text === "Member" ? Theme.muted : Theme.brassLight
                            Layout.preferredWidth: 160
                        }
                    }
                }
            }
        }
        HBox {
            HBox {
                visible: info.visible
                Layout.fillWidth: false

                Deed { objectName: "disband"; text: "Disband"; kind: Button.Danger }
                Deed { objectName: "leave"; text: "Leave"; kind: Button.Danger }
            }
            HBox {
                visible: board.visible
                Layout.fillWidth: false

                Deed { objectName: "editNotice"; text: "Edit"; kind: Button.Primary }
            }
            HBox {
                visible: roll.visible
                Layout.fillWidth: false

                Deed { objectName: "position"; text: "Position"; kind: Button.Primary }
                Deed { objectName: "kick"; text: "Kick"; kind: Button.Danger }
            }
            Spacer {}
            Deed { objectName: "done"; text: "Close" }
        }
    }
    Confirmation {
        objectName: "kickQuestion"
        parent: window
        question: `Kick ${window.selectedMember} out of the guild?`
    }
    Confirmation { objectName: "leaveQuestion"; parent: window; question: `Do you want to leave ${name.text}?` }
    Confirmation {
        objectName: "disbandQuestion"
        parent: window
        question: `Disband ${name.text}? This cannot be undone.`
    }
    Confirmation {
        objectName: "positionPanel"
        parent: window
        question: `Choose a position for ${window.selectedMember}.`
        confirmKind: Button.Primary

        Dropdown { objectName: "positions"; implicitHeight: 42; Layout.fillWidth: true }
    }
    Confirmation {
        objectName: "noticePanel"
        parent: window
        question: "Write the guild's notice."
        confirmText: "Save"
        confirmKind: Button.Primary

        TextField {
            id: draft
            objectName: "noticeInput"
            wrapMode: TextInput.Wrap
            verticalAlignment: Text.AlignTop
            topPadding: 9
            bottomPadding: 9
            implicitHeight: 140
            Layout.fillWidth: true
        }
        Caption { text: `${draft.length}/${draft.maximumLength}`; Layout.alignment: Qt.AlignRight }
    }
}
