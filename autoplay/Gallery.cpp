/*
 * Saves pictures of a run into a folder and builds a contact sheet and an HTML page from them.
 * Pictures come from two sources: shot() takes one on request, and a frame listener takes one when
 * a newly opened scene has finished its transition. Both go through take(), which numbers the
 * files in order. Failures are collected as they happen and surface only in finish(), which should
 * therefore be called once, after the last picture.
 */
#include "autoplay/Gallery.h"

#include "engine/base/FileUtils.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// Goes character by character, so the ampersands it adds are not escaped again. Single quotes pass
// unchanged, so attributes built from the result must use double quotes.
std::string escapeHtml(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace

Gallery::Gallery(GameDriver& game, std::string dir) : game_(game), dir_(std::move(dir)) {
    std::error_code failed;
    // The error_code form does not throw; the failure is kept for finish() to report.
    std::filesystem::create_directories(dir_, failed);
    if (failed) {
        failures_.push_back("cannot create " + dir_ + ": " + failed.message());
    }
    listener_ = game_.addFrameListener([this] { afterFrame(); });
}

Gallery::~Gallery() {
    game_.removeListener(listener_);
}

// Runs of other characters become one dash, with none at either end: "Level 2: Start!" gives
// "level-2-start".
std::string Gallery::slug(const std::string& text) {
    std::string out;
    for (const char c : text) {
        // std::isalnum is undefined for negative values, which a plain char may hold for non-ASCII
        // bytes.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0) {
            out += static_cast<char>(std::tolower(byte));
        } else if (!out.empty() && out.back() != '-') {
            out += '-';
        }
    }
    while (!out.empty() && out.back() == '-') {
        out.pop_back();
    }
    return out.empty() ? "picture" : out;
}

void Gallery::stepStarted(const std::string& stepName) {
    // Looks for a scene change while step_ still holds the old name, so a change already made is
    // credited to the step that caused it.
    afterFrame();
    step_ = stepName;
}

void Gallery::afterFrame() {
    const std::string scene = game_.runningSceneName();
    if (scene != lastScene_) {
        lastScene_ = scene;
        sceneChangePending_ = !scene.empty();
        // Kept apart from step_, because a new step may begin before the transition ends and the
        // picture is taken.
        sceneChangeStep_ = step_;
    }
    if (sceneChangePending_ && !game_.isTransitionRunning()) {
        sceneChangePending_ = false;
        take(scene + " opens", sceneChangeStep_, scene + " opens");
    }
}

void Gallery::shot(const std::string& caption) {
    take(caption, step_, "");
}

void Gallery::take(const std::string& caption, const std::string& step, const std::string& fileTail) {
    std::array<char, 8> order{};
    // The number comes from the pictures saved so far, so a failed save leaves no gap in the
    // order.
    std::snprintf(order.data(), order.size(), "%02zu-", pictures_.size() + 1);
    // The tail is empty for requested shots, so those are named after the step alone and the
    // number tells them apart; slug() drops the trailing space.
    const std::string file = std::string(order.data()) + slug(step.empty() ? caption : step + " " + fileTail) + ".png";
    const std::string path = (std::filesystem::path(dir_) / file).string();
    if (!game_.saveFrame(path)) {
        failures_.push_back("cannot write " + path);
        return;
    }
    pictures_.push_back(SheetPicture{path, step.empty() ? caption : caption + " (step: " + step + ")"});
}

bool Gallery::finish(std::string& error) {
    std::string sheetError;
    const std::string font = engine::FileUtils::getInstance().fullPathForFilename("fonts/default.ttf");
    // A failed sheet is noted and the page is still written.
    if (!ContactSheet::write(pictures_, font, (std::filesystem::path(dir_) / "sheet.png").string(), sheetError)) {
        failures_.push_back(sheetError);
    }
    const std::string pagePath = (std::filesystem::path(dir_) / "index.html").string();
    std::ofstream page(pagePath, std::ios::trunc);
    page << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Snuggle Paws Gala: every screen</title>\n"
            "<style>body{font-family:sans-serif;background:#faf6ee}figure{display:inline-block;margin:8px;"
            "width:512px;vertical-align:top}img{width:512px;border:1px solid #ccc}</style></head><body>\n"
            "<h1>Snuggle Paws Gala: every screen of the scripted walk at "
         << game_.surfaceWidth() << "x" << game_.surfaceHeight()
         << "</h1>\n<p><a href=\"sheet.png\">contact sheet</a></p>\n";
    // Walks at other sizes, written into folders of this one before it.
    std::vector<std::string> others;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(dir_, unreadable)) {
        // Only folders that hold a page of their own are linked.
        if (entry.is_directory(unreadable) && std::filesystem::exists(entry.path() / "index.html", unreadable)) {
            others.push_back(entry.path().filename().string());
        }
    }
    // Directory order is unspecified; sorting keeps the links in a stable order.
    std::sort(others.begin(), others.end());
    for (const std::string& other : others) {
        page << "<p>The same walk at <a href=\"" << escapeHtml(other) << "/index.html\">" << escapeHtml(other)
             << "</a> (<a href=\"" << escapeHtml(other) << "/sheet.png\">sheet</a>)</p>\n";
    }
    for (std::size_t i = 0; i < pictures_.size(); ++i) {
        // Just the file name, so the links still work when the whole folder is moved.
        const std::string name = std::filesystem::path(pictures_[i].path).filename().string();
        page << "<figure><img src=\"" << escapeHtml(name) << "\" alt=\"" << escapeHtml(pictures_[i].caption)
             << "\"><figcaption>" << i + 1 << ". " << escapeHtml(pictures_[i].caption) << "</figcaption></figure>\n";
    }
    page << "</body></html>\n";
    // Closed before the check, since buffered output may fail only when it is flushed.
    page.close();
    if (!page) {
        failures_.push_back("cannot write " + pagePath);
    }
    if (failures_.empty()) {
        return true;
    }
    // Only the first failure is passed on, as later ones may follow from it.
    error = failures_.front();
    return false;
}
