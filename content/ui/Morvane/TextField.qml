// One line of typing. Enter and Escape leave it; `ended` says whether Enter did.
import QtQuick
import QtQuick.Templates as T

T.TextField {
    id: field
    property bool password: false
    property bool invalid: false
    property bool entered: false
    signal ended

    function leave(byEnter) {
        entered = byEnter
        focus = false
        entered = false
    }

    implicitWidth: 200
    implicitHeight: Theme.controlHeight
    leftPadding: 11
    rightPadding: 11
    verticalAlignment: Text.AlignVCenter
    hoverEnabled: true
    selectByMouse: true
    echoMode: password ? TextInput.Password : TextInput.Normal
    passwordCharacter: "•"
    color: enabled ? Theme.text : Theme.faint
    selectionColor: Theme.brassShade
    selectedTextColor: "white"
    font { family: Theme.textFace; pixelSize: Theme.readable(Theme.textSize, screenScale.zoom); hintingPreference: Font.PreferNoHinting }

    Keys.onReturnPressed: leave(true)
    Keys.onEnterPressed: leave(true)
    Keys.onEscapePressed: leave(false)
    onFocusChanged: if (!focus) ended()
    onVisibleChanged: if (!visible) leave(false)

    background: Plate {
        color: Theme.night
        shade: Theme.well
        trim: field.invalid ? Theme.bad : field.activeFocus ? Theme.brassLight : field.hovered ? Theme.brassShade : Theme.line
        trimShade: field.activeFocus && !field.invalid ? Theme.brass : trim
        trimWidth: field.activeFocus ? 1.5 : 1
    }
    Label {
        anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
        visible: !field.text
        text: field.placeholderText
        color: Theme.faint
    }
}
