// The Enchanter's workbench and his two steps of the main quest; see enchanting_ui_controller.h.
import QtQuick
import QtQuick.Layouts
import Morvane
import "../items"
import "../town"

Dialogue {
    objectName: "enchanting"
    title: "Enchanting"
    figure: "Enchanter"
    speaker: "Enchanter"
    calling: "Every blade has a better self"
    sky: "#6a4fa8"
    width: workbench.visible ? 1050 : 760
    height: workbench.visible ? 600 : 440

    component Orb: Tab { implicitHeight: 52; size: 15; Layout.preferredWidth: 1 }

    QuestPage {
        objectName: "talkPage"
        heading: "The Enchanter"
        speech: "So the Governor sends you. Good: you will not get far with steel as the smith left it. Bring me a "
            + "weapon, "
              + "a piece of armour or a jewel, and an orb to go with it, and I will raise it by a level."
    }
    QuestPage {
        objectName: "enchantItemPage"
        heading: "A first enchantment"
        speech: "An Orb of Divine never fails, up to the sixth level. An Orb of Blessing goes further, but may take a "
            + "level "
              + "instead of giving one. Enchant something of yours with an Orb of Divine, then speak to me again.\n\n"
              + "Take it off first, for I work only on what is in your bag. And mind: a finer piece asks more of its wearer."
    }
    HBox {
        id: workbench
        objectName: "enchantingPage"
        anchors.fill: parent
        spacing: 20

        Shelf {
            heading: "Your equipment"

            ItemList { name: "items"; emptyText: "Nothing here can be enchanted" }
        }
        Shelf {
            heading: "To be enchanted"

            Well {
                implicitHeight: 70
                Layout.fillWidth: true

                Caption {
                    anchors.centerIn: parent
                    visible: !chosen.visible
                    text: "Select an item"
                    size: Theme.textSize
                }
                ItemRow { id: chosen; objectName: "chosen"; anchors.fill: parent }
            }
            VBox {
                objectName: "selectOrbSection"

                HBox {
                    objectName: "orbHolder"

                    Orb { objectName: "blessing"; text: "Blessing"; sprite: "ItemIcons/Orb of Blessing" }
                    Orb { objectName: "divine"; text: "Divine"; sprite: "ItemIcons/Orb of Divine" }
                }
                Description { objectName: "orbDescription"; size: 14 }
            }
            Spacer {}
            VBox {
                objectName: "successRateSection"
                spacing: 12

                ChanceOrbs {}
                SuccessRate {}
            }
            Button {
                objectName: "enchant"
                text: "Enchant"
                kind: Button.Primary
                implicitHeight: 44
                Layout.fillWidth: true
                Layout.topMargin: 6
            }
        }
    }
}
