/*
 * Plays the title screen through the game driver and checks its layout, button beats, title voice,
 * sound switches, play button, toys and pets. Tests open the screen, advance to a known moment,
 * tap, and then read the nodes, the sound globals or the driver's trace. Timing matters
 * throughout, because idle animations start by themselves and taps add their own on top. Globals
 * such as the screen size and the language are set before opening, since the screen takes them in
 * at creation. Tests that count sounds or scenes clear the trace just before the tap they watch.
 */
#include "Classes/Globals.h"
#include "Classes/Main_Screen.h"
#include "Classes/Navigation.h"
#include "engine/base/Rect.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "skeleton/SkeletonAnimation.h"
#include "tests/game/GameDriver.h"
#include "tests/game/ScreenTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The trace line of the title's voice. The automatic pop-up and a tap on the title both produce
// it, so a count has to begin after a cleared trace.
constexpr const char* kTitleVoice = "playEffect SNUGGLEPAWSGALA.mp3";

// Finds a node by its picture name. It suits names used once; the two hit areas share "close.png"
// and are reached through their own getters.
const engine::Node* child(const Main_Screen& screen, const std::string& name) {
    return screen.getChildByName(name);
}

// Compares the end of the texture's path, so the folder in front does not matter. The length check
// comes first because the unsigned subtraction would wrap round for a path shorter than the name.
bool showsPicture(const engine::Sprite* sprite, const std::string& file) {
    const std::string& path = sprite->getTexture()->getPath();
    return path.size() >= file.size() && path.compare(path.size() - file.size(), file.size(), file) == 0;
}

// The two scales are separate because a negative scaleX mirrors a node: two of the pets face the
// other way with −0.4 and 0.4.
struct Placed {
    const char* name;
    float x, y, scaleX, scaleY;
};

TEST(Main_Screen, TwoSecondsInEveryNodeStandsInDrawingOrderWhereTheLayoutPutsIt) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Main_Screen* screen = openScreen<Main_Screen>(game, SceneId::Main_Screen);
    ASSERT_NE(screen, nullptr);
    // The pop-in is over by now, while the first button beat starts at 3 s, so the scales are at
    // rest.
    game.advance(2.0);
    // The two hit areas share their picture and the feathers are no picture: they are checked apart.
    const Placed expected[] = {
        {"main_Ipadbg.png", 512, 384, 1, 1},
        {"main_Ball.png", 50, 87, 1, 1},
        {"main_Paste.png", 941, 53, 1, 1},
        {"main_Toy1.png", 805, 69, 1, 1},
        {"main_PIllow.png", 708, 352, 1, 1},
        {"main_Night_Belt.png", 756, 792, 1, 1},
        {"main_Play.png", 393, 141, 1, 1},
        {"main_Sound_On.png", 566, 90, 1, 1},
        {"Setting_4_1.png", 130, 710, 1, 1},
        {"close.png", 393, 155, 3, 3},
        {"close.png", 566, 100, 2, 2},
        {"English.png", 740, 580, 1, 1},
        {"", 512, 450, 1, 1},
        {"main_Table.png", 604, 244, 1, 1},
        {"main_Girl.png", 131, 415, 1, 1},
        {"Character_1.json", 172, 305, -0.4f, 0.4f},
        {"main_Hand.png", 128, 419, 1, 1},
        {"character_4_1.json", 905, 173, 0.4f, 0.4f},
        {"character_3.json", 432, 248, -0.4f, 0.4f},
        {"Character_2.json", 611, 286, 0.4f, 0.4f},
    };
    const auto& children = screen->getChildren();
    ASSERT_EQ(children.size(), std::size(expected));
    for (std::size_t i = 0; i < children.size(); ++i) {
        // The index goes into the trace because the name alone is not unique, and one is empty.
        SCOPED_TRACE(std::to_string(i) + " " + expected[i].name);
        const engine::Node* node = children[i];
        EXPECT_EQ(node->getName(), expected[i].name);
        EXPECT_NEAR(node->getPositionX(), expected[i].x, 0.01);
        // The ball and the title hop where they stand.
        EXPECT_LE(node->getPositionY() - expected[i].y, 20.0f);
        // A hop goes upwards, so below the resting place just a rounding error is allowed.
        EXPECT_GE(node->getPositionY() - expected[i].y, -0.01f);
        EXPECT_FLOAT_EQ(node->getScaleX(), expected[i].scaleX);
        EXPECT_FLOAT_EQ(node->getScaleY(), expected[i].scaleY);
    }
    // The hit areas are children like the others and take taps although they are not drawn.
    EXPECT_FALSE(screen->getPlayHitArea()->isVisible());
    EXPECT_FALSE(screen->getMusicHitArea()->isVisible());
}

