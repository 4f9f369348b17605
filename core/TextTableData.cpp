// TextTableData.cpp: the game's texts, in the table's own order. The panel captions come
// first, then the interface words, the pronouns, the status lines, the story pages, the
// lessons, the puzzles, the island events, the technologies, the tips and the villagers'
// status texts. Id 43 has two records; the first is the one every lookup finds.
//
// Event texts carry placeholders that their dialogs fill in: * the villager's name, ^ he or
// she, & He or She, + him or her, = his or her, | a first word, ~ a second word, @ a number,
// # a phrase. Their first line is the title; the blank lines below a story's title leave
// room for the villager's portrait.
#include "core/TextTable.h"

// Pairs each id with its string for TextTable::Find, which walks from the top and stops at the
// first match. Order thus decides only between records of the same id: 43 is found in the second
// record, "Tech Points ", before the walk can reach "Tech Points Available:". Ids may have gaps;
// 38 and 86 have no record and get kUnknownText. A new id must stay below kTextIdLimit (455), or
// Find refuses it before looking here. Neighbouring literals join into one string, so a line
// breaks only at a written \n. Callers receive these very pointers, which live as long as the
// program.
const TextRecord kTextRecords[] = {
    // Panel captions.
    {1, "Population"},
    {43, "Tech Points "},
    {2, "Food"},

    // Interface words.
    {372, "points."},
    {373, "Age"},
    {374, "Status"},
    {375, "Gender"},
    {376, "Male"},
    {377, "Female"},
    {378, "Likes"},
    {379, "Dislikes"},
    {380, "Player: "},
    {381, "Please enter a nickname..."},
    {382, "CHANGE PLAYER"},
    {383, "NEW PLAYER"},
    {384, "OK"},
    {385, "Cancel"},
    {386, "Delete"},
    {387, "Refresh"},
    {388, "Are you sure you want to delete the player?"},
    {389, "Sending and receiving stats..."},
    {390, "Statistics succesfully updated!"},
    {391, "Update failed. Are you online?"},
    {392, "Done"},
    {393, "Caring for baby"},
    {394, "Worried about food"},
    {395, "Worried about housing"},
    {396, "Thinking"},
    {397, "Bored"},
    {398, "Curious about the rock"},
    {399, "Curious about the ruins"},
    {400, "Dancing"},
    {401, "Sitting"},
    {402, "Calling Butterflies!"},
    {403, "Fishing"},
    {404, "Leaving the water"},
    {405, "Eating"},
    {406, "Watering the field"},
    {407, "Clearing blockage"},
    {408, "Enjoying the lagoon"},
    {409, "Confused"},
    {410, "Honoring the Dead"},
    {411, "Admiring the treasure"},
    {412, "Making a party"},
    {413, "Observing"},
    {414, "Digging"},
    {415, "Fixing hut"},
    {416, "Founding a school"},
    {417, "Trying to push the boulder"},
    {418, "Relaxing"},
    {419, "YOUR STATISTICS"},
    {420, "INTERNET STATISTICS"},
    {421, "Real Hours Played"},
    {422, "Your rank:"},
    {423, "Press Refresh"},
    {424, "Points Earned"},
    {425, "Babies Made"},
    {426, "Food Gathered"},
    {427, "People Cured"},
    {428, "Mushrooms Found"},
    {429, "Maximum Population"},
    {430, "Villagers Buried"},
    {431, "Oldest Villager"},
    {432, "Island Events Seen"},
    {433, "Twins Birthed"},
    {434, "Triplets Birthed"},
    {435, "Puzzles Solved"},
    {436, "STATISTICS"},
    {437, "OPTIONS"},
    {438, "Sounds"},
    {439, "Music"},
    {440, "Fullscreen"},
    {441, "On"},
    {442, "Off"},
    {443, "Difficulty"},
    {444, "Easy"},
    {445, "Normal"},
    {446, "Hard"},
    {447, "Game Speed"},
    {448, "Paused"},
    {449, "1/2 Speed"},
    {450, "Normal"},
    {451, "2X Speed"},

    // Pronouns for the event texts.
    {67, "He"},
    {68, "She"},
    {69, "he"},
    {70, "she"},
    {71, "him"},
    {72, "her"},
    {73, "his"},

    // Status lines, hints and confirmations.
    {3, "This villager improved at farming"},
    {4, "This villager is too young to work."},
    {5, "This villager is too sick to work."},
    {6, "The villager is trying to learn..."},
    {7, "Your villager feels better after eating."},
    {8, "Welcome to Korubi."},
    {9, "Attempting research."},
    {10, "This villager improved at research!"},
    {11, "Your villagers now understand this herb!"},
    {12, "The villager wasn't successful this time."},
    {13, "The villager was injured doing this task: Ouch!"},
    {14, "The villager wasn't successful this time."},
    {15, "The villager has improved at breeding."},
    {16, "This villager already mastered this skill!"},
    {17, "This villager improved at construction!"},
    {18, "Additional research may be necessary."},
    {19, "This villager needs more practice first."},
    {20, "This villager improved at healing!"},
    {21, "Food available to villagers."},
    {22, "There isn't enough food to raise a baby."},
    {23, "Sick villagers are not in the mood for romance."},
    {24, "Perhaps another partner would be a better match."},
    {25, "Expecting and nursing mothers have no time for romance."},
    {26, "These two villagers can't have a baby together."},
    {27, "These two didn't get along this time."},
    {28, "There is no room for a baby. Build more huts!"},
    {29, "Perhaps with better water..."},
    {30, "This villager is too young to start a family."},
    {31, "Your tribe has been lost! Game over."},
    {32, "It looks like it could produce fruit..."},
    {33, "Nothing seems to happen here."},
    {34, "There are no berries left."},
    {35, "This is fully researched!"},
    {36, "There's too much debris to swim here."},
    {37, "You don`t have enough tech points!"},
    {39, "Your villagers don`t know how to fish!"},
    {40, "Sadly, that villager has passed away."},
    {41, "This villager has found a crab!"},
    {42, "GAME PAUSED"},
    {43, "Tech Points Available:"},
    {44, "Percentage of blockage cleared:"},
    {45, "Percentage carving progress:"},
    {46, "Percentage construction completed:"},
    {47, "Percentage construction completed:"},
    {48, "Percentage construction completed:"},
    {49, "Crops remaining:"},
    {50, "Minutes until new crops:"},
    {51, "Percentage construction completed:"},
    {52, "Berries remaining:"},
    {53, "Children can't swim!"},
    {54, "Only a builder can attempt this."},
    {55, "Is there something buried here?"},
    {56, "The Golden Child magically created berries!"},
    {57, "The Golden Child restored the crops!"},
    {58, "The Golden Child magically created food!"},
    {59, "This hut is still in good repair."},
    {60, "Your village has been saved."},
    {61, "Are you sure you want to restart the current game?"},
    {62, "Are you sure you want to quit?"},
    {63, "Your villagers are not ready for this yet."},
    {64, "Only a master scientist knows what to do here"},
    {65, "This milestone has not been completed!"},
    {66, "Time is running again."},

    // The intro pages and the help question.
    {74, "Once upon a time....\n"},
    {75, "a happy tribe lived on a beautiful island far out at sea.\n"},
    {76, "Then one day a huge volcano woke up and destroyed their home.\n"},
    {77, "A few survivors escaped on a rickety old boat,\n"},
    {78, "and watched in tears as their island burned behind them.\n"},
    {79, "Click anywhere to continue....\n"},
    {80, "Lost at sea....\n"},
    {81, "For many days the little boat drifted on the endless ocean,\n"},
    {82, "until a storm smashed it onto the shore of an unknown island.\n"},
    {83, "It was an empty, lonely paradise, with no one else in sight.\n"},
    {84, "Perhaps here the tribe might have a chance after all...\n"},
    {85, "Would you like HELP the first time? \n"},

    // The ending.
    {87, "Congratulations! You guided your villagers into the hidden cave.\n"},
    {88, "Inside they found old artifacts and paintings on the walls,\n"},
    {89, "left by settlers who had lived on Ondara long before them.\n"},
    {90, "The paintings show them leaving for another part of the island.\n"},
    {91, "And in a corner stood a bowl of fresh berries...\n"},
    {92, "as if someone had been hiding here only recently!\n"},

    // Lessons: each instruction is followed by its done text.
    {94,
     "This is your village on the island of Ondara.\n"
     "\n"
     "To look around, press the mouse button on an\n"
     "empty spot of the map and drag it."},
    {95,
     "Well done! You can drag the map at any time to\n"
     "see more of the island."},
    {96,
     "Now click on one of your villagers to select\n"
     "that villager."},
    {97,
     "Good! A circle at the feet shows the selected\n"
     "villager. The panel below shows the villager's\n"
     "name, skill and what the villager is doing."},
    {98,
     "You can also pick villagers up and carry them.\n"
     "Press on a villager, hold the button down and\n"
     "move the hand. Carry the villager close to the\n"
     "edge of the view, and the map will follow."},
    {99,
     "Great! While you carry a villager near the edge\n"
     "of the view, the map moves along. Let go of the\n"
     "button to put the villager down."},
    {100,
     "Your tribe needs food. Drag a villager onto\n"
     "the berry bush to gather berries."},
    {101,
     "Your villager brought berries to the food store\n"
     "and got better at farming. Villagers go on\n"
     "foraging by themselves until the bush runs low."},
    {102,
     "Drag a villager onto the work table to do some\n"
     "research. Research earns tech points."},
    {103,
     "Your villager is learning to research. Every\n"
     "success earns tech points, and better scientists\n"
     "earn more of them."},
    {104,
     "Tech points buy new technologies for your tribe.\n"
     "Click the Tech button to see them."},
    {105,
     "These are your tribe's six technologies. Each\n"
     "one has three levels. Click Buy to spend tech\n"
     "points on the next level, or click ? to learn\n"
     "what a technology does and what its next\n"
     "level costs."},
    {106,
     "The old well is blocked with rubble. Drag a\n"
     "villager who knows a little about building\n"
     "onto the well to uncover it."},
    {107,
     "You solved your first puzzle! The well gives\n"
     "clean water again, and your villagers want to\n"
     "celebrate. Many more puzzles are waiting."},
    {108,
     "Click the Puzzles button to see the puzzles\n"
     "your tribe has solved so far."},
    {109,
     "The island is full of puzzles and hidden\n"
     "secrets, and each picture here is one of them.\n"
     "Your goal is to solve all sixteen of Ondara's\n"
     "puzzles while helping your tribe survive."},
    {110,
     "Your tribe needs children to grow. Drag a grown\n"
     "man onto a grown woman, or a woman onto a man,\n"
     "on open ground, and see if they get along."},
    {111,
     "They got along! The couple goes indoors, and a\n"
     "baby is on the way."},
    {112,
     "One of your villagers is sick! Sick villagers\n"
     "lose health and do not work. Drag another\n"
     "villager onto the sick one to heal them.\n"
     "Healers get better with practice."},
    {113,
     "The sick villager has been healed! Skilled\n"
     "healers succeed more often, so keep them busy."},
    {114,
     "Click the Detail button to learn more about\n"
     "the selected villager."},
    {115,
     "This is the villager's detail page. It shows the\n"
     "name, age, health, likes and dislikes, and the\n"
     "five skills. You can type a new name here.\n"
     "Tick the box beside a skill to make it the\n"
     "work this villager prefers."},
    {116,
     "Your village will need room to grow. Drag a\n"
     "villager onto the empty plot to build a hut."},
    {117,
     "Your villager is doing building work. Builders\n"
     "get better with practice, and big jobs take many\n"
     "tries. The villager keeps at it without your help."},
    {118,
     "Children are too young to work, but they love to\n"
     "hunt for mushrooms. Drag a child onto the\n"
     "mushroom to pick it."},
    {119,
     "The child found a mushroom and takes it to the\n"
     "food store. Mushrooms pop up all over the island,\n"
     "so keep an eye out for them."},
    {120,
     "Welcome to Ondara! Your tribe has washed ashore\n"
     "on this lonely island. Help your villagers find\n"
     "food, build a new home and uncover the secrets\n"
     "of the island."},

    // Situational lessons.
    {121,
     "Press the space bar to pause the game, and press\n"
     "it again to let time run. Time on Ondara goes on\n"
     "even while the game is closed."},
    {122,
     "Your villager goes to pick berries and bring\n"
     "them to the food store."},
    {123,
     "No berries this time. Drag the same villager to\n"
     "the berry bush again. With practice, villagers\n"
     "get better at their work."},
    {124,
     "Your villager goes to the work table to try\n"
     "some research."},
    {125,
     "The research failed this time. Drag the same\n"
     "villager to the work table again."},
    {126,
     "Only a villager with some building skill can\n"
     "uncover the well. If your tribe has a builder,\n"
     "that villager is now selected. Drag the builder\n"
     "onto the well."},
    {127,
     "Those two didn't get along this time. Try again!\n"
     "Villagers who are good parents have more luck."},
    {128,
     "A villager is expecting a baby! Mothers who are\n"
     "expecting or nursing do not work, so the others\n"
     "must gather food for them."},
    {129,
     "That villager isn't sick. Drop a villager onto a\n"
     "sick villager to heal them."},
    {130,
     "One of your villagers has died. Villagers can die\n"
     "of old age, sickness or hunger. The Medicine\n"
     "technology makes sickness rarer and helps your\n"
     "villagers live longer."},
    {131,
     "This is the whole island of Ondara. Click\n"
     "anywhere on the map to zoom in to that spot."},
    {132,
     "Click the mask at the bottom left of the panel\n"
     "at any time for a helpful tip."},
    {133,
     "You have learned the basics! Keep your tribe fed\n"
     "and healthy, build huts so the village can grow,\n"
     "and solve the puzzles to uncover the secrets\n"
     "of Ondara."},
    {134,
     "Your villager is confused. Some places need a\n"
     "more skilled villager or a more advanced\n"
     "technology before anything can be done there."},
    {135,
     "Your villager now prefers this work. Villagers\n"
     "choose the work they prefer more often and get\n"
     "better at it with practice."},
    {136,
     "Each click on the mask shows a new tip in the\n"
     "line at the bottom of the screen."},
    {137,
     "Children are too young to work. Once they are\n"
     "about 14 years old, they can do the same jobs\n"
     "as the grown-ups."},

    // Milestones.
    {140,
     "Your tribe has its first Adept! Villagers with a\n"
     "skill of 50 or more seldom fail at their work."},
    {141,
     "Your tribe has its first Master! Masters never\n"
     "fail at their work, and some tasks can only be\n"
     "done by them."},
    {142,
     "Your food store is filling up. With plenty of\n"
     "food your villagers are happy to start families."},
    {143,
     "Your villagers are no longer worried about food.\n"
     "Now they have time for other things."},
    {144,
     "Congratulations! Your tribe has grown to\n"
     "15 villagers."},
    {145,
     "Congratulations! Your tribe has grown to\n"
     "25 villagers. Ondara is becoming a real village."},
    {146, "Amazing! Your tribe has grown to 50 villagers."},
    {147,
     "Your tribe has reached the largest population\n"
     "the island can support. No more babies can be\n"
     "born while there are 90 villagers or more."},
    {148,
     "The berry bush is nearly picked clean! It grows\n"
     "back only slowly, so your tribe will need other\n"
     "food. Farming technology brings new ways to\n"
     "find food."},
    {149,
     "All of your villagers have died. Your tribe is\n"
     "lost, and the mysteries of Ondara will stay\n"
     "unsolved."},

    // The sixteen puzzles: heading, a line with one blank, then the body.
    {150,
     "                      The Cave\n"
     " \n"
     "The Golden Child moved the great boulder\n"
     "and opened the cave. More clues about the\n"
     "mysteries of Ondara may be waiting inside.\n"},
    {151,
     "        The Magic Fish of Fertility\n"
     " \n"
     "Your master fisherman caught a rare,\n"
     "sparkling fish in the lagoon. Now your\n"
     "villagers may be blessed with twins!\n"},
    {152,
     "            The Magic Plant of Life\n"
     " \n"
     "The butterflies pollinated the rare Plant\n"
     "of Life, and now it bears magic fruit. Your\n"
     "villagers will live longer than ever.\n"},
    {153,
     "                     The Lagoon\n"
     " \n"
     "Your builders cleared the rocks that blocked\n"
     "the creek, and fresh water fills the lagoon.\n"
     "Its water may hold more than one mystery...\n"},
    {154,
     "                     The Beach\n"
     " \n"
     "Your builders cleared the debris and the\n"
     "wreckage of the boat from the beach. Now\n"
     "the ocean is much easier to reach.\n"},
    {155,
     "                   The Garden\n"
     " \n"
     "The pure water of the creek brought the\n"
     "magical garden back to life, to the delight\n"
     "of everyone in the village.\n"},
    {156,
     "                 The Treasure\n"
     " \n"
     "With their building and science skills,\n"
     "your villagers dug up a buried treasure!\n"},
    {157,
     "                    The Idol\n"
     " \n"
     "Your builders carved a great idol out of\n"
     "the strange, sparkling rock.\n"},
    {158,
     "                    Herb Mastery\n"
     " \n"
     "Your villagers have mastered the healing\n"
     "powers of Ondara's herbs. From now on your\n"
     "healers will heal even better.\n"},
    {159,
     "                 The Temple\n"
     " \n"
     "Your builders restored the ruins of the\n"
     "ancient temple to their former glory.\n"},
    {160,
     "                      The Hut\n"
     " \n"
     "Your builders have finished a new hut. Now\n"
     "the village can support more people.\n"},
    {161,
     "                   The Cemetery\n"
     " \n"
     "Your villagers have made a peaceful resting\n"
     "place for those who have passed on.\n"},
    {162,
     "                The Golden Child\n"
     " \n"
     "A villager has given birth to a very special\n"
     "child: the Golden Child!\n"},
    {163,
     "                   The School\n"
     " \n"
     "A master scientist has founded a school.\n"
     "From now on children are born with more\n"
     "skills.\n"},
    {164,
     "                 The Butterflies\n"
     " \n"
     "The Golden Child called the butterflies to\n"
     "the new garden.\n"},
    {165,
     "                       The Well\n"
     " \n"
     "A builder removed the cover of the old well.\n"
     "Now the tribe has fresh, clean water.\n"},

    // Story events: the story, its two choices, then the outcomes.
    {168,
     "The Trapped Whale\n"
     "\n\n\n\n\n"
     "* found a huge whale stranded in\n"
     "the shallow water near the beach. The\n"
     "poor creature cannot get free on its own."},
    {169, "Help free the whale."},
    {170, "Harvest the whale for food."},
    {171,
     "The whale has been freed.\n"
     "\n\n\n\n\n"
     "* and the others pushed and pulled\n"
     "until the whale slid back into the deep\n"
     "water. The tribe feels closer to the spirits\n"
     "of the island. Spirituality has improved!"},
    {172,
     "The whale has been harvested.\n"
     "\n\n\n\n\n"
     "The whale gave the tribe a great feast,\n"
     "and the food store is full to bursting."},
    {173,
     "The Strange Berries\n"
     "\n\n\n\n\n"
     "While walking through the jungle, *\n"
     "found a plant heavy with strange, ripe\n"
     "berries. They smell sweet and delicious."},
    {174, "Taste the strange berries."},
    {175, "Ignore the seductive plant."},
    {176,
     "Ignore the strange berries.\n"
     "\n\n\n\n\n"
     "* decided not to trust\n"
     "the strange plant and walked on."},
    {177,
     "Taste the berries.\n"
     "\n\n\n\n\n"
     "* ate a handful of the berries.\n"
     "Sadly, they were full of poisonous insect\n"
     "eggs, and * did not survive."},
    {178,
     "Taste the berries.\n"
     "\n\n\n\n\n"
     "* ate a handful of the berries\n"
     "and suddenly felt young again! &\n"
     "is now hardly more than a child."},
    {179,
     "The Old Drum\n"
     "\n\n\n\n\n"
     "Deep in the jungle, *\n"
     "found an old drum made of\n"
     "wood and animal skin. Something\n"
     "rattles inside when ^ shakes it."},
    {180, "Cut open the drum."},
    {181, "Keep the drum to make music."},
    {182,
     "Cut open the drum.\n"
     "\n\n\n\n\n"
     "Inside the drum * found\n"
     "the journals of a healer who once\n"
     "lived on the island. After reading\n"
     "them, * is a master healer!"},
    {183,
     "Play the drum.\n"
     "\n\n\n\n\n"
     "* played the drum all night long,\n"
     "and by morning the rain came. The\n"
     "berry bush is heavy with fresh berries!"},
    {184,
     "The Furry Food\n"
     "\n\n\n\n\n"
     "* found that much of the food\n"
     "in the store has grown a thick, furry\n"
     "mold. What should the tribe do?"},
    {185, "Remove the moldy pieces."},
    {186, "Throw out all the food."},
    {187,
     "Save what food you can.\n"
     "\n\n\n\n\n"
     "The villagers cut away the moldy\n"
     "pieces and ate the rest. Many of them\n"
     "soon had upset stomachs and fell sick."},
    {188,
     "Throw out all the food.\n"
     "\n\n\n\n\n"
     "The tribe threw out every bit\n"
     "of food. Nobody got sick, but\n"
     "the food store is empty now."},
    {189,
     "The Mysterious Face\n"
     "\n\n\n\n\n"
     "While gathering wood, * saw\n"
     "a strange face peering out from\n"
     "between the trees. It vanished as\n"
     "soon as ^ looked at it."},
    {190, "Get a closer look."},
    {191, "Cautiously back away."},
    {192,
     "Avoid the creepy visage.\n"
     "\n\n\n\n\n"
     "* hurried back to the village\n"
     "and tried not to think about it again."},
    {193,
     "Get a closer look.\n"
     "\n\n\n\n\n"
     "* went into the trees to find\n"
     "the face. & was never seen again..."},
    {194,
     "Get a closer look.\n"
     "\n\n\n\n\n"
     "* crept closer and found a lost\n"
     "stranger hiding in the bushes. The\n"
     "stranger was glad to join your tribe,\n"
     "and turned out to be a master farmer!"},
    {195,
     "The Visitor\n"
     "\n\n\n\n\n"
     "A stranger in a small boat\n"
     "landed on the beach. He asked\n"
     "* if he could gather some\n"
     "of the island's plants and seeds."},
    {196, "Allow him to gather samples."},
    {197, "Tell the stranger to leave."},
    {198,
     "Let him gather.\n"
     "\n\n\n\n\n"
     "The stranger gathered his samples. To\n"
     "thank the tribe, he left a gift of strong\n"
     "medicine. Medicine has improved!"},
    {199,
     "No seeds for you, stranger.\n"
     "\n\n\n\n\n"
     "The stranger left, but not before he\n"
     "sneezed all over *. Soon\n"
     "many of the villagers had fallen sick."},
    {200,
     "A Mysterious Vial\n"
     "\n\n\n\n\n"
     "On the beach, * found a small\n"
     "glass vial filled with a red liquid."},
    {201,
     "Drink the liquid.\n"
     "\n\n\n\n\n"
     "* drank the liquid, and a red vapor\n"
     "rose all around +. Everyone nearby fell\n"
     "sick, but * +self felt fine!"},
    {202,
     "Drink the liquid.\n"
     "\n\n\n\n\n"
     "* drank the liquid and suddenly\n"
     "knew all the secrets of the island's\n"
     "herbs. & is now a master healer!"},
    {203,
     "The Troubled Child\n"
     "\n\n\n\n\n"
     "Little * is unusually bright, but\n"
     "^ is always getting into trouble.\n"
     "Perhaps ^ just needs something to do."},
    {204, "Let + try farming."},
    {205, "Let + try research."},
    {206,
     "Let the child try farming.\n"
     "\n\n\n\n\n"
     "* loved working in the fields, but it\n"
     "turns out that ^ is allergic to plants!\n"
     "& is sick now, but a much better farmer."},
    {207,
     "Let the child try research.\n"
     "\n\n\n\n\n"
     "* is a child prodigy! In no time\n"
     "at all ^ mastered research and made\n"
     "discoveries worth 3000 tech points."},
    {208,
     "A Mysterious Vial\n"
     "\n\n\n\n\n"
     "On the beach, * found a small\n"
     "glass vial filled with a blue liquid."},
    {209,
     "Drink the liquid.\n"
     "\n\n\n\n\n"
     "* drank the liquid and began\n"
     "to shrink. & is a toddler again!"},
    {210,
     "Drink the liquid.\n"
     "\n\n\n\n\n"
     "* drank the liquid and felt so\n"
     "happy that ^ ran off to dance for joy!"},
    {211,
     "The Suspicious Monkey\n"
     "\n\n\n\n\n"
     "Little * saw a monkey\n"
     "sneaking around the food store.\n"
     "It looks like it is up to no good."},
    {212, "Try to scare the monkey away."},
    {213, "Wait and see what it does."},
    {214,
     "Scare the monkey away.\n"
     "\n\n\n\n\n"
     "* ran at the monkey, but the\n"
     "monkey fought back and hurt + badly!"},
    {215,
     "Wait and see what it does.\n"
     "\n\n\n\n\n"
     "The monkey saw that *\n"
     "had scraped = knee and rubbed\n"
     "a soothing herb on it. *\n"
     "learned a lot about healing!"},
    {216,
     "The Wild Mushroom\n"
     "\n\n\n\n\n"
     "* watched some monkeys\n"
     "happily eating a big wild mushroom.\n"
     "There are more of them growing nearby."},
    {217, "Taste the mushroom."},
    {218, "Discard the mushroom."},
    {219,
     "Taste the mushroom.\n"
     "\n\n\n\n\n"
     "The mushroom was delicious! *\n"
     "showed the others where they grow, and\n"
     "the villagers gathered plenty of new food."},
    {220,
     "Taste the mushroom.\n"
     "\n\n\n\n\n"
     "Soon after eating the mushroom,\n"
     "* felt terribly sick."},
    {221,
     "Discard the mushroom.\n"
     "\n\n\n\n\n"
     "* threw the mushroom away and\n"
     "left the rest to the monkeys."},
    {222,
     "The Dream\n"
     "\n\n\n\n\n"
     "One night * dreamed of two caves\n"
     "in the cliffs. A voice told + to enter one."},
    {223, "Enter the right cave."},
    {224, "Enter the left cave."},
    {225,
     "Enter the right cave.\n"
     "\n\n\n\n\n"
     "In the dream the right cave filled with\n"
     "sea water, and * nearly drowned.\n"
     "Now ^ is afraid of fish and the ocean."},
    {226,
     "Enter the left cave.\n"
     "\n\n\n\n\n"
     "In the dream the left cave held a\n"
     "painting of the island. It showed a\n"
     "temple and a great pile of gold..."},
    {227,
     "The Black Pearl\n"
     "\n\n\n\n\n"
     "While swimming, *\n"
     "found a beautiful black pearl\n"
     "in a shell on the sea floor."},
    {228, "Share the treasure with the tribe."},
    {229, "Keep the pearl hidden."},
    {230,
     "Share the pearl.\n"
     "\n\n\n\n\n"
     "* showed the pearl to everyone.\n"
     "It gave the whole tribe new hope, and\n"
     "they held a celebration on the beach!"},
    {231,
     "Keep the pearl.\n"
     "\n\n\n\n\n"
     "* hid the pearl and kept to +self.\n"
     "Now ^ would rather be alone, and does\n"
     "not care for crowds or for work."},
    {232,
     "The Brass Compass\n"
     "\n\n\n\n\n"
     "* found a shiny brass compass\n"
     "in the sand. Its needle spins and spins."},
    {233, "Use it to mash berries."},
    {234, "Let the researchers have it."},
    {235,
     "Use it to mash berries.\n"
     "\n\n\n\n\n"
     "* used the compass to\n"
     "mash berries into tasty fruit\n"
     "snacks. The whole tribe loved\n"
     "them and became better farmers!"},
    {236,
     "Let the researchers have it.\n"
     "\n\n\n\n\n"
     "The researchers studied the compass\n"
     "for days and learned a great deal from\n"
     "it. Your tribe earns many tech points!"},
    {237,
     "The Moth\n"
     "\n\n\n\n\n"
     "* found a moth struggling\n"
     "to get out of its cocoon."},
    {238, "Help the moth."},
    {239, "Leave the moth alone."},
    {240,
     "Help the moth.\n"
     "\n\n\n\n\n"
     "* gently opened the cocoon,\n"
     "but the moth was too weak to fly."},
    {241,
     "Leave the moth alone.\n"
     "\n\n\n\n\n"
     "The moth fought its way out and flew\n"
     "off. * learned that the struggle\n"
     "made it strong, and that helping takes\n"
     "wisdom. & is now a master healer!"},
    {242,
     "The Book\n"
     "\n\n\n\n\n"
     "* found a bundle of old\n"
     "writings hidden under a rock."},
    {243, "Read the book."},
    {244, "Bring it to the researchers."},
    {245,
     "Read the book.\n"
     "\n\n\n\n\n"
     "The book told of a secret path. *\n"
     "went to look for it and disappeared."},
    {246,
     "Bring it to the researchers.\n"
     "\n\n\n\n\n"
     "On the way to the researchers the\n"
     "book crumbled to dust and blew away."},

    // Encounters: the crate and the vial with their words and outcomes.
    {247,
     "A Mysterious Crate\n"
     "\n\n\n\n\n"
     "Walking along the beach, * found\n"
     "something washed up on the shore.\n"
     "It was | ~ crate."},
    {248, "wooden"},
    {249,
     "Open the crate.\n"
     "\n\n\n\n\n"
     "* opened the crate and was\n"
     "delighted to find it filled with\n"
     "#\n"},
    {250, "coconuts."},
    {251, "golden, ripe bananas."},
    {252, "juicy steaks!"},
    {253, "carefully sealed"},
    {255, "badly weathered"},
    {256,
     "But several villagers were scraped by\n"
     "the tainted old artifacts and fell ill!"},
    {257,
     "Open the crate.\n"
     "\n\n\n\n\n"
     "When * opened the crate, ^ was\n"
     "astonished to discover |\n"
     "~\n"},
    {258, "rotting, wooden"},
    {259, "angry, biting rats living in the crate!"},
    {260,
     "The rats bit several of the villagers,\n"
     "leaving them hurt and sick!"},
    {261,
     "painstakingly well prepared,\n"
     "watertight"},
    {262, "giggling infant!"},
    {263, "giggling infants!"},
    {264, "brand new diapers!"},
    {265,
     "rotten and half-eaten, old \n"
     "fruit"},
    {266, "giant, deadly spiders hiding inside!"},
    {267,
     "The spiders jump out and bite *\n"
     "leaving + with grievous injuries!"},
    {268, "rusty old tools and instruments."},
    {269, "well preserved tools and instruments."},
    {270, "Open it."},
    {271, "Leave it alone."},
    {272,
     "Leave it alone.\n"
     "\n\n\n\n\n"
     "* pushed the crate back into\n"
     "the ocean and watched it drift away."},
    {273, "Your villagers | @ ~"},
    {274, "Luckily, nobody was hurt."},
    {275,
     "\n"
     "but #"},
    {276, "gain"},
    {277, "lose"},
    {278, "food."},
    {279, "tech points."},
    {280, "a pair of"},
    {281, "a trio of"},
    {282, "a few"},
    {283, "several"},
    {284, "a great many"},
    {285, "a small,"},
    {286, "a"},
    {287, "a large,"},
    {288, "an enormous,"},
    {289,
     "A Mysterious Vial\n"
     "\n\n\n\n\n"
     "Walking along the beach, * found a\n"
     "glass vial half buried in the sand.\n"
     "It seemed to be | ~ liquid."},
    {290, "Drink the liquid."},
    {291, "Pour it out."},
    {292,
     "Drink the liquid.\n"
     "\n\n\n\n\n"
     "* drank the liquid and immediately\n"
     "felt | ~"},
    {293,
     "Pour it out.\n"
     "\n\n\n\n\n"
     "* poured the liquid into\n"
     "the sand and went back to work."},
    {294, "a watery,"},
    {295, "an oily,"},
    {296, "a thick,"},
    {297, "green"},
    {298, "sleepy."},
    {299, "quite"},
    {300, "somewhat"},
    {301, "utterly"},
    {302, "red"},
    {303,
     "strange.\n"
     "* does not quite feel like +self."},
    {304, "blue"},
    {305,
     "enlightened.\n"
     "* has improved at #"},
    {306, "fizzy"},
    {307,
     "confused.\n"
     "* has lost some #"},
    {308, "farming"},
    {309, "breeding"},
    {310, "construction"},
    {311, "research"},
    {312, "healing"},
    {313, "skill"},

    // Island news.
    {314,
     "The Bad Little Monkey\n"
     "\n"
     "Last night a little monkey sneaked\n"
     "into the village and turned the\n"
     "research table upside down!\n"},
    {315,
     "The Barrel O` Babies\n"
     "\n"
     "A big barrel washed up on the beach.\n"
     "When the villagers pried it open, they\n"
     "found | ~ inside,\n"
     "happy and healthy!"},
    {316, "toddlers"},
    {317, "toddler"},
    {318,
     "A Plague of Locusts\n"
     "\n"
     "A huge swarm of locusts came down on\n"
     "the fields and devoured all of the crops!"},
    {319,
     "The Helpful Honeybees\n"
     "\n"
     "A swarm of honeybees has settled\n"
     "near the berry bush. Thanks to them\n"
     "the bush is bursting with fresh berries!"},
    {320,
     "A Quiet Day\n"
     "\n"
     "Nothing much happened on Ondara today.\n"
     "The villagers enjoyed the sunshine."},
    {321,
     "The Greedy Little Monkey\n"
     "\n"
     "The villagers followed a greedy\n"
     "little monkey and found its\n"
     "hidden stash of bananas!\n"},
    {322,
     "The Good Little Monkey\n"
     "\n"
     "A curious little monkey played with\n"
     "the tools on the research table and\n"
     "made some useful discoveries!\n"},
    {323,
     "The Plague of Parrots\n"
     "\n"
     "A huge flock of parrots landed on the\n"
     "berry bush and ate many of the berries."},
    {324,
     "The Big Wave\n"
     "\n"
     "A giant wave crashed over the beach\n"
     "and covered it with debris again. The\n"
     "beach must be cleaned up once more."},
    {325,
     "A Mighty Storm\n"
     "\n"
     "A mighty storm swept over the\n"
     "island, and the floods washed\n"
     "away all of the stored food!"},
    {326,
     "The Measles Epidemic\n"
     "\n"
     "The measles have broken out on the\n"
     "island. All of the children have fallen ill!"},
    {327,
     "The North Wind\n"
     "\n"
     "A cool north wind brought moist\n"
     "air to the island. The crops and\n"
     "the berry bush are growing well."},
    {328,
     "The South Wind\n"
     "\n"
     "A hot, dry south wind blew over the\n"
     "island. It damaged the berries, the\n"
     "crops and some of the stored food."},
    {329,
     "The Heat Wave\n"
     "\n"
     "It is far too hot to work today!\n"
     "The villagers are cooling off in\n"
     "the water or resting in the shade."},
    {330,
     "Ondara Day Celebration\n"
     "\n"
     "Today the tribe celebrates the\n"
     "day they arrived on Ondara.\n"
     "Everyone gathers on the beach,\n"
     "and the feast uses up some food."},
    {331,
     "Blessings Day Celebration\n"
     "\n"
     "Today the tribe gives thanks for\n"
     "the island's blessings with dances\n"
     "at the idol and a great feast."},

    // Technologies.
    {333,
     "          Farming Technology\n"
     " \n"
     "Advancements in farming allow your\n"
     "villagers to obtain food from new \n"
     "sources other than the berry bush.\n"
     "\n"},
    {334,
     "          Science Technology\n"
     " \n"
     "Advancements in science allow your\n"
     "villagers to gain tech points faster.\n"
     "\n"},
    {335,
     "          Fertility Technology\n"
     " \n"
     "Advancements in fertility increase \n"
     "the likelihood of a new baby each \n"
     "time two villagers get together.\n"
     "\n"},
    {336,
     "          Construction Technology\n"
     " \n"
     "Advancements in construction allow your\n"
     "builders to solve more complex problems\n"
     "and build new types of buildings.\n"
     "\n"},
    {337,
     "                Spirituality\n"
     " \n"
     "Spirituality plays an important role in\n"
     "the lives of your villagers and has an\n"
     "effect on many aspects of island life.\n"
     "\n"},
    {338,
     "           Medicine Technology\n"
     " \n"
     "Advancements in medicine reduce the\n"
     "frequency of disease on the island and\n"
     "significantly increase longevity.\n"
     "\n"},
    {339, "Your villagers have Level "},
    {340,
     ".\n"
     "The next level costs: "},
    {341,
     "Your villagers have fully mastered\n"
     "this technology!"},

    // Tips, one drawn at random for each click on the mask.
    {342, "Certain herbs on the island can be examined."},
    {343, "One male villager can father many children."},
    {344, "There are many useful spots to which you can drag villagers."},
    {345, "Children inherit some skill from their parents."},
    {346, "Medicine reduces disease and extends longevity."},
    {347, "Children can start working around age 14."},
    {348, "Pause the game if you go away for very long."},
    {349, "If your healer is sick, who is healing your villagers?"},
    {350, "Sick or nursing villagers do not work."},
    {351, "Bored villagers tend to hang around the center of the village."},
    {352, "A villager prefers the skill preference you set."},
    {353, "Sometimes villagers stubbornly do what they want."},
    {354, "Likes and dislikes can affect a villager's behavior."},
    {355, "Ondara is pronounced on-DAR-ah."},
    {356, "Who inhabited Ondara before your villagers?"},
    {357, "Fish are the only unlimited food source."},
    {358, "Villagers can die of old age, disease or starvation."},
    {359, "M will go to the map. SPACE will toggle pause."},
    {360, "Adult villagers are naturally excellent swimmers."},
    {361, "Time passes whether you're playing the game or not."},
    {362, "Success at a task may require meeting key requirements first."},
    {363, "Reaching a milestone can benefit your villagers."},
    {364, "Gently selecting villagers doesn't disrupt what they're doing."},
    {365, "It can take several tries to teach something to a villager."},
    {366, "Safe and happy villagers attempt new things."},
    {367, "Master researchers generate more tech points than others."},
    {368, "A villager's skill preference can be set on the Detail Screen."},
    {369, "Your village can grow to a huge population."},
    {370, "Building more huts supports a larger population."},
    {371, "Sick villagers tend to hang around the well."},
};

// Counts records, not different ids, so both records of 43 are included. It is worked out from the
// array, so an added text is counted without a change here. The header declares the array without
// a size, which means sizeof works only where the initializer is visible; Find needs this constant
// as the end of its walk. A const at namespace scope is normally private to its file: the extern
// declarations in core/TextTable.h give this and the table external linkage, so the include above
// has to stay.
const size_t kTextRecordCount = sizeof(kTextRecords) / sizeof(kTextRecords[0]);
