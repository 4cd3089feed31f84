// The guild master, who founds guilds.
import QtQuick
import QtQuick.Layouts
import Morvane
import "../town"

Dialogue {
    objectName: "guildMaster"
    title: "Guild Hall"
    figure: "GuildMaster"
    speaker: "Guild Master"
    calling: "Keeper of the banners"
    sky: "#8a4a52"
    width: 700
    height: 410

    component Speech: Paragraph { size: 16 }
    component Answer: Button {
        kind: Button.Primary
        implicitWidth: 170
        implicitHeight: 44
        Layout.alignment: Qt.AlignRight
    }
    component Page: VBox { anchors.fill: parent; spacing: 12 }
    component Boon: HBox {
        property alias sprite: picture.sprite
        property alias text: label.text
        spacing: 12

        Picture { id: picture; implicitWidth: 32; implicitHeight: 32 }
        Paragraph { id: label; color: Theme.muted }
    }

    Page {
        objectName: "introPage"

        Heading { text: "Raise your own banner" }
        Speech {
            text: "Nobody tames these lands alone. Give me a name, and I will write your guild into my book, free of "
                + "charge."
        }
        Boon { sprite: "Images/Menu/Party"; text: "Gather up to fifty companions." }
        Boon { sprite: "Images/Menu/Chat"; text: "Talk with them wherever they are." }
        Boon { sprite: "Images/Menu/Guild"; text: "Lead them as their Guild Master." }
        Spacer {}
        Answer { objectName: "create"; text: "Create" }
    }
    Page {
        objectName: "namePage"

        Heading { text: "Name your guild" }
        Speech { text: "Choose well: the name is for good, and no other guild may bear it already." }
        TextField {
            objectName: "guildName"
            placeholderText: "Guild name"
            invalid: error.text
            implicitHeight: 44
            font.pixelSize: 18
            Layout.fillWidth: true
        }
        Caption { text: "Up to 16 letters, digits and underscores." }
        Label { id: error; objectName: "error"; color: Theme.bad; bold: true }
        Spacer {}
        Answer { objectName: "next"; text: "Next" }
    }
    Page {
        objectName: "memberPage"

        Heading { text: "You already have a guild" }
        Speech {
            text: "Your name stands in my book, and nobody serves under two banners. Leave your guild first if you "
                + "wish to found another."
        }
        Picture {
            sprite: "Images/Menu/Guild"
            implicitWidth: 130
            implicitHeight: 130
            Layout.fillHeight: true
            Layout.maximumHeight: 400
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