TEST(Main_Screen, PicturesDecodedAheadAreTheVeryTexturesTheNextCreationShows) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    engine::TextureCache& cache = engine::TextureCache::getInstance();
    // Empties the cache, so a texture found afterwards was loaded by decodeAhead and is no
    // leftover from the launch.
    cache.removeAllTextures();
    Main_Screen::decodeAhead();
    // Holding a reference keeps each texture alive, so a later match by address cannot be a new
    // texture that happens to reuse the memory.
    std::vector<engine::RefPtr<engine::Texture>> ahead;
    for (const char* picture : {"main_Ipadbg.png", "main_Ball.png", "main_Play.png", "main_Sound_On.png",
                                "Setting_4_1.png", "close.png", "English.png", "main_Hand.png"}) {
        SCOPED_TRACE(picture);
        ASSERT_NE(cache.getTextureForKey(picture), nullptr);
        ahead.emplace_back(cache.getTextureForKey(picture));
    }
    // The picture for music switched off and the phone background do not suit the current state,
    // so they are not decoded.
    EXPECT_EQ(cache.getTextureForKey("main_Sound_Off.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("main_Iphone5bg.png"), nullptr);

    Main_Screen* screen = openScreen<Main_Screen>(game, SceneId::Main_Screen);
    ASSERT_NE(screen, nullptr);
    for (const engine::RefPtr<engine::Texture>& texture : ahead) {
        SCOPED_TRACE(texture->getPath());
        const auto& children = screen->getChildren();
        // The child list also holds nodes that are no sprites, such as the pets, so the cast
        // filters them out before the textures are compared.
        EXPECT_TRUE(std::any_of(children.begin(), children.end(), [&](const engine::Node* node) {
            const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
            return sprite != nullptr && sprite->getTexture() == texture.get();
        }));
    }
}

// A button's picture name and its wait in seconds, counted from the start of the heartbeat.
struct BeatCase {
    const char* name;
    double wait;
};

TEST(Main_Screen, EachButtonBeatsTwiceAfterItsOwnWait) {
    const BeatCase cases[] = {{"main_Play.png", 2}, {"main_Sound_On.png", 3}, {"Setting_4_1.png", 5}};
    for (const BeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameDriver game;
        ASSERT_TRUE(game.launch());
        const Main_Screen* screen = openScreen<Main_Screen>(game, SceneId::Main_Screen);
        ASSERT_NE(screen, nullptr);
        const engine::Node* button = child(*screen, c.name);
        // The heartbeat starts at 1 s; after the wait, two beats of 0.2 s up and 0.2 s down.
        const double firstBeat = game.time() + 1 + c.wait;
        // Offsets in seconds from the first beat, with the scale expected there. For the play
        // button the first beat is 1 + 2 = 3 s after opening, so the peaks of 1.1 fall at 3.2 and
        // 3.6 s.
        const double expected[][2] = {{-0.05, 1.0}, {0.2, 1.1}, {0.4, 1.0}, {0.6, 1.1}, {0.8, 1.0}};
        for (const auto& [after, scale] : expected) {
            // Advances to an absolute moment by subtracting the current time, so rounding to whole
            // frames does not add up from one check to the next.
            game.advance(firstBeat + after - game.time());
            EXPECT_NEAR(button->getScaleX(), scale, 0.01) << after;
        }
    }
}

TEST(Main_Screen, OnAPhoneTheLayoutKeepsItsMarginAndTheLayerMovesRight) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    My_ScreenSize = engine::Size{480, 320};
    isIphone5 = true;
    I5_Width = 44;
    const Main_Screen* screen = openScreen<Main_Screen>(game, SceneId::Main_Screen);
    ASSERT_NE(screen, nullptr);
    game.advance(1.5);
    const float sx = 480.0f / 1024;
    const float sy = 320.0f / 768;
    EXPECT_FLOAT_EQ(screen->getPositionX(), 44);
    const engine::Node* background = screen->getChildren().front();
    EXPECT_EQ(background->getName(), "main_Iphone5bg.png");
    EXPECT_EQ(background->getPosition(), (engine::Vec2{240, 160}));
    EXPECT_FLOAT_EQ(background->getScaleX(), 1);
    // Only x is compared, because the ball may be in the middle of a hop. 50 × 0.46875 − 44 is
    // about −20.6, which the layer's shift of 44 brings to 23.4 on screen.
    EXPECT_FLOAT_EQ(child(*screen, "main_Ball.png")->getPositionX(), 50 * sx - 44);
    EXPECT_EQ(screen->getEffectsButton()->getPosition(), (engine::Vec2{130 * sx - 44, 710 * sy}));
    // The hit area scales by the mean of both axes: 3 × (0.46875 + 0.41667) / 2 is about 1.328.
    EXPECT_FLOAT_EQ(screen->getPlayHitArea()->getScaleX(), 3 * (sx + sy) / 2);
    EXPECT_FLOAT_EQ(child(*screen, "main_Play.png")->getPositionY(), 141 * sy);
}

