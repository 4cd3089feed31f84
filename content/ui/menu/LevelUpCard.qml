// A skill's present level beside its next, and the buttons that spend points on it.
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    width: 600
    closable: false

    component Action: Button { implicitHeight: 42; Layout.fillWidth: true; Layout.preferredWidth: 1 }

    VBox {
        width: parent.width
        spacing: 12

        SkillHeader {}
        HBox {
            SkillLevel { objectName: "currentLevel"; caption: cancel.visible ? "Once you accept" : "Current level" }
            SkillLevel { objectName: "nextLevel"; caption: "Next level" }
        }
        HBox {
            Action { objectName: "levelUp"; text: "Level up"; glyph: "plus"; kind: Button.Primary }
            Action { id: cancel; objectName: "cancel"; text: "Cancel" }
            Action { objectName: "accept"; kind: cancel.visible ? Button.Primary : Button.Plain }
        }
    }
}
