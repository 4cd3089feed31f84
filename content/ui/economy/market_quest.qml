// The marketplace welcomes a player whom the main quest has sent.
import "../town"

Dialogue {
    objectName: "marketQuest"
    title: "Marketplace"
    figure: "Marketplace"
    speaker: "Marketplace"
    calling: "One hero's burden is another's prize"
    sky: "#a8853a"

    QuestPage {
        objectName: "page"
        heading: "Goods for everyone"
        speech: "Whatever you cannot use, somebody else is looking for. Leave it with me and name your price: I keep "
            + "up to "
              + "ten of your offers on show for a week, and the coins wait here until you come for them."
    }
}
