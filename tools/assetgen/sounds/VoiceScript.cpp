#include "tools/assetgen/sounds/VoiceScript.h"

#include <cctype>
#include <map>

namespace assetgen {

namespace {

// Every voice line the game plays, by file name, with the sentence it says. Names whose spelling
// is not what is meant ("GEAT STYLE", "GLERES", "TOTTALY", "ATTANTIVE", "SO GOD", "THIS 1") and
// names that are not words at all (the title, the girl's cheer, the story's invitation) say the
// intended English. A lone "Wow!" or "Too good!" is easily misheard (a recogniser takes them for
// "well" and "dear god" whatever the voice), so those lines get a lead-in word.
const std::map<std::string, std::string>& script()
{
    static const std::map<std::string, std::string> kScript = {
        // Title and story
        {"SNUGGLEPAWSGALA.mp3", "Snuggle Paws Gala!"},
        {"I WISH TO INVITE ALL THE GLIMMERKINS FOR NIGHTFROLIC.mp3",
         "I wish to invite all my pets to a sleep-over party!"},
        // Invitation card
        {"CAN YOU HELP ME DESIGN THIS INVITATION .mp3", "Can you help me design this invitation?"},
        {"FABULOUS .mp3", "Fabulous!"},
        {"GREAT .mp3", "Great!"},
        {"I LOVE IT .mp3", "I love it!"},
        {"MARVELOUS .mp3", "Marvelous!"},
        {"THAT'S AMAZING .mp3", "That's amazing!"},
        {"VERY GOOD .mp3", "Very good!"},
        {"WONDERFUL .mp3", "Wonderful!"},
        {"WOW THIS IS NICE .mp3", "Wow, this is nice!"},
        // Character selection and dress-up
        {"CHOOSE YOUR FAVORITE CHARACTER.mp3", "Choose your favorite character!"},
        {"TIME TO DRESS UP .mp3", "Time to dress up!"},
        {"AMAZING .mp3", "Amazing!"},
        {"AWESOME DRESS .mp3", "Awesome dress!"},
        {"GEAT STYLE .mp3", "Great style!"},
        {"BEAUTIFUL DRESS .mp3", "Beautiful dress!"},
        {"AUDIO 04/WOW .mp3", "Oh, wow!"},
        {"LOVELY DRESS .mp3", "Lovely dress!"},
        {"TOO GOOD .mp3", "It's too good!"},
        {"FANTASTIC .mp3", "Fantastic!"},
        {"STYLISH CAP .mp3", "Stylish cap!"},
        {"SUPER COOL .mp3", "Super cool!"},
        {"MY FAVORITE CAP .mp3", "My favorite cap!"},
        {"TERRIFIC GLERES.mp3", "Terrific glasses!"},
        {"WOW .mp3", "Oh, wow!"},
        {"COOL GLERES .mp3", "Cool glasses!"},
        {"YOU TOTTALY READY FOR THE PARTY LET'S ROCK .mp3", "You're totally ready for the party. Let's rock!"},
        {"WOW YOU LOOK SO PRETTY NOW .mp3", "Wow, you look so pretty now!"},
        // Pillow fight
        {"WE ARE GOING TO PLAY A PILLOW FIGHT .mp3", "We are going to play a pillow fight!"},
        {"LET'S PLAY AN INTERESTING GAME.mp3", "Let's play an interesting game!"},
        {"YOU NEED TO HIT THE PET.mp3", "You need to hit the pet!"},
        {"HOPE YOU ENJOYED THE GAME .mp3", "Hope you enjoyed the game!"},
        {"GOING GREAT .mp3", "Going great!"},
        {"WHAT AN AIM .mp3", "What an aim!"},
        {"SO QUICK .mp3", "So quick!"},
        {"LOVELY .mp3", "Lovely!"},
        {"SO NICE .mp3", "So nice!"},
        {"BE ATTANTIVE .mp3", "Be attentive!"},
        {"LOOK PROPERLY .mp3", "Look properly!"},
        {"AW YOU JUST MISSED .mp3", "Aw, you just missed!"},
        {"TRY  AGAIN .mp3", "Try again!"},
        {"AWW YOU MISSED IT .mp3", "Aw, you missed it!"},
        {"TAKE A PROPER AIM .mp3", "Take a proper aim!"},
        // Refreshments
        {"TIME TO HAVE SOME REFRESHMENTS.mp3", "Time to have some refreshments!"},
        {"girl happy.mp3", "Yay!"},
        {"YUMMY .mp3", "Yummy!"},
        {"YOU LOVE THIS 1 .mp3", "You love this one!"},
        {"TASTY .mp3", "Tasty!"},
        {"SO GOD .mp3", "So good!"},
        {"HAVE IT .mp3", "Have it!"},
        {"THAT'S FOR YOU .mp3", "That's for you!"},
        {"ENJOY IT .mp3", "Enjoy it!"},
        {"DELICIOUS .mp3", "Delicious!"},
        {"AW THAT'S YOUR FAVORITE .mp3", "Aw, that's your favorite!"},
        {"OOPS SORRY .mp3", "Oops, sorry!"},
        {"NOT THIS 1 .mp3", "Not this one!"},
        {"NO MY DEAR .mp3", "No, my dear."},
        {"AWW I AM SO SORRY .mp3", "Aw, I am so sorry!"},
        {"HOPE YOU LOVE ALL THE REFRESHMENTS.mp3", "Hope you love all the refreshments!"},
    };
    return kScript;
}

// The words of a file name, blanks tidied, in lower case.
std::string spokenWords(const std::string& fileName)
{
    std::string name = fileName.substr(fileName.find_last_of('/') + 1);
    const std::string extension = ".mp3";
    if (name.size() >= extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0) {
        name.resize(name.size() - extension.size());
    }
    std::string words;
    for (const char c : name) {
        const bool blank = std::isspace(static_cast<unsigned char>(c)) != 0;
        if (blank) {
            if (!words.empty() && words.back() != ' ') {
                words += ' ';
            }
        } else {
            words += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
    }
    while (!words.empty() && words.back() == ' ') {
        words.pop_back();
    }
    return words;
}

} // namespace

std::string spokenText(const std::string& fileName)
{
    const auto line = script().find(fileName);
    return line != script().end() ? line->second : spokenWords(fileName);
}

} // namespace assetgen
