// The colours, faces and measures that every window shares.
pragma Singleton
import QtQuick

QtObject {
    readonly property color panel: "#2e2838"
    readonly property color panelShade: "#1e1a27"
    readonly property color well: "#15121c"
    readonly property color raised: "#3d354b"
    readonly property color line: "#4d4358"
    readonly property color night: "#0d0a12"
    readonly property color brass: "#d1a03e"
    readonly property color brassLight: "#f6dc86"
    readonly property color brassShade: "#8a5f20"
    readonly property color panelTrim: "#a57c34"
    readonly property color panelTrimShade: "#5f4420"
    readonly property color socketShade: "#292334"
    readonly property color socketTrim: "#4a3d33"
    readonly property color socketTrimShade: "#7a6038"
    readonly property color chosen: "#6d5230"

    readonly property color text: "#f1e8d5"
    readonly property color muted: "#aca2b3"
    readonly property color faint: "#746b80"
    readonly property color good: "#8fd96a"
    readonly property color bad: "#f5725a"
    readonly property color health: "#d4453a"
    readonly property color mana: "#3c7fdf"
    readonly property color experience: "#e0ac34"
    readonly property color complete: "#5fae44"
    readonly property color agreed: "#4a8f3a"

    readonly property string titleFace: "Vollkorn"
    readonly property string textFace: "Lato"
    readonly property int smallSize: 13
    readonly property int textSize: 15
    readonly property int headingSize: 19
    readonly property int vitalsHeight: 88
    readonly property int compactVitalsHeight: 52
    readonly property int vitalsWidth: 300
    // From the top left corner of the screen.
    readonly property int vitalsMargin: 12
    readonly property int titleSize: 24

    // On a small screen, where everything is scaled down as one, no text is drawn smaller than this many pixels.
    readonly property int smallestPixels: 12
    // The title face writes old-style figures, in which "100%" reads as "IOO%": a short text with figures takes the
    // text face instead.
    function titleFaceFor(text) { return /[0-9]/.test(text) ? textFace : titleFace }
    function readable(size, zoom) { return Math.max(size, Math.ceil(smallestPixels / zoom)) }

    readonly property int gap: 8
    readonly property int padding: 16
    readonly property int controlHeight: 36
    // A frame's header, which holds its title and its close button.
    readonly property int headerHeight: 48

    // The z of a layout's root. Within one layer, the window shown last is on top.
    readonly property int hudLayer: 0
    readonly property int windowLayer: 10
    // The hero's health and mana, which the world's dangers reach while any window is open.
    readonly property int vitalsLayer: 15
    readonly property int dialogLayer: 20
    readonly property int messageLayer: 30
    readonly property int loadingLayer: 40
}
