// Everything about one item, with whatever can be done with it; see item_info_ui_controller.h.
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    width: 350

    component Requirement: ValueLine { size: 14; captionColor: color }
    component Action: Button { size: 14; implicitHeight: 38; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    component Scaling: ValueLine { size: 14; color: Theme.brassLight; Layout.fillWidth: false }

    VBox {
        width: parent.width
        spacing: 5

        HBox {
            spacing: 12

            ItemIcon { size: 60 }
            VBox {
                spacing: 2

                Paragraph {
                    objectName: "itemName"
                    size: 18
                    bold: true
                    lineHeight: 0.95
                    font.family: Theme.titleFaceFor(text)
                }
                Caption { objectName: "rarity"; Layout.fillWidth: true }
            }
        }
        Description { objectName: "description"; size: 14; lineHeight: 1.05 }
        VBox {
            objectName: "values"
            spacing: 3

            Divider {}
            ValueLine { objectName: "damage"; caption: "Damage" }
            ValueLine { objectName: "attackSpeed"; caption: "Attack speed" }
            ValueLine { objectName: "defence"; caption: "Defense" }
            ValueLine { objectName: "defenceRate"; caption: "Defense rate" }
            ValueLine { objectName: "magicDamage"; caption: "Magic power" }
            ValueLine { objectName: "life"; caption: "Life" }
            ValueLine { objectName: "absorbDamage"; caption: "Damage absorbed" }
            ValueLine { objectName: "increaseProcDamage"; caption: "Damage increase" }
            HBox {
                objectName: "scaling"
                spacing: 12

                Label { text: "Scaling"; color: Theme.muted; Layout.fillWidth: true }
                Scaling { objectName: "strengthScaling"; caption: "Str" }
                Scaling { objectName: "agilityScaling"; caption: "Agi" }
                Scaling { objectName: "intelligenceScaling"; caption: "Int" }
                Scaling { objectName: "mindScaling"; caption: "Wis" }
            }
        }
        ItemOptions {}
        VBox {
            objectName: "requirements"
            spacing: 2

            Divider {}
            Requirement { objectName: "requiredStr"; caption: "Required strength" }
            Requirement { objectName: "requiredAgi"; caption: "Required agility" }
            Requirement { objectName: "requiredInt"; caption: "Required intelligence" }
            Requirement { objectName: "requiredMind"; caption: "Required wisdom" }
            Requirement { objectName: "requiredIntOrMind"; caption: "Required intelligence or wisdom" }
            Requirement { objectName: "requiredLevel"; caption: "Required level" }
        }
        HBox {
            objectName: "amountSection"
            Layout.topMargin: 4

            Button { objectName: "removeOne"; glyph: "minus" }
            Slider {
                objectName: "amountSlider"
                from: 1
                stepSize: 1
                snapMode: Slider.SnapAlways
                Layout.fillWidth: true
            }
            Button { objectName: "addOne"; glyph: "plus" }
            Label { objectName: "amount"; bold: true; centered: true; Layout.preferredWidth: 42 }
        }
        HBox {
            objectName: "trade"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4

            Picture { sprite: "Images/Coins"; implicitWidth: 24; implicitHeight: 24 }
            Label { objectName: "buySellInfo"; size: 16; bold: true; color: Theme.brassLight }
        }
        HBox {
            objectName: "buttons"
            spacing: 6
            Layout.topMargin: 6

            Action { objectName: "showLeft"; text: "Show left" }
            Action { objectName: "equip"; text: "Equip"; kind: Button.Primary }
            Action { objectName: "equipOffhand"; text: "Off hand" }
            Action { objectName: "equipLeftRing"; text: "Left hand"; kind: Button.Primary }
            Action { objectName: "equipRightRing"; text: "Right hand"; kind: Button.Primary }
            Action { objectName: "unequip"; text: "Unequip" }
            Action { objectName: "showRight"; text: "Show right" }
            Action { objectName: "use"; text: "Use"; kind: Button.Primary }
            Action { objectName: "useAsDefault"; text: "Use as default"; kind: Button.Primary }
            Action { objectName: "destroy"; text: "Destroy"; kind: Button.Danger }
            Action { objectName: "buy"; text: "Buy"; kind: Button.Primary }
            Action { objectName: "sell"; text: "Sell"; kind: Button.Primary }
            Action { objectName: "removeFromMarket"; text: "Remove from market" }
        }
    }
}
