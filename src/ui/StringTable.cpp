/*
 * Holds the fixed table of display strings, keyed by numeric id, and answers lookups by id.
 * entries() exposes the whole array in its written order. text() first range-checks the id against
 * kLastStringId, then scans the array for the first entry with that id. When language is 1 and
 * that entry's second text is non-empty, it returns the second text; otherwise it returns the main
 * text. Ids are not contiguous, so an in-range id with no entry gets kUnknownString just as an
 * out-of-range one does. stringText() is a shorthand that goes through a default-constructed
 * table.
 */
#include "ui/StringTable.h"

namespace greenmoot {
namespace {

// clang-format off
constexpr StringEntry kStrings[] = {
    {1, "TIME STOPPED"},
    {2, "Internal Error, No Available String"},
    {3, "Player: "},
    {4, "Please enter a nickname..."},
    {5, "Change"},
    {6, "New Player"},
    {7, "Play"},
    {8, "Start Over"},
    {9, "Options"},
    {10, "Help"},
    {11, "Quit"},
    {12, "Menu"},
    {14, "Version 1.01"},
    {15, "Yes"},
    {16, "No"},
    {17, "OK"},
    {18, "Cancel"},
    {19, "Delete"},
    {20, "Refresh"},
    {21, "Are you sure you want to delete the player?"},
    {22, "Sending and receiving stats..."},
    {23, "Statistics successfully updated!"},
    {24, "Update failed. Can't connect to server."},
    {25, "No stats to update yet!"},
    {26, "YOUR STATISTICS"},
    {27, "INTERNET RANK"},
    {28, "Real Hours Played"},
    {29, "Your rank:"},
    {30, "n/a"},
    {31, "Average:"},
    {32, "Money Earned"},
    {33, "Plants Sold"},
    {34, "Average Price"},
    {35, "Plants Cured"},
    {36, "Seeds Planted"},
    {37, "Liters Water Used"},
    {38, "Branches Pruned"},
    {39, "Net Swung"},
    {40, "Bugs Caught"},
    {41, "Nursery Visitors"},
    {42, "Magic Plants Found"},
    {43, "Species Discovered"},
    {44, "Sounds"},
    {45, "Music"},
    {46, "Music Tracks"},
    {47, "Enabled"},
    {48, "Disabled"},
    {49, "Difficulty"},
    {50, "Easy"},
    {51, "Medium"},
    {52, "Hard"},
    {53, "Game Speed"},
    {54, "Stop Time"},
    {55, "Normal"},
    {56, "Slow"},
    {57, "Fast"},
    {58, "Fullscreen"},
    {59, "On"},
    {60, "Off"},
    {61, "Are you sure you want to restart the current game?"},
    {62, "CASH"},
    {63, "Age:"},
    {64, "Price: $"},
    {84, "You already have it!"},
    {85, " of "},
    {86, "Dead"},
    {87, "Infested"},
    {88, "Unhealthy"},
    {89, "Healthy"},
    {90, "Pollinated"},
    {91, "Depleted"},
    {92, "This plant is still too young!"},
    {93, "Mature"},
    {94, "NA"},
    {95, " of 4 common butterflies found."},
    {96, " of 4 uncommon butterflies found."},
    {97, " of 4 rare butterflies found."},
    {98, " of 4 common shells found."},
    {99, " of 4 uncommon shells found."},
    {100, " of 4 rare shells found."},
    {101, " of 4 common pebbles found."},
    {102, " of 4 uncommon pebbles found."},
    {103, " of 4 rare pebbles found."},
    {104, " of 4 common beetles found."},
    {105, " of 4 uncommon beetles found."},
    {106, " of 4 rare beetles found."},
    {107, "Welcome to the Game."},
    {108, "You can't water empty pots!"},
    {109, "This pot already has soil."},
    {110, "Drag the pollen to a target plant!"},
    {111, "Pollination complete."},
    {112, "This plant is not yet mature."},
    {113, "This plant has already been pollinated."},
    {114, "Plant selected."},
    {115, "This plant has not been pollinated."},
    {116, "This plant is finished producing seeds."},
    {117, "This plant's seeds are not yet ripe."},
    {118, "Your seed box is already full!"},
    {119, "Seed moved to seed box."},
    {120, "Pot selected."},
    {121, "You already have this item!"},
    {122, "You can't afford to buy this yet!"},
    {123, "Click anywhere to exit this screen."},
    {124, "You sold a plant!"},
    {125, "You just ran out of plant food."},
    {126, "Select a living plant to price!"},
    {127, "Your Seed Tray already has 8 seeds!"},
    {128, "That plant is dead!"},
    {129, "This plant is still too young to sell."},
    {130, "There is no plant there."},
    {131, "Put soil in this pot first!"},
    {132, "That soil is too hard. Add water."},
    {133, "There is already a plant growing there!"},
    {135, "You can't mutate unfertilized plants!"},
    {136, "Too late! This plant made seeds!"},
    {137, "Visit the VRK Games web site for more tips and hints!"},
    {138, "This needs to be applied to younger plants."},
    {139, "You already have this common bug. It sold for $5."},
    {140, "You already have this uncommon bug. It sold for $20."},
    {141, "You already have this rare bug. It sold for $40."},
    {142, "Bug added to collection!"},
    {143, "There is no plant there!"},
    {144, "Replay Tutorial Instruction"},
    {145, "Long have there been tales of a village on a remote island\n"},
    {146, "called Vellora. There are rumors of six Magic Plants that \n"},
    {147, "impart great powers unto the villagers...\n"},
    {148, ""},
    {149, ""},
    {150, ""},
    {151, "With only a few plants and seeds from Vellora, you will not rest until\n"},
    {152, "you have found the key to these Magic Plants. Would you like some help?\n"},
    {153, ""},
    {154, ""},
    {155, ""},
    {156, ""},
    {157, "Amazing! With the restoration of the Magic Plants,\n"},
    {158, "you have uncovered an important key to the ecology and magic of Vellora.\n"},
    {159, "While there still may be other rare varieties in need of discovery,\n"},
    {160, "the return of these native and mysterious plants to the fabled island\n"},
    {161, "of Vellora is certain to have lasting impact on the villagers...\n"},
    {163,
     "We have started you with a few seedlings.\n"
     "Click on a plant to learn more about it.\n"},
    {164,
     "Perfect! A white circle shows which \n"
     "plant is selected. You can see important\n"
     "details about this plant -- like its name,\n"
     "age, and health -- on the left side of the\n"
     "screen.\n"},
    {165,
     "Let's get ready to plant a seed.\n"
     "Pick up the soil bag from the Tool Tray \n"
     "and drop some soil into an empty pot.\n"},
    {166,
     "Good! The pot is now \n"
     "filled with soil.   \n"},
    {167,
     "There is soil in the pot, but it's too dry. \n"
     "Let's water it. Pick up the watering can from \n"
     "the Tool Tray, take it to the pot you want to\n"
     "water, and hold down the left mouse button \n"
     "until the plant's water meter on the left is\n"
     "almost full.\n"},
    {168,
     "Good! Your soil is damp enough.\n"
     "Plants need to stay moist, and most \n"
     "of them need to be watered daily. Be  \n"
     "careful not to overwater them, though!\n"},
    {169,
     "Now drag a seed from the Seed Tray\n"
     "to the wet soil that you prepared. \n"},
    {170,
     "Excellent! You planted your first seed!\n"
     "This plant will be mature and ready to \n"
     "pollinate within a few hours.\n"},
    {171,
     "You can't rush Mother Nature...\n"
     "but, in case you are impatient, we started you \n"
     "out with some expensive growth hormone. Grab \n"
     "the blue flask in your Tool Tray and apply it \n"
     "to a plant of your choice.\n"},
    {172,
     "Wow! The growth hormone \n"
     "made the plant grow faster! \n"},
    {173,
     "Continue applying more growth\n"
     "hormone to the same plant until \n"
     "some flowers or fruit appear.\n"},
    {174,
     "Good! You now have a mature plant. You \n"
     "can see your plant's status on the left, and \n"
     "the species name is now displayed. Mature \n"
     "plants can be pollinated, so that they will\n"
     "produce seeds of their own.\n"},
    {175,
     "Let's pollinate a mature plant.\n"
     "Grab the sparkling pollen from the pollen  \n"
     "area on the left and drag it to your mature  \n"
     "plant. If you don't see any pollen, make sure\n"
     "that you have selected a mature plant.\n"},
    {176,
     "Well done! In less than half an hour \n"
     "your plant should start producing \n"
     "seeds for you to harvest.\n"},
    {177,
     "Oh no! One of your plants is infested!\n"
     "Infested plants have small black insects\n"
     "swarming around them. Let's go to the  \n"
     "supplies store and buy some insect poison.  \n"
     "Click the Supplies button at the bottom \n"
     "of the screen. \n"},
    {178,
     "Welcome to the Gardening Supplies Screen.\n"
     "This is where you shop for tool upgrades, chemicals, \n"
     "seeds, and nursery improvements. While you are here, \n"
     "click the Insect Poison bottle and buy it. You will need \n"
     "it sooner or later. Click the Main button to return to \n"
     "the greenhouse. \n"},
    {179,
     "Now let's help the infested plant.\n"
     "Check your Tool Tray for some insect poison.\n"
     "If you don't have any, go buy some from the\n"
     "supplies store. Spray the infested plant once \n"
     "and wait a few seconds for it to work. \n"},
    {180,
     "Well done! Your plant feels much\n"
     "better now, and the infestation has\n"
     "disappeared.\n"},
    {181,
     "One of your plants has produced seeds! \n"
     "The seeds appear in the seed area on the \n"
     "left side of the screen. Now pick up a seed \n"
     "and drop it on the Seed Tray at the top of\n"
     "the screen.\n"},
    {182,
     "Great! You harvested a seed.\n"
     "When your Seed Tray fills up, seeds are moved to the \n"
     "Seed Storage screen as you add seeds to the Tray.\n"},
    {183,
     "Let's check out the Seed Storage Screen.\n"
     "Click the Seeds button at the bottom of \n"
     "the screen. \n"},
    {184,
     "Welcome to the Seed Storage Screen!\n"
     "This is where you store and organize your seeds. \n"
     "You start with one seed box, and you can buy \n"
     "two additional boxes later. As you move the \n"
     "cursor over a seed, you can see its parents. \n"
     "If the parents show question marks, it means \n"
     "that the seed was purchased from the shop. \n"
     "Click Main to go back to the greenhouse.\n"},
    {185,
     "Let's learn how to prune and customize\n"
     "your plants. Well-groomed plants can sell \n"
     "for more money. Grab the pruning shears \n"
     "from your Tool Tray. It's best to look for a\n"
     "brown or dead leaf, then hold the shears \n"
     "over it until it's highlighted, and carefully \n"
     "snip it off with the shears.\n"},
    {186,
     "Good! It is fun to shape the plants however\n"
     "you want them. Lovingly pruned plants can \n"
     "sell for more money. Be careful, though! \n"
     "Your cheap shears can harm plants, so you \n"
     "should keep an eye on the plant's health \n"
     "while pruning and upgrade to better shears \n"
     "as soon as you can.\n"},
    {187,
     "Oh look! A bug! Quick! Grab\n"
     "your net and try to catch it! Move \n"
     "your net close to the bug and click \n"
     "the left mouse button to swing it.\n"},
    {188,
     "Excellent! You collected a fascinating \n"
     "critter, and it has been added to your \n"
     "bug collection. Don't worry, though. \n"
     "Collecting bugs is optional.\n"},
    {189,
     "Let's check out the Bug Collection Screen.\n"
     "Click the Collect button at the bottom of \n"
     "the screen.\n"},
    {190,
     "Welcome to the Bug Collection Screen! \n"
     "Here you can see which bugs you have \n"
     "collected. When you catch a duplicate \n"
     "bug, it is converted into cash.  \n"
     "Click Main to go back to the greenhouse. \n"},
    {191,
     "It's time to sell one of your creations.\n"
     "Select a mature plant that you want to sell, \n"
     "then click the Price button on the left if \n"
     "you want to adjust its price. Next, click \n"
     "the Sell button to put it up for sale. \n"},
    {192,
     "Good! A sale tag has been placed on\n"
     "the plant. This plant will be on display\n"
     "in your nursery and marked 'For Sale.' \n"},
    {193,
     "Everything is ready. It's finally time to \n"
     "open your doors to the public. Click\n"
     "the Nursery button at the bottom of \n"
     "the screen. \n"},
    {194,
     "Welcome to the Nursery Screen.\n"
     "Only mature plants that are marked 'For Sale' \n"
     "appear here. You can increase the crowds \n"
     "by improving your nursery and buying new \n"
     "ornaments. Plants are sold only while you \n"
     "are in the nursery. Let's wait and see if \n"
     "anyone is interested in buying your plant. \n"},
    {195,
     "Welcome to Greenmoot!\n"
     "\n"
     "Starting with just a few seeds and seedlings, your\n"
     "challenge is to breed and nurture new plant species  \n"
     "while you search for the six Magic Plants of Vellora. \n"
     "You will sell your creations along the way to fund\n"
     "your experiments and research. Have fun!\n"},
    {196,
     "I'm sorry. One of your plants is dead.\n"
     "This is usually caused by trying to grow an \n"
     "exotic hybrid in cheap soil. You probably \n"
     "need to save money for better soil that will \n"
     "support these more advanced species.\n"},
    {197,
     "Oh! You pruned a plant to death.\n"
     "Remember, the starting shears are very dull,\n"
     "and it is traumatic for plants to be pruned with\n"
     "dull shears. Keep in mind, also, that pruning\n"
     "healthy, green leaves is much more damaging\n"
     "than pruning brown, dead leaves and branches.\n"},
    {198,
     "Congratulations! You sold your first plant! You \n"
     "can begin to save money to buy experimental \n"
     "chemicals, soil and water upgrades, nursery \n"
     "improvements, and more. Click the Main button \n"
     "to return to the greenhouse. \n"},
    {199,
     "Congratulations! You found all the bugs and completed \n"
     "your collection. You have been awarded a $5,000 grant \n"
     "from the Bug Collectors Society of Vellora, and part of your \n"
     "collection will be displayed in your nursery. You will see\n"
     "bigger crowds in your nursery with this new attraction.\n"},
    {200,
     "Congratulations! You found the Golden Berries of Wealth!\n"
     "These magical berries cause customers in your \n"
     "nursery to more eagerly spend money... not just  \n"
     "on this plant, but on all plants. This effect is auto-\n"
     "matic and permanent. The plant has been repotted \n"
     "in a golden pot and moved to your nursery.\n"},
    {201,
     "You found the Flower of Knowledge!\n"
     "The essence of this flower gives you great insight and \n"
     "wisdom. Now you know exactly what each plant is worth. \n"
     "From now on your plants are automatically priced much \n"
     "closer to their true value. This effect is automatic and \n"
     "permanent. The plant has been repotted in a golden pot \n"
     "and moved to your nursery.\n"},
    {202,
     "You found the Rose of Joy!\n"
     "This breathtaking plant bears roses so beautiful that \n"
     "people come from miles to behold its wonder. Your \n"
     "nursery will always have a crowd from now on. This \n"
     "effect is automatic and permanent. The plant has been \n"
     "repotted in a golden pot and moved to your nursery.\n"},
    {203,
     "You found the Fruit of Life!\n"
     "The presence of this magic plant makes your other plants \n"
     "robust, resistant to infestation, and bloom vigorously.\n"
     "This effect is automatic and permanent. The plant has\n"
     "been repotted in a golden pot and moved to your nursery.\n"},
    {204,
     "You found the Fabled Rose of Vellora!\n"
     "Until now this plant existed only in myth. This rare rose \n"
     "will surely bring you great fame and riches. This effect is\n"
     "automatic and permanent. The plant has been repotted\n"
     "in a golden pot and moved to your nursery.\n"},
    {205,
     "You found the Magic Tree of Fragrance!\n"
     "The intoxicating fragrance from this plant is universally\n"
     "pleasant and exotic. The wonderful aroma influences \n"
     "visitors in the nursery and attracts rare insects. This\n"
     "effect is automatic and permanent. The plant has been\n"
     "repotted in a golden pot and moved to your nursery.\n"},
    {206,
     "Greenmoot is a true real-time game.\n"
     "Your plants continue to grow and live even \n"
     "when the computer is off or you stop playing,\n"
     "but remember to check back often to care for \n"
     "your creations!\n"
     "You can change the game speed in Options.\n"},
    {207,
     "You have mastered the basics! Now you can experiment\n"
     "and explore the game on your own. Click on the faucet for \n"
     "helpful tips. The game speed is currently set to fast \n"
     "speed. Since the game runs in true real-time, even when\n"
     "it is turned off, you might set a slower speed if you\n"
     "plan to leave your plants growing overnight. Your plants\n"
     "will thank you! Have fun!\n"},
    {208,
     "Click the faucet to see helpful\n"
     "tips at the bottom of the screen.\n"},
    {212, "Time passes whether you're playing the game or not."},
    {213, "Duplicate bugs are turned into cash."},
    {214, "Careful! Pruning cannot be undone."},
    {215, "Ornaments attract more visitors to your nursery."},
    {216, "Some exotic plants survive only in special soil."},
    {217, "Plants can be damaged by pruning."},
    {218, "Pause the game if you go away for very long."},
    {219, "Upgraded nets help you catch the faster bugs."},
    {220, "Only mature plants display their name."},
    {221, "Mature plants produce pollen."},
    {222, "Plants produce seeds after you pollinate them."},
    {223, "Infested plants have small black insects around them."},
    {224, "Plants keep growing even when the game is off."},
    {225, "Vellora is pronounced veh-loh-rah!"},
    {226, "Each Magic Plant has a unique effect."},
    {227, "There are over 500 different species of Plants!"},
    {228, "You can drag seeds directly to the Seeds button."},
    {229, "Magic Plants attract visitors to your store."},
    {230, "You can breed and sell Magic Plants that you've found."},
    {231, "If your plants are dying, buy better soil."},
    {232, "There are many approaches to solving the game."},
    {233, "Infested plants cannot be pollinated."},
    {234, "Some plants can sell for more than $400."},
    {235, "Pricing your plants too high inhibits sales."},
    {236, "Double-clicking a pot will show what seed you planted."},
    {237, "The supply shop's seed inventory changes once a day."},
    {238, "Mutation Liquid changes the DNA of the plant."},
    {239, "If your plants sell quickly, the price may be too low."},
    {240, "The effect of Magic Plants is automatic and permanent."},
    {241, "Magic Plants are automatically repotted in golden pots."},
    {242, "You can't rush Mother Nature!"},
    {243, "The 'ESC' key will take you back one screen."},
    {244, "There are hotkeys for moving between screens."},
    {245, "Dead plants may still have seeds on them."},
    {246, "Soil upgrades immediately benefit your plants."},
    {247, "The number keys navigate from screen to screen."},
    {248, "'m', 'c', 'p', 's', and 'n' keys will change screens."},
    {249, "Trashing a pot containing dirt gives you a new pot."},
    {250, "Pruning dead foliage can improve plant health."},
    {251, "Moving your hand too quickly scares bugs."},
    {252, "Sneaking up on bugs with your net helps you catch them."},
    {253, "Plants sell better if flowers are visible."},
    {254, "You can share snapshots of your plants."},
    {255, "Catching bugs can help finance your purchases."},
    {256, "Trashing unwanted seeds turns them into cash."},
    {257, "Plants with dead foliage don't sell well."},
    {258, "Certain chemicals can advance your breeding program."},
    {259, "You can rearrange your plants in the nursery."},
    {260, "You can take snapshots of your favorite plants."},
    {261, "The speed of time can be changed from Options."},
    {265, "Delete this plant?"},
    {266, "Delete this seed?"},
    {267, "Replace current plant food?"},
    {268, "Replace item in slot #4?"},
    {269, "Buy this item?"},
    {270, "Set Price of Plant"},
    {271, "Price: $ "},
    {272, "For Sale!"},
    {273, "Purchase Item?"},
    {274,
     "This is your basic soil. Robust\n"
     "plants do fine in this soil, but \n"
     "more exotic plants require\n"
     "higher quality soil.\n"},
    {275, "Common Soil\n"},
    {276,
     "This ecologically pure soil\n"
     "supports a wide variety\n"
     "of sensitive plants."},
    {277, "Bio-organic Soil\n"},
    {278,
     "This rare and exotic soil was\n"
     "imported from Vellora at great\n"
     "expense. It is said that some \n"
     "plants survive only in this soil.\n"},
    {279, "Soil from Vellora\n"},
    {280, "Common Seeds\n"},
    {281,
     "These seeds come from the\n"
     "most abundant and robust \n"
     "plants found on Vellora.\n"},
    {282, "Endangered Seeds\n"},
    {283,
     "These seeds come from endangered \n"
     "plants and require higher quality soil \n"
     "to survive.\n"},
    {284, "Extinct Seeds\n"},
    {285,
     "These seeds come from extraordinary\n"
     "and exotic plants that were believed \n"
     "to be extinct on Vellora."},
    {286,
     "This is just water from the faucet,\n"
     "but it's better than nothing."},
    {287, "Tap Water\n"},
    {288,
     "This specially filtered water allows you \n"
     "to water less frequently and makes your \n"
     "plants more resistant to disease."},
    {289, "Filtered Water\n"},
    {290,
     "This special water comes from a\n"
     "hidden spring on Vellora. It evaporates \n"
     "more slowly and helps plants thrive."},
    {291, "Water from Vellora\n"},
    {292,
     "These cheap, dull pruning shears are \n"
     "the bare minimum for pruning and \n"
     "grooming plants. They may cause some \n"
     "damage to the plants, so be careful.\n"},
    {293, "Dull Pruning Shears\n"},
    {294,
     "These stronger, sharper shears are \n"
     "less traumatic to plants. Carefully \n"
     "and lovingly pruned plants are more \n"
     "attractive to buyers.\n"},
    {295, "Sharp Pruning Shears\n"},
    {296,
     "These razor-sharp shears cut\n"
     "through just about anything and \n"
     "cause minimal damage to your  \n"
     "plants.\n"},
    {297, "Golden Pruning Shears\n"},
    {298,
     "This crude net will catch any bugs\n"
     "that you see in your greenhouse, but \n"
     "you have to be very accurate with it.\n"},
    {299, "Crude Butterfly Net\n"},
    {300,
     "When using this net, you don't have to\n"
     "be quite as accurate to catch those\n"
     "sneaky bugs.\n"},
    {301, "Large Butterfly Net\n"},
    {302,
     "This golden net is made from translucent\n"
     "mesh. The bugs won't even see it coming!\n"},
    {303, "Golden Butterfly Net\n"},
    {304,
     "This seed box provides space \n"
     "to help you organize your seeds.\n"},
    {305, "First Seed Box\n"},
    {306,
     "This box provides additional \n"
     "space to organize your seeds.\n"},
    {307, "Second Seed Box\n"},
    {308,
     "This box provides even more \n"
     "space to organize your seeds.\n"},
    {309, "Third Seed Box\n"},
    {310, "Stone Turtle\n"},
    {311,
     "This ornamental turtle is a delightful\n"
     "addition to any nursery and attracts\n"
     "more visitors to your nursery!\n"},
    {312, "Sundial\n"},
    {313,
     "This elegant sundial adds a touch\n"
     "of class to any nursery and attracts\n"
     "more visitors to your nursery!\n"},
    {314, "Weather Vane\n"},
    {315,
     "This rustic weather vane adds charm\n"
     "to any nursery and attracts more\n"
     "visitors to your nursery!\n"},
    {316, "Charming Lantern\n"},
    {317,
     "This appealing lantern brings country \n"
     "charm to any nursery and attracts \n"
     "more visitors to your nursery!\n"},
    {318, "Owl Statuette\n"},
    {319,
     "This dignified owl statuette adds \n"
     "grace to any nursery and attracts \n"
     "more visitors to your nursery!\n"},
    {320, "Country Wheelbarrow\n"},
    {321,
     "This wheelbarrow is filled with\n"
     "wildflowers. It looks and smells\n"
     "great and will delight your visitors.\n"},
    {322, "Bird House\n"},
    {323,
     "This bird house attracts enchanting\n"
     "songbirds to any nursery and helps \n"
     "draw more visitors to your nursery!\n"},
    {324, "Cherub Statuette\n"},
    {325,
     "This classic statuette is a mainstay\n"
     "in any respectable nursery and will \n"
     "attract more visitors to your nursery!\n"},
    {326, "Bench\n"},
    {327,
     "This delightful bench provides respite\n"
     "to weary shoppers and will attract \n"
     "more visitors to your nursery!\n"},
    {328, "Fountain\n"},
    {329,
     "This fountain is the centerpiece of any \n"
     "nursery. Children will be delighted and \n"
     "adults soothed by the splashing water. \n"
     "This ornament is sure to attract more\n"
     "visitors to your nursery!\n"},
    {330, "Sign\n"},
    {331,
     "This larger and fancier sign is \n"
     "sure to attract more customers!\n"},
    {332, "Fence\n"},
    {333,
     "This upgrade will replace your fence\n"
     "with a beautiful, new one that provides\n"
     "an aesthetic improvement inside and\n"
     "outside your nursery.\n"},
    {334, "Gate\n"},
    {335,
     "First impressions are everything!\n"
     "Why not dazzle your visitors with a\n"
     "fancy new gate at the entrance?\n"},
    {336, "Cash Register\n"},
    {337,
     "Maybe it's time to replace grandpa's\n"
     "old cash register with something more\n"
     "modern and functional.\n"},
    {338, "Refurbishment\n"},
    {339,
     "The greenhouse could really use some fresh \n"
     "paint and new windows. This upgrade will make\n"
     "your greenhouse look much more appealing to \n"
     "the visitors in your nursery.\n"},
    {340, "Plant Food\n"},
    {341,
     "This generic plant food will produce larger,\n"
     "more vigorous plants. Must be applied to\n"
     "immature plants. \n"
     "Contains 15 doses.\n"},
    {342, "Vitamins\n"},
    {343,
     "These emergency vitamins can boost the \n"
     "health of injured or weakened plants.\n"
     "Contains 3 doses.\n"},
    {344, "Insect Poison\n"},
    {345,
     "This aerosol spray eliminates\n"
     "infestations from most plants.\n"
     "Contains 5 doses.\n"},
    {346, "Bio-organic Plant Food\n"},
    {347,
     "This all-natural formula encourages  \n"
     "your plants to produce more flowers! \n"
     "Must be applied to immature plants!\n"
     "Contains 25 doses.\n"},
    {348, "Plant Rescue Formula\n"},
    {349,
     "This amazing formula gives an enormous \n"
     "health boost to a single plant.\n"
     "Contains 1 dose.\n"},
    {350, "Fertilizer Bomb\n"},
    {351,
     "This chemical works best on newly \n"
     "planted seeds. It will make every \n"
     "plant in your greenhouse grow larger \n"
     "and produce more flowers.\n"
     "Contains 1 dose."},
    {352, "Insta-Grow Formula\n"},
    {353,
     "This formula temporarily accelerates\n"
     "plant growth so much that you can see\n"
     "a plant grow right before your eyes!\n"
     "Contains 5 doses.\n"},
    {354, "Mutation Liquid\n"},
    {355,
     "This chemical shifts a plant's DNA.\n"
     "Application of this chemical will cause\n"
     "a mutation of the foliage or flowers.\n"
     "Contains 3 doses.\n"},
    {356, "Insta-Grow Vaporbomb\n"},
    {357,
     "This rare, magical liquid has a powerful\n"
     "effect on the growth of any plants exposed\n"
     "to its vapor. Use it on any plant, and it\n"
     "will affect every plant in your greenhouse.\n"
     "Contains 2 doses.\n"},
    {364,
     "This chemical treatment\n"
     "helps plants grow strong\n"
     "and healthy.\n"},
    {372, "  Price: $"},
    {373, "There is no space in your seed box.\n"},
    {374, "Buy"},
    {375, "There is no room in your Chemical Tray.\n"},
    {376, "Seeds"},
    {377, "Pollen"},
    {378, "Tools"},
    {379, "Collect"},
    {380, "Menu"},
    {381, "Return to main menu"},
    {382, "Nursery"},
    {383, "Supplies"},
    {384, "Sell your plants in the nursery"},
    {385, "Set species price"},
    {386, "Sell"},
    {387, "Sell All"},
    {388, "Toggle sell/don't sell"},
    {389, "Selling"},
    {390, "Time Paused"},
    {391, "Unpaused"},
    {392, "Buds"},
    {393, "Mature"},
    {394, "Producing Seeds"},
    {395, "No plant selected"},
    {396, "Unknown Species"},
    {397, "Displaying seed in this pot..."},
    {398, "Trash"},
    {399, "Main"},
    {400, "Done"},
    {401, "Loading..."},
    {402, "Gardening Supplies"},
    {403, "Tool Upgrades"},
    {404, "Chemicals"},
    {405, "Imported Seeds"},
    {406, "Seed Storage"},
    {407, "Additional seed boxes can be bought in the shop"},
    {408, "My Bugs"},
    {409, "Butterflies"},
    {410, "Stats"},
    {411, "Help"},
    {412, "Credits"},
    {413, "Asking Price: "},
    {414, "Plant sold! Price: "},
    {415, "Seed sold! Price: $"},
    {416, "Snapshot Sent To Desktop"},
    {417, "Click here to change player!"},
    {418, "Plant Food"},
    {419, "Vitamins"},
    {420, "Insect Poison"},
    {421, "Bio-organic plant food"},
    {422, "Plant Rescue Formula"},
    {423, "Fertilizer Bomb"},
    {424, "Insta-Grow"},
    {425, "Mutation Liquid"},
    {426, "Insta-Grow Vaporbomb"},
    {427, "Remaining uses"},
    {428, "That is a common "},
    {429, "That is an uncommon "},
    {430, "That is a rare "},
    {431, "You need the previous upgrade first!"},
    {432, "Take Snapshot"},
};
// clang-format on

}  // namespace

// The span covers every entry in written order, gaps in the ids included, so callers iterating it
// see only ids that exist.
std::span<const StringEntry> StringTable::entries() { return kStrings; }

std::string_view StringTable::text(int id) const {
  // Negative ids and ids above kLastStringId return at once without scanning; for example, -5
  // never reaches the loop.
  if (id < 0 || id > kLastStringId) {
    return kUnknownString;
  }
  // A linear scan whose cost grows with the table. It does not rely on the ascending order of the
  // ids, and if an id appeared twice the first entry would win.
  for (const StringEntry& entry : kStrings) {
    if (entry.id == id) {
      // The choice is made per entry. With language 1, an entry whose second text is empty still
      // returns its main text, so untranslated entries fall back instead of showing nothing. With
      // any other language value, the main text is returned; for id 15 that is "Yes".
      return language == 1 && !entry.second.empty() ? entry.second : entry.text;
    }
  }
  // An id that passes the range check but has no entry ends up here. For example, 13 lies between
  // 12 and 14 in the table and has no entry, provided kLastStringId is at least 13.
  return kUnknownString;
}

// A fresh default-constructed table is used on each call, so the result follows that table's
// default language, not the setting of any other StringTable object.
std::string_view stringText(int id) { return StringTable{}.text(id); }

}  // namespace greenmoot