TEST(Main_Screen, CreatingItClearsEveryOutfitAndThePetChoice) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    // Pointers, so that the loop can write to the globals themselves; 3 is merely a value other
    // than zero.
    for (int* outfit : {&Char1Dress, &Char1Cap, &Char1Gogal, &Char2Dress, &Char2Cap, &Char2Gogal, &Char3Dress,
                        &Char3Cap, &Char3Gogal, &Char4Dress, &Char4Cap, &Char4Gogal}) {
        *outfit = 3;
    }
    Selected_Char = 2;
    // No frame runs between this call and the checks, so the clearing has to happen while the
    // screen is being created and not in a later update.
    ASSERT_TRUE(Navigation::changeScene(Route{SceneId::Main_Screen, 0}, nullptr));
    for (int outfit : {Char1Dress, Char1Cap, Char1Gogal, Char2Dress, Char2Cap, Char2Gogal, Char3Dress, Char3Cap,
                       Char3Gogal, Char4Dress, Char4Cap, Char4Gogal, Selected_Char}) {
        EXPECT_EQ(outfit, 0);
    }
}

// A language id, and whether the title hops and answers taps in that language.
struct TitleCase {
    int languageId;
    bool speaksAndHops;
};

TEST(Main_Screen, TheTitleSpeaksOncePerLockOnlyInASupportedLanguage) {
    const TitleCase cases[] = {{13, true}, {41, true}, {25, false}};
    for (const TitleCase& c : cases) {
        SCOPED_TRACE(c.languageId);
        GameDriver game;
        ASSERT_TRUE(game.launch());
        LanguageID = c.languageId;
        Main_Screen* screen = openScreen<Main_Screen>(game, SceneId::Main_Screen);
        ASSERT_NE(screen, nullptr);
        game.clearTrace();
        game.advance(1.05);
        // The host's pop-up voice comes whatever the language.
        EXPECT_EQ(game.count(TraceKind::Sound, kTitleVoice), 1u);
        game.advance(2.0);
        const float restY = 580;
        float highest = 0;
        // Sixty frames are one second, long enough to catch an idle hop. Keeping the highest point
        // spares the test from knowing the hop's exact moment.
        for (int frame = 0; frame < 60; ++frame) {
            game.frames(1);
            highest = std::max(highest, screen->getTitle()->getPositionY() - restY);
        }
        EXPECT_EQ(highest > 9.0f, c.speaksAndHops);

        // Drops the pop-up voice from the trace, so the count below holds tap voices alone.
        game.clearTrace();
        tapOn(game, screen->getTitle());
        game.advance(0.2);
        EXPECT_FLOAT_EQ(screen->getTitle()->getScaleX(), c.speaksAndHops ? 1.1f : 1.0f);
        game.advance(1.0);
        tapOn(game, screen->getTitle()); // 1.2 s after the first: still locked
        game.advance(1.5);
        tapOn(game, screen->getTitle()); // 2.7 s after the first: free again
        game.advance(0.45);
        // Of three taps, the first and the third speak. The second, at 1.2 s, is swallowed by the
        // lock, which is over by 2.7 s.
        EXPECT_EQ(game.count(TraceKind::Sound, kTitleVoice), c.speaksAndHops ? 2u : 0u);
        EXPECT_FLOAT_EQ(screen->getTitle()->getScaleY(), 1.0f);
    }
}

