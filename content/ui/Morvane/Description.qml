// The running text that describes an item or a skill.
import QtQuick

Paragraph {
    color: "#d8cbb0"
    font.italic: true
}
