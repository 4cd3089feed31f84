// Texts that fit, and texts that leave what holds them.
import QtQuick
import QtQuick.Layouts
import Morvane

Item {
    anchors.fill: parent

    Panel {
        x: 40; y: 40; width: 200; height: 120

        Label { objectName: "fits"; text: "Fits"; width: 100 }
        Label { objectName: "wide"; text: "Too wide to stay within its panel"; x: 60; elide: Text.ElideNone }
        Paragraph { objectName: "tall"; text: "One\nTwo\nThree\nFour\nFive\nSix"; y: 40; width: 100; height: 20 }
    }
    Item {
        x: 400; y: 40; width: 50; height: 30
        clip: true

        Label { text: "Cut by the box around it" }
    }
    Scroller {
        x: 400; y: 200; width: 300; height: 60

        Column {
            Repeater {
                model: 12
                Label { required property int index; text: "Line " + index }
            }
        }
    }
}
