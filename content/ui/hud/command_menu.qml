// The list of everything that can be opened.
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    objectName: "commandMenu"
    title: "Menu"

    component Entry: Button {
        id: entry
        property string caption
        property string picture
        implicitWidth: 112
        implicitHeight: 100
        radius: 8

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 12
            width: 54
            height: 54
            sprite: "Images/Menu/" + entry.picture
        }
        Label { y: 70; width: parent.width; text: entry.caption; centered: true; bold: true }
    }

    VBox {
        spacing: 12

        Grid {
            columns: 4
            spacing: Theme.gap

            Entry { objectName: "openStats"; caption: "Stats"; picture: "Statistics" }
            Entry { objectName: "openInventory"; caption: "Inventory"; picture: "Inventory" }
            Entry { objectName: "openProfessions"; caption: "Professions"; picture: "Professions" }
            Entry { objectName: "openSkills"; caption: "Skills"; picture: "Skills" }
            Entry { objectName: "openQuests"; caption: "Quests"; picture: "Quest" }
            Entry { objectName: "openChat"; caption: "Chat"; picture: "Chat" }
            Entry { objectName: "openFriends"; caption: "Friends"; picture: "Friends" }
            Entry { objectName: "openGuild"; caption: "Guild"; picture: "Guild" }
        }
        Button { objectName: "interact"; text: "Back to the game"; implicitHeight: 42; Layout.fillWidth: true }
    }
}
