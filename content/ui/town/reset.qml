// The reset manager: the choice, the attributes and the professions.
import QtQuick
import QtQuick.Layouts
import Morvane

Dialogue {
    id: reset

    component Amount: Button { implicitWidth: 54; implicitHeight: 34 }
    component Attribute: Well {
        padding: 6
        Layout.fillWidth: true

        HBox {
            anchors { fill: parent; leftMargin: 8 }
            spacing: 6

            Label { objectName: "value"; size: 17; bold: true; Layout.fillWidth: true }
            Amount { objectName: "One"; text: "−1" }
            Amount { objectName: "Five"; text: "−5" }
            Amount { objectName: "Ten"; text: "−10" }
            Amount { objectName: "All"; text: "All" }
        }
    }
    component Profession: Well {
        id: card

        padding: 10
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1

        VBox {
            anchors.fill: parent
            spacing: 4

            HBox {
                Layout.alignment: Qt.AlignHCenter

                Picture {
                    sprite: card.objectName ? "Images/Classes/" + card.objectName : ""
                    implicitWidth: 48
                    implicitHeight: 48
                }
                Heading { text: card.objectName }
            }
            Label { objectName: "price"; centered: true; Layout.fillWidth: true }
            Button { objectName: "reset"; text: "Reset"; implicitHeight: 34; Layout.fillWidth: true }
        }
    }

    objectName: "resetManager"
    title: "Reset Manager"
    figure: "ResetManager"
    speaker: "Reset Manager"
    calling: "Dealer in second chances"
    sky: "#3f7a6a"

    BackButton { parent: reset; visible: !mainPage.visible }
    VBox {
        id: mainPage
        objectName: "mainPage"
        anchors.fill: parent

        Speech {
            text: "Points badly spent? Say no more; I never ask how it happened. Tell me what you would like to "
                + "forget, and you shall have every point back to spend afresh.\n\n"
                + "Beginners pay nothing. Veterans should have known better."
        }
        Spacer {}
        Choice {
            objectName: "stats"
            text: "Attributes"
            detail: "Take points back one by one. Free up to level 50."
            sprite: "Images/Menu/Statistics"
            Layout.preferredHeight: 84
        }
        Choice {
            objectName: "professions"
            text: "Professions"
            detail: "Forget a weapon's skills. Free up to profession level 24."
            sprite: "Images/Menu/Professions"
            Layout.preferredHeight: 84
        }
    }
    VBox {
        objectName: "statsPage"
        anchors.fill: parent

        Paragraph { text: "Choose how many points to take back. No attribute falls below 10."; color: Theme.muted }
        Attribute { objectName: "Strength" }
        Attribute { objectName: "Agility" }
        Attribute { objectName: "Vitality" }
        Attribute { objectName: "Intelligence" }
        Attribute { objectName: "Wisdom" }
        Spacer {}
        HBox {
            Picture { sprite: "Images/Coins"; implicitWidth: 26; implicitHeight: 26 }
            Label { objectName: "coins"; Layout.fillWidth: true }
            Label { text: "Price of a point:"; color: Theme.muted }
            Label { objectName: "price"; bold: true; color: Theme.brassLight }
        }
    }
    VBox {
        objectName: "professionPage"
        anchors.fill: parent

        Paragraph { text: "A reset unlearns the weapon's skills and returns their points."; color: Theme.muted }
        GridLayout {
            columns: 3
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Profession { objectName: "Sword" }
            Profession { objectName: "Axe" }
            Profession { objectName: "Spear" }
            Profession { objectName: "Mace" }
            Profession { objectName: "Bow" }
            Profession { objectName: "Staff" }
        }
    }
}
