// Application: the game's one application object. The platform creates it, calls
// applicationDidFinishLaunching once its view is ready, and the background/foreground hooks when the
// host hides or shows the game. Constructing one makes it the shared instance.
#pragma once

namespace engine {

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Null when none exists.
    [[nodiscard]] static Application* getInstance();

    // Builds and runs the first scene. False: the platform stops.
    virtual bool applicationDidFinishLaunching() = 0;
    // Default: pause the director.
    virtual void applicationDidEnterBackground();
    // Default: resume the director.
    virtual void applicationWillEnterForeground();
};

} // namespace engine
