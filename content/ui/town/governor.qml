// The governor's pages, each named after its step of the main quest.
import QtQuick
import Morvane

Dialogue {
    objectName: "governor"
    title: "Governor"
    figure: "Governor"
    speaker: "The Governor"
    calling: "Keeps the outpost, and a list of all that threatens it"
    sky: "#8a4448"

    QuestPage {
        objectName: "GoToTownToGovernor"
        heading: "Welcome to the outpost"
        speech: "So you are the one who cleared the beach! Our merchants are to the west of the square, the enchanter "
            + "and the guardians to the east. And I am here, with more troubles than soldiers.\n\n"
            + "If the Tutor sent you, sign here. If you left without taking his errand, go back for it: I insist on "
            + "good order."
    }
    QuestPage {
        objectName: "TakeBuff"
        heading: "A ghost of a chance"
        speech: "I send nobody out of these gates unblessed. Two phantom guardians keep watch for us: Ensley at the "
            + "south exit and Fayette at the east. They have been dead for ages and have never missed a shift.\n\n"
            + "Ask either for her blessing, then report to me."
        first { text: "Take the blessing of a Phantom Guardian"; sprite: "Sprites/Town/PhantomGuardian1" }
    }
    QuestPage {
        objectName: "KillScorpionsAndSpiders"
        heading: "Too many legs"
        speech: "Scorpions and spiders have nested just outside the south and east exits, and the carters refuse to "
            + "unload. I counted the legs out there once and had to lie down.\n\n"
            + "Bring that number down for me."
        first { text: "Scorpions"; sprite: "Sprites/Monsters/Scorpion/idle"; counted: true }
        second { text: "Spiders"; sprite: "Sprites/Monsters/Spider/idle"; counted: true }
    }
    QuestPage {
        objectName: "KillSnakes"
        heading: "Too few legs"
        speech: "Now the carts get as far as the snakes. Take the south exit and follow the main road as it bends "
            + "east; you will hear the hissing before you see them.\n\n"
            + "Buy a few potions before you go. The seller is south-west of the square."
        first { text: "Snakes"; sprite: "Sprites/Monsters/Snake/idle"; counted: true }
    }
    QuestPage {
        objectName: "TalkToEnchanter"
        heading: "A keener edge"
        speech: "You fight better than your gear deserves. Our Enchanter can put that right: he stands in the "
            + "north-east of the outpost, beside the magic anvil.\n\n"
            + "Do as he says, try not to mind the sparks, and come back to me afterwards."
        first { text: "Talk to the Enchanter"; sprite: "Sprites/Town/Enchanter" }
    }
    QuestPage {
        objectName: "KillBoars"
        heading: "The turnip war"
        speech: "Boars have dug up our winter stores, and they did not even look sorry.\n\n"
            + "Follow the main road past the snakes to where it turns north. Leave it there and go south, and you will "
            + "be among them."
        first { text: "Boars"; sprite: "Sprites/Monsters/Boar/idle"; counted: true }
    }
    QuestPage {
        objectName: "TalkToDevilArenaGuardian"
        heading: "An invitation with horns"
        speech: "Word of you has reached the Devil Arena, where fighters face wave after wave of fiends for the "
            + "experience of it.\n\n"
            + "Its guardian waits east of the waystone. He is more courteous than he looks, which is not difficult."
        first { text: "Talk to the Devil Arena Guardian"; sprite: "Sprites/Town/DevilArenaGuardian" }
    }
    QuestPage {
        objectName: "TalkToChaosCastleGuardian"
        heading: "The castle between the hours"
        speech: "Every other hour the Chaos Castle opens its doors, and those who fight through to its master come "
            + "home with a chest of treasure.\n\n"
            + "Its guardian stands just north of the east exit. Hear him out."
        first { text: "Talk to the Chaos Castle Guardian"; sprite: "Sprites/Town/ChaosCastleGuardian" }
    }
    QuestPage {
        objectName: "TalkToMarketplace"
        heading: "One hero's junk"
        speech: "I can hear your bag clanking from here. What you cannot use, another adventurer will pay for, and "
            + "better than any merchant.\n\n"
            + "The keeper of the Marketplace has her stall south-west of the square, next to the items seller."
        first { text: "Talk to the keeper of the Marketplace"; sprite: "Sprites/Town/Marketplace" }
    }
    QuestPage {
        objectName: "TalkToResetManager"
        heading: "Second thoughts"
        speech: "We all make choices we regret. I went into government. Yours, at least, can be undone.\n\n"
            + "The Reset Manager, at the south-west corner of the square, takes back points that were badly spent. "
            + "Make his acquaintance before you need him."
        first { text: "Talk to the Reset Manager"; sprite: "Sprites/Town/ResetManager" }
    }
    QuestPage {
        objectName: "KillEagles"
        heading: "The last line on the list"
        speech: "Eagles are carrying off our lambs and, on Tuesday, a tax collector. They hunt north of the boars, all "
            + "along the main road after its turn.\n\n"
            + "Do this and my list is empty. Follow that road further and you will come to the caves, and to greater "
            + "things than I can offer."
        first { text: "Eagles"; sprite: "Sprites/Monsters/Eagle/idle"; counted: true }
    }
}
