// The reset manager, when the governor has sent the player to him.
import QtQuick
import Morvane

Dialogue {
    objectName: "resetQuest"
    title: "Quest"
    figure: "ResetManager"
    speaker: "Reset Manager"
    calling: "Dealer in second chances"
    sky: "#3f7a6a"

    QuestPage {
        objectName: "page"
        heading: "Second thoughts"
        speech: "An archer with the wisdom of a sage and the aim of a turnip? I see it every day. I take back the "
            + "points you have spent on attributes or skills, so that you can spend them again.\n\n"
            + "Attributes are free up to level 50, and a weapon's skills up to profession level 24. After that, regret "
            + "has its price. Now run along; the Governor has one more task for you."
    }
}
