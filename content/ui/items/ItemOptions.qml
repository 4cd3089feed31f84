// The equipment options of an item, one line for each identifier, and its additional option.
import QtQuick
import Morvane

VBox {
    objectName: "options"
    spacing: 2

    component Option: Paragraph { size: 14; color: "#8cc4ff"; lineHeight: 1 }

    Divider {}
    Option { objectName: "option1"; text: "Critical rate +10%" }
    Option { objectName: "option2"; text: "Damage +1 for every 20 levels" }
    Option { objectName: "option3"; text: "Damage +2%" }
    Option { objectName: "option4"; text: "Attack speed +7" }
    Option { objectName: "option5"; text: "Restores 1/8 of your life after a kill" }
    Option { objectName: "option6"; text: "Restores 1/8 of your mana after a kill" }
    Option { objectName: "option14"; text: "Critical damage +5%" }
    Option { objectName: "option7"; text: "Maximum life +4%" }
    Option { objectName: "option8"; text: "Maximum mana +4%" }
    Option { objectName: "option9"; text: "Damage taken -4%" }
    Option { objectName: "option10"; text: "Defense rate +10%" }
    Option { objectName: "option11"; text: "Gold found +40%" }
    Option { objectName: "option12"; text: "Experience +2%" }
    Option { objectName: "option13"; text: "Reflects 5% of damage" }
    Option { objectName: "additionalOption"; color: Theme.good }
}
