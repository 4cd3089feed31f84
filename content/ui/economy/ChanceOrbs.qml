// Adds Orbs of Chance to an attempt and takes them back; see chance_orbs.h.
import QtQuick
import QtQuick.Layouts
import Morvane

HBox {
    objectName: "chanceOrbs"

    Button { objectName: "removeOrb"; glyph: "minus" }
    Picture { sprite: "ItemIcons/Orb of Chance" }
    Button { objectName: "addOrb"; glyph: "plus" }
    Paragraph { objectName: "chanceText"; size: 14; lineHeight: 1; color: Theme.muted; Layout.leftMargin: 4 }
}
