// What can be asked of the selected player.
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    objectName: "targetPanel"
    x: (parent?.width ?? 0) - width - 188
    y: 82
    width: 270

    component Request: Button { implicitHeight: 42; spriteSize: 26; Layout.fillWidth: true }

    VBox {
        width: parent.width
        spacing: 6

        Request { objectName: "inspect"; text: "Inspect"; sprite: "Images/Menu/Inventory" }
        Request { objectName: "tradeInvitation"; text: "Trade"; sprite: "Images/Coins" }
        Request { objectName: "partyInvitation"; text: "Invite to party"; sprite: "Images/Menu/Party" }
        Request { objectName: "friendInvitation"; text: "Add as friend"; sprite: "Images/Menu/Friends" }
        Request { objectName: "guildInvitation"; text: "Invite to guild"; sprite: "Images/Menu/Guild" }
        Paragraph { objectName: "message"; visible: false; centered: true; color: Theme.bad; Layout.topMargin: 4 }
    }
}