TEST(Main_Screen, TheSwitchesFlipPictureAndVolumeAndTwoTapsRestoreBoth) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Main_Screen* screen = openScreen<Main_Screen>(game, SceneId::Main_Screen);
    ASSERT_NE(screen, nullptr);
    game.advance(3.1);
    game.clearTrace();

    const engine::Vec2 music = centre(screen->getMusicHitArea());
    game.tap(music.x, music.y);
    EXPECT_FALSE(isBackground_SoundOn);
    EXPECT_TRUE(showsPicture(screen->getMusicButton(), "main_Sound_Off.png"));
    game.advance(1.0);
    game.tap(music.x, music.y);
    EXPECT_TRUE(isBackground_SoundOn);
    EXPECT_TRUE(showsPicture(screen->getMusicButton(), "main_Sound_On.png"));
    // The music switch plays the button sound on both taps, each time before it changes the
    // volume.
    const std::vector<std::string> musicCalls = {"playEffect Other button.mp3", "setBackgroundMusicVolume 0",
                                                 "playEffect Other button.mp3", "setBackgroundMusicVolume 1"};
    EXPECT_EQ(game.lines(TraceKind::Sound), musicCalls); // the music itself runs on: never paused or stopped

    game.clearTrace();
    game.advance(1.0);
    tapOn(game, screen->getEffectsButton());
    EXPECT_FALSE(isEffect_SoundOn);
    EXPECT_TRUE(showsPicture(screen->getEffectsButton(), "Setting_4_2.png"));
    game.advance(1.0);
    tapOn(game, screen->getEffectsButton());
    EXPECT_TRUE(isEffect_SoundOn);
    EXPECT_TRUE(showsPicture(screen->getEffectsButton(), "Setting_4_1.png"));
    // Two taps give one button sound here, where the music switch gives two.
    const std::vector<std::string> effectCalls = {"setEffectsVolume 0", "playEffect Other button.mp3",
                                                  "setEffectsVolume 1"};
    EXPECT_EQ(game.lines(TraceKind::Sound), effectCalls);
    game.advance(1.0);
    EXPECT_FLOAT_EQ(screen->getEffectsButton()->getScaleX(), 1.0f); // the pulse ends at rest
}

// A point of `inside` that is not in `outside`.
engine::Vec2 pointInOnly(const engine::Rect& inside, const engine::Rect& outside) {
    // Scans a grid of points 2 apart, starting 1 inside the edge, and returns the first that fits.
    // A strip narrower than the grid can slip through.
    for (float y = inside.getMinY() + 1; y < inside.getMaxY(); y += 2) {
        for (float x = inside.getMinX() + 1; x < inside.getMaxX(); x += 2) {
            if (!outside.containsPoint({x, y})) {
                return {x, y};
            }
        }
    }
    // An ASSERT needs a void function, so the failure is recorded this way and a zero point is
    // returned to let the caller carry on.
    ADD_FAILURE() << "no such point";
    return {};
}

TEST(Main_Screen, PlayAnswersItsHitAreaNotItsPictureAndOpensTheHubOnce) {
    for (const bool onHitArea : {false, true}) {
        SCOPED_TRACE(onHitArea ? "hit area outside the picture" : "picture outside the hit area");
        GameDriver game;
        ASSERT_TRUE(game.launch());
        Main_Screen* screen = openScreen<Main_Screen>(game, SceneId::Main_Screen);
        ASSERT_NE(screen, nullptr);
        game.advance(3.1);
        const engine::Rect area = screen->getPlayHitArea()->getBoundingBox();
        const engine::Rect picture = child(*screen, "main_Play.png")->getBoundingBox();
        // The hit area and the picture overlap without coinciding. A point that lies in just one
        // of them shows which of the two the button listens to.
        const engine::Vec2 point = onHitArea ? pointInOnly(area, picture) : pointInOnly(picture, area);
        game.clearTrace();
        game.tap(point.x, point.y);
        // The second tap lands within the wait before the scene change and must add neither a
        // sound nor another opening.
        game.tap(point.x, point.y);
        EXPECT_EQ(game.count(TraceKind::Sound, "playEffect particle 1.mp3"), onHitArea ? 1u : 0u);
        // An accepted tap switches off touch and keypad at once; a missed one leaves both on.
        EXPECT_EQ(screen->isTouchEnabled(), !onHitArea);
        EXPECT_EQ(screen->isKeypadEnabled(), !onHitArea);
        game.advance(0.15);
        EXPECT_EQ(game.runningSceneName(), "Main_Screen");
        game.advance(0.1);
        EXPECT_EQ(game.runningSceneName(), onHitArea ? "Level_Selection" : "Main_Screen");
        game.advance(1.0);
        EXPECT_EQ(game.count(TraceKind::Scene, "Level_Selection"), onHitArea ? 1u : 0u);
    }
}

