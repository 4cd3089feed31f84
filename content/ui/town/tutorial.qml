// The tutor on the beach: the lessons, and the first two steps of the main quest.
import QtQuick
import QtQuick.Layouts
import Morvane

Dialogue {
    id: tutorial
    property bool touch

    objectName: "tutorial"
    width: 820
    height: 500
    figure: "Tutor"
    speaker: "The Tutor"
    calling: "Meets whatever the tide brings in"
    sky: "#3f8fae"

    BackButton { parent: tutorial; visible: !mainPage.visible }
    VBox {
        id: mainPage
        objectName: "mainPage"
        anchors.fill: parent

        Speech {
            text: "Another one washed ashore, and with both boots on! Welcome to the Valley of Zaver. Ask me whatever "
                + "you like, and when you feel steady on your feet, I have work for you."
        }
        Spacer {}
        Choice {
            objectName: "quest"
            text: "Quest"
            detail: "Your first tasks, and the way to the outpost"
            sprite: "Images/Menu/Quest"
            selected: true
        }
        GridLayout {
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Choice {
                objectName: "controlls"
                text: "Controls"
                detail: "Walking and fighting"
                sprite: "Images/Menu/Attack"
            }
            Choice {
                objectName: "interface"
                text: "Interface"
                detail: "What is on your screen"
                sprite: "Images/Menu/Options"
            }
            Choice {
                objectName: "gameSystem"
                text: "Game System"
                detail: "Levels, skills, loot and events"
                sprite: "Images/Menu/Skills"
            }
            Choice {
                objectName: "stats"
                text: "Stats"
                detail: "Where to spend your points"
                sprite: "Images/Menu/Statistics"
            }
            Choice {
                objectName: "partySystem"
                text: "Party System"
                detail: "Hunting in company"
                sprite: "Images/Menu/Party"
            }
            Choice {
                objectName: "pvpSystem"
                text: "PVP System"
                detail: "Duels and outlaws"
                sprite: "Images/Menu/Pvp"
            }
        }
    }
    QuestPage {
        objectName: "firstQuestPage"
        heading: "Pinchers and tentacles"
        speech: "This was a quiet beach until the crabs took the sand and the octopuses took the waterline. Yesterday "
            + "they took my lunch.\n\n"
            + "Thin them out for me: you will find both up and down the shore. Gather what they drop and come back, "
            + "and I shall fill your bag for the road.\n\n"
            + "Before you go, learn a skill on your Professions page and give it a slot on your Skills page."
        first { text: "Crabs"; sprite: "Sprites/Monsters/Crab/idle"; counted: true }
        second { text: "Octopus"; sprite: "Sprites/Monsters/Octopus/idle"; counted: true }
    }
    QuestPage {
        objectName: "secondQuestPage"
        heading: "The road to the outpost"
        speech: "You have outgrown my beach. The Governor is always short of steady hands, so go and show him "
            + "yours.\n\n"
            + "Follow the road south until it bends east, and on to the outpost. He stands on the north side of the "
            + "square, before his hall. Nobody can harm you inside those walls."
        first { text: "Talk to the Governor in the outpost"; sprite: "Sprites/Town/Governor" }
    }
    ControlsLesson { objectName: "controllsPage"; touch: tutorial.touch }
    Lesson {
        objectName: "interfacePage"

        Topic {
            heading: "Health, mana, experience"
            sprite: "ItemIcons/Potion"
            text: "At the top left, red is your health and blue the mana that skills spend. The bar along the bottom "
                + "edge is your way to the next level. Health and mana creep back by themselves; potions and ethers "
                + "are quicker."
        }
        Topic {
            heading: "The action bar"
            sprite: "Images/Menu/Skills"
            text: "Five skill slots, your potion and your ether, the switch between your two weapon sets, and "
                + "auto-attack, which keeps striking your target for you."
        }
        Topic {
            heading: "The menu"
            sprite: "Images/Menu/Inventory"
            text: "The button with three bars, beside the minimap, leads to your inventory and other pages, your "
                + "quest, friends and guild. Next to it are the options and the PvP switch."
        }
        Topic {
            heading: "The minimap"
            sprite: "Sprites/Town/Waystone"
            text: "In the top right corner. North is up, and the roads on it lead somewhere worth going."
        }
        Topic {
            heading: "Quest marks"
            sprite: "Images/QuestMarks/ExclamationMarkActive"
            text: "An exclamation mark has work for you, and turns grey while you are at it. A question mark is "
                + "waiting to reward you."
        }
    }
    Lesson {
        objectName: "gameSystemPage"

        Topic {
            heading: "Your weapon is your class"
            sprite: "Images/Classes/Sword"
            text: "Sword, axe, spear, mace, bow or staff: you are whatever you hold. You can carry two sets and switch "
                + "between them."
        }
        Topic {
            heading: "Professions and skills"
            sprite: "Images/Menu/Professions"
            text: "Fighting raises the profession of the weapon in your hand. Each profession level gives a point for "
                + "that weapon's skills. Learn one, then put it in a slot of the action bar."
        }
        Topic {
            heading: "Loot"
            sprite: "Images/Loot/ChestRare"
            text: "Items are Normal, Magic, Rare, Unique or Legendary. A drop is kept for you for half a minute and is "
                + "gone after a whole one. The outpost's enchanter makes gear stronger with orbs."
        }
        Topic {
            heading: "Travel"
            sprite: "Sprites/Town/Waystone"
            text: "Beyond the valley lie two caves (levels 10 and 20), the jungle (40), the lost castle (60) and its "
                + "dungeon (80). Waystones take you there for coins; a Town Portal Scroll brings you home."
        }
        Topic {
            heading: "Events"
            sprite: "ItemIcons/Devil Arena Invitation"
            text: "The Devil Arena starts at half past every even hour and the Chaos Castle at half past every odd "
                + "one; bring an invitation to their guardians. Mythical beasts invade at 10:00 and 20:00. All times "
                + "are UTC."
        }
        Topic {
            heading: "Death"
            sprite: "Images/Grave"
            text: "You wake in the outpost, short of some experience and coins and, with bad luck, of something from "
                + "your bag. What lies in the storage is safe."
        }
    }
    Lesson {
        objectName: "statsPage"

        Speech {
            text: "Every level brings five points to spend. Do not fret over them: up to level 50 the Reset Manager "
                + "gives them back for free."
        }
        Topic {
            heading: "Strength"
            sprite: "Images/Classes/Axe"
            text: "The damage of axes, swords, maces and spears, and a little of bows."
        }
        Topic {
            heading: "Agility"
            sprite: "Images/Classes/Bow"
            text: "The damage of bows, and part of that of spears and swords. For everyone: attack speed, aim, defence "
                + "and critical hits."
        }
        Topic { heading: "Vitality"; sprite: "ItemIcons/Potion"; text: "More health, and a quicker recovery." }
        Topic {
            heading: "Intelligence"
            sprite: "Images/Classes/Staff"
            text: "All the damage of staffs, the skill power of other weapons, and mana."
        }
        Topic {
            heading: "Wisdom"
            sprite: "Images/Classes/Mace"
            text: "Mana, part of the damage of maces, and some skill power."
        }
    }
    Lesson {
        objectName: "partySystemPage"

        Speech { text: "The big beasts do not fall to one blade. Bring friends." }
        Topic {
            heading: "Forming a party"
            sprite: "Images/Menu/Party"
            text: "Stand near another player, select them, press the button that appears beside the minimap, and "
                + "invite them. A party holds five, and only its leader invites."
        }
        Topic {
            heading: "Sharing experience"
            sprite: "Images/Menu/Statistics"
            text: "Members who are alive and nearby share each kill by their levels, and it counts for all their "
                + "quests. Company pays: 20% more experience for two, rising to 80% for five."
        }
        Topic {
            heading: "Among friends"
            sprite: "Images/Menu/Friends"
            text: "Members see each other's health, have a chat of their own, and cannot hurt one another."
        }
    }
    Lesson {
        objectName: "pvpSystemPage"

        Topic {
            heading: "Fighting other players"
            sprite: "Images/Menu/Pvp"
            text: "Switch PvP on, beside the minimap, and you may attack other players, whether or not they have. "
                + "Never in the outpost, the Devil Arena or the Chaos Castle, and never your own party or guild."
        }
        Topic {
            heading: "Self-defence"
            sprite: "BuffIcons/GuardianProtect"
            text: "Whoever strikes you first may be struck back for two minutes, and nobody will hold it against you."
        }
        Topic {
            heading: "Outlaws"
            sprite: "Images/PvpMark"
            text: "Kill an innocent and you become an outlaw. From the second of the three degrees on, anyone may hunt "
                + "you. An outlaw's death costs far more, and even worn gear can drop."
        }
        Topic {
            heading: "Making amends"
            sprite: "Images/Menu/Attack"
            text: "Your name clears slowly while you play, and faster if you slay monsters instead of people."
        }
    }
}
