// The market's categories, sub-filters and options; see market_filter_ui_controller.h.
import QtQuick
import QtQuick.Layouts
import Morvane

VBox {
    objectName: "filter"

    component Chips: GridLayout { columns: 3; rowSpacing: 4; columnSpacing: 4 }
    component Chip: Button { size: 13; implicitHeight: 30; Layout.fillWidth: true; Layout.preferredWidth: 1 }
    component Section: VBox {
        property alias caption: caption.text

        spacing: 0

        Caption { id: caption; bold: true; Layout.topMargin: 2; Layout.bottomMargin: 4 }
    }

    Chips {
        Chip { objectName: "weapons"; text: "Weapons" }
        Chip { objectName: "armors"; text: "Armor" }
        Chip { objectName: "jewelery"; text: "Jewelery" }
        Chip { objectName: "usable"; text: "Usable" }
        Chip { objectName: "orbs"; text: "Orbs" }
        Chip { objectName: "misc"; text: "Misc" }
    }
    Rarities {}
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: 1

        Scroller {
            id: scroller
            anchors.fill: parent
            gutter: overflows ? 12 : 0

            VBox {
                width: scroller.innerWidth

                VBox {
                    objectName: "weaponFilters"

                    Section {
                        caption: "Class"

                        Chips {
                            Chip { objectName: "sword"; text: "Sword" }
                            Chip { objectName: "axe"; text: "Axe" }
                            Chip { objectName: "spear"; text: "Spear" }
                            Chip { objectName: "bow"; text: "Bow" }
                            Chip { objectName: "mace"; text: "Mace" }
                            Chip { objectName: "staff"; text: "Staff" }
                        }
                    }
                    Section {
                        caption: "With all of"

                        Toggle { objectName: "criticalRate"; text: "Critical rate" }
                        Toggle { objectName: "criticalDamage"; text: "Critical damage" }
                        Toggle { objectName: "damagePerLevel"; text: "Damage per level" }
                        Toggle { objectName: "increaseDamage"; text: "Increased damage" }
                        Toggle { objectName: "attackSpeed"; text: "Attack speed" }
                        Toggle { objectName: "lifeAfterKill"; text: "Life after a kill" }
                        Toggle { objectName: "manaAfterKill"; text: "Mana after a kill" }
                    }
                }
                VBox {
                    objectName: "armorFilters"

                    Section {
                        caption: "Piece"

                        Chips {
                            Chip { objectName: "helmet"; text: "Helmet" }
                            Chip { objectName: "armor"; text: "Armor" }
                            Chip { objectName: "gloves"; text: "Gloves" }
                            Chip { objectName: "pants"; text: "Pants" }
                            Chip { objectName: "boots"; text: "Boots" }
                            Chip { objectName: "shield"; text: "Shield" }
                        }
                    }
                    Section {
                        caption: "Class"

                        Chips {
                            Chip { objectName: "cloth"; text: "Cloth" }
                            Chip { objectName: "light"; text: "Light" }
                            Chip { objectName: "heavy"; text: "Heavy" }
                        }
                    }
                    Section {
                        objectName: "clothAdditions"
                        caption: "With one of"

                        Toggle { objectName: "maxManaCloth"; text: "Maximum mana" }
                        Toggle { objectName: "manaRegenCloth"; text: "Mana regeneration" }
                        Toggle { objectName: "skillDamageCloth"; text: "Skill damage" }
                        Toggle { objectName: "magicDamageCloth"; text: "Magic damage" }
                        Toggle { objectName: "attackSpeedCloth"; text: "Attack speed" }
                        Toggle { objectName: "reduceCooldownCloth"; text: "Shorter cooldowns" }
                        Toggle { objectName: "reduceManaCostCloth"; text: "Lower mana costs" }
                        Toggle { objectName: "buffDurationCloth"; text: "Buff duration" }
                    }
                    Section {
                        objectName: "lightAdditions"
                        caption: "With one of"

                        Toggle { objectName: "attackRateLeather"; text: "Attack rate" }
                        Toggle { objectName: "minDamageLeather"; text: "Minimum damage" }
                        Toggle { objectName: "maxDamageLeather"; text: "Maximum damage" }
                        Toggle { objectName: "additionalDamageLeather"; text: "Additional damage" }
                        Toggle { objectName: "criticalDamageLeather"; text: "Critical damage" }
                        Toggle { objectName: "criticalRateLeather"; text: "Critical rate" }
                    }
                    Section {
                        objectName: "heavyAdditions"
                        caption: "With one of"

                        Toggle { objectName: "additionalDefHeavy"; text: "Additional defense" }
                        Toggle { objectName: "maxHpHeavy"; text: "Maximum HP" }
                        Toggle { objectName: "additionalDefRateHeavy"; text: "Defense rate" }
                        Toggle { objectName: "hpRegenHeavy"; text: "HP regeneration" }
                        Toggle { objectName: "decreaseDamageHeavy"; text: "Less damage taken" }
                    }
                    Section {
                        caption: "With all of"

                        Toggle { objectName: "maxHp"; text: "Maximum HP" }
                        Toggle { objectName: "maxMana"; text: "Maximum mana" }
                        Toggle { objectName: "decreaseDamage"; text: "Less damage taken" }
                        Toggle { objectName: "additionalDefRate"; text: "Defense rate" }
                        Toggle { objectName: "goldRate"; text: "More gold" }
                        Toggle { objectName: "xpRate"; text: "More experience" }
                        Toggle { objectName: "reflectDamage"; text: "Reflected damage" }
                    }
                }
                VBox {
                    objectName: "jeweleryFilters"

                    Section {
                        caption: "Kind"

                        Chips {
                            Chip { objectName: "ring"; text: "Ring" }
                            Chip { objectName: "necklace"; text: "Necklace" }
                        }
                    }
                    Section {
                        caption: "With one of"

                        Toggle { objectName: "additionalDamage"; text: "Additional damage" }
                        Toggle { objectName: "additionalDefensee"; text: "Additional defense" }
                        Toggle { objectName: "hpRegen"; text: "HP regeneration" }
                        Toggle { objectName: "manaRegen"; text: "Mana regeneration" }
                        Toggle { objectName: "defenseRate"; text: "Defense rate" }
                    }
                }
            }
        }
    }
}
