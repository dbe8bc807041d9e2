/*
 * Words an expectation so that it reads on after "expected" in a failure message.
 */
#include "autoplay/Step.h"

std::string Expectation::describe() const {
    switch (kind) {
    case Kind::Scene:
        return "the scene " + text;
    case Kind::Node:
        return "a visible node " + text;
    case Kind::Trace:
        break;
    }
    return "the trace entry \"" + text + "\"";
}
