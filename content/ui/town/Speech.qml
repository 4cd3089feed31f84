// What a figure says.
import Morvane

Paragraph {
    size: 17
    lineHeight: 1.12
    font.family: Theme.titleFace
}