TEST(Main_Screen, TheToySpinsAndTheBallJumpsAndComesBackToRest) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Main_Screen* screen = openScreen<Main_Screen>(game, SceneId::Main_Screen);
    ASSERT_NE(screen, nullptr);
    game.advance(3.1);
    const engine::Node* toy = child(*screen, "main_Toy1.png");
    const engine::Node* ball = child(*screen, "main_Ball.png");
    game.clearTrace();
    tapOn(game, toy);
    game.advance(1.0);
    // Four full turns, finished within the second.
    EXPECT_FLOAT_EQ(toy->getRotation(), 1440);
    // Taps that overlap the ball's idle hop, one across the start of a hop (every 3 s).
    for (int tap = 0; tap < 4; ++tap) {
        // The taps come 0.6 s apart, close enough for a new jump to meet a hop or jump that has
        // not ended. If a jump took the current height as its resting place, the ball would drift.
        game.advance(0.6);
        tapOn(game, ball);
    }
    EXPECT_EQ(game.lines(TraceKind::Sound),
              (std::vector<std::string>{"playEffect rattle toy.mp3", "playEffect tap on ball.mp3",
                                        "playEffect tap on ball.mp3", "playEffect tap on ball.mp3",
                                        "playEffect tap on ball.mp3"}));
    // Lets the last jump end before the lowest point is measured.
    game.advance(1.1);
    float lowest = 1000;
    // 200 frames are about 3.3 s, longer than the 3 s between hops, so the ball must touch its
    // resting place in that time. The equality below catches a drift upwards as well as one
    // downwards.
    for (int frame = 0; frame < 200; ++frame) {
        game.frames(1);
        lowest = std::min(lowest, ball->getPositionY());
    }
    EXPECT_FLOAT_EQ(lowest, 87);
}

TEST(Main_Screen, PetsPlayExpressionsBackToBackWithAtMostOneWaiting) {
    GameDriver game;
    ASSERT_TRUE(game.launch());
    Main_Screen* screen = openScreen<Main_Screen>(game, SceneId::Main_Screen);
    ASSERT_NE(screen, nullptr);
    int changes[4] = {};
    // Starts as null, so the first expression of each pet counts as a change too.
    const skeleton::TrackEntry* playing[4] = {};
    for (int frame = 0; frame < 60 * 30; ++frame) {
        game.frames(1);
        for (int pet = 1; pet <= 4; ++pet) {
            SCOPED_TRACE(pet);
            const skeleton::SkeletonAnimation* character = screen->getPet(pet);
            ASSERT_NE(character, nullptr);
            // An upper limit on the queue: if expressions were added faster than they are played,
            // this count would grow.
            ASSERT_LE(character->getWaitingCount(0), 1u);
            const skeleton::TrackEntry* current = character->getCurrent(0);
            ASSERT_NE(current, nullptr);
            // Past the first draw, an expression that has ended always has the next one ready.
            if (frame > 60) {
                ASSERT_TRUE(!current->isComplete() || character->getWaitingCount(0) == 1u) << frame;
            }
            // Pets are numbered from 1 and the arrays from 0. A change is noticed by the address
            // of the current track entry, compared with the one from the frame before.
            changes[pet - 1] += current != playing[pet - 1] ? 1 : 0;
            playing[pet - 1] = current;
        }
    }
    for (int pet = 0; pet < 4; ++pet) {
        // At 2 s each, 30 s hold 15 expressions, so 12 leaves some room.
        EXPECT_GE(changes[pet], 12) << "pet " << pet + 1; // 30 s of expressions of 1.2 s to 2 s
    }
}

} // namespace
