// Text, always drawn literally. `outlined` keeps it readable over the world; `wrap` breaks it into lines.
import QtQuick

Text {
    property bool wrap: false
    property bool outlined: false
    property bool centered: false
    property bool bold: false
    property int size: Theme.textSize

    color: enabled ? Theme.text : Theme.faint
    font {
        family: Theme.textFace
        pixelSize: Theme.readable(size, screenScale.zoom)
        bold: bold
        hintingPreference: Font.PreferNoHinting
    }
    textFormat: Text.PlainText
    wrapMode: wrap ? Text.Wrap : Text.NoWrap
    elide: wrap ? Text.ElideNone : Text.ElideRight
    horizontalAlignment: centered ? Text.AlignHCenter : Text.AlignLeft
    verticalAlignment: wrap ? Text.AlignTop : Text.AlignVCenter
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.night
}
