// The castle's guardian, when the governor has sent the player to him.
import "../town"

Dialogue {
    objectName: "castleQuest"
    title: "Quest"
    figure: "ChaosCastleGuardian"
    speaker: "Castle Guardian"
    calling: "Warden of the six gates"
    sky: "#5c3f96"

    QuestPage {
        objectName: "page"
        heading: "The doors of chaos"
        speech: "At half past every odd hour the Chaos Castle draws near, and for six minutes before I can hold its "
            + "gate open. Break its doors, shatter its crystals and strike down Diablos, and you will leave richer "
            + "than the Governor.\n\n"
            + "Take this invitation, and take friends."
    }
}
