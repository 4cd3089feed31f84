// A guardian's window, with a page for when the entry is open and one for when it is not.
import QtQuick
import QtQuick.Layouts
import Morvane
import "../town"

Dialogue {
    id: entrance
    property string invitation
    property string parts
    property string hours
    property string boss
    property string trial
    property string welcome

    VBox {
        objectName: "registration"
        anchors.fill: parent

        Heading { text: "The gate is open"; size: 22; color: Theme.good }
        Speech { text: entrance.welcome }
        Spacer {}
        List {
            objectName: "grounds"
            columns: 2
            spacing: Theme.gap
            gutter: 0
            Layout.fillWidth: true

            Choice { height: 60; sprite: "ItemIcons/" + entrance.invitation }
        }
        Caption {
            text: "You need an invitation of the same number, and a level within the band."
            Layout.fillWidth: true
        }
    }
    VBox {
        objectName: "notOpened"
        anchors.fill: parent
        spacing: 20

        Heading { text: "The gate is shut"; size: 22; Layout.bottomMargin: -12 }
        Speech { text: "Not yet, traveller. Use the time to make ready." }
        Topic {
            sprite: "Images/Menu/Quest"
            heading: "Come back in time"
            text: `It opens at 24 minutes past every ${entrance.hours} hour (UTC), and the fight begins at half past.`
        }
        Topic {
            sprite: "ItemIcons/" + entrance.invitation
            heading: "Bring an invitation"
            text: `Forge one at the Magic Anvil from ${entrance.parts}, which monsters drop.`
        }
        Topic { sprite: `Sprites/Monsters/${entrance.boss}/idle`; heading: "Know what waits"; text: entrance.trial }
        Spacer {}
    }
}
