/*
 * Keeps one process-wide pointer to the latest Application constructed, and by default turns the
 * background and foreground hooks into the director's pause and resume.
 */
#include "engine/base/Application.h"

#include "engine/scene/Director.h"

namespace engine {

namespace {
Application*& sharedApplication() {
    static Application* instance = nullptr;
    return instance;
}
} // namespace

Application::Application() { sharedApplication() = this; }

Application::~Application() {
    // A later instance may have taken the slot; only its current holder clears it.
    if (sharedApplication() == this) {
        sharedApplication() = nullptr;
    }
}

Application* Application::getInstance() { return sharedApplication(); }

void Application::applicationDidEnterBackground() { Director::getInstance().pause(); }

void Application::applicationWillEnterForeground() { Director::getInstance().resume(); }

} // namespace engine
