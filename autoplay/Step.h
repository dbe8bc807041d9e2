// Step: one named move of the scripted player. It acts through the player's input only, then expects
// a scene change, a trace entry or a named node to appear within a timeout in game time after the
// act (what the act itself caused counts too). A step may name a picture to take once its
// expectation is met, `settle` game seconds later.
#pragma once

#include "autoplay/GameDriver.h"

#include <functional>
#include <string>
#include <vector>

class Player;

struct Expectation {
    enum class Kind { Scene, Trace, Node };
    Kind kind = Kind::Scene;
    TraceKind traceKind = TraceKind::Scene;
    std::string text; // the scene's class name, the trace text or the node's name
    double timeout = 5;

    [[nodiscard]] static Expectation scene(std::string className, double timeout = 5) {
        return {Kind::Scene, TraceKind::Scene, std::move(className), timeout};
    }
    [[nodiscard]] static Expectation trace(TraceKind kind, std::string text, double timeout = 5) {
        return {Kind::Trace, kind, std::move(text), timeout};
    }
    [[nodiscard]] static Expectation sound(std::string text, double timeout = 5) {
        return trace(TraceKind::Sound, std::move(text), timeout);
    }
    // A visible node of that name in the running layer.
    [[nodiscard]] static Expectation node(std::string name, double timeout = 5) {
        return {Kind::Node, TraceKind::Scene, std::move(name), timeout};
    }
    [[nodiscard]] std::string describe() const;
};

struct Step {
    std::string name;
    std::function<void(Player&)> act;
    Expectation expect;
    std::string shot; // caption of the picture taken when the expectation is met; empty: none
    double settle = 0;
};

using StepList = std::vector<Step>;
