// The arena's guardian, when the governor has sent the player to him.
import "../town"

Dialogue {
    objectName: "arenaQuest"
    title: "Quest"
    figure: "DevilArenaGuardian"
    speaker: "Arena Guardian"
    calling: "Keeper of the sands"
    sky: "#a0442c"

    QuestPage {
        objectName: "page"
        heading: "Blood and sand"
        speech: "So the Governor thinks you are ready. At half past every even hour I loose the horde in the Devil "
            + "Arena, and I open the gate six minutes before. What you kill there comes back stronger; last to the end "
            + "and I pay for every head.\n\n"
            + "Nobody passes without an invitation. The first is my gift."
    }
}
