// How a castle is won, as the informer tells it.
import QtQuick
import Morvane
import "../town"

Dialogue {
    objectName: "castleInformer"
    title: "Inside the Chaos Castle"
    figure: "CastleInformer"
    speaker: "Castle Informer"
    calling: "Got out once"
    sky: "#3f5f86"

    VBox {
        anchors.fill: parent
        spacing: 22

        Topic {
            sprite: "Sprites/Monsters/CastleDoors/idle"
            heading: "Break the four doors"
            text: "Their guards come back for as long as a door stands, so strike the door rather than the guards."
        }
        Topic {
            sprite: "Sprites/Monsters/CastleCrystal/idle"
            heading: "Shatter the crystals"
            text: "The second and the fourth door take no harm until both crystals of their room are broken."
        }
        Topic {
            sprite: "Sprites/Monsters/Diablos/idle"
            heading: "Slay Diablos"
            text: "You have fifteen minutes, and earn a bonus for needing less than ten. The group's score is paid to "
                + "everyone as experience."
        }
        Topic {
            sprite: "Sprites/Monsters/RewardChest/idle"
            heading: "Empty the chest"
            text: "It holds a share for each of you, for four minutes at most. Take yours before you let the archangel "
                + "lead you home."
        }
        Spacer {}
    }
}
