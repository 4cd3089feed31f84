// Stands in a Frame's header, opposite its "close": `BackButton { parent: frame }`.
import Morvane

Button {
    objectName: "back"
    x: 10
    y: 10
    z: 1
    implicitWidth: 84
    implicitHeight: 30
    glyph: "left"
    text: "Back"
    size: 14
}
