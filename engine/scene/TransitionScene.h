// TransitionScene: a scene that shows the change from the running scene to a new one over `duration`
// seconds, then hands over. While it runs both scenes are alive: the incoming scene has entered (its
// callbacks and actions run from the start), the outgoing one leaves and is released when the
// transition ends. The director ignores touches and the back key meanwhile. Subclasses draw the effect.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    // Null when scene is null. A duration of 0 or less finishes on the first frame.
    static TransitionScene* create(float duration, Scene* scene);
    using Scene::init;
    bool init(float duration, Scene* scene);

    [[nodiscard]] Scene* getInScene() const { return inScene_.get(); }
    [[nodiscard]] Scene* getOutScene() const { return outScene_.get(); }
    [[nodiscard]] float getDuration() const { return duration_; }
    // 0 at the start, 1 at the end.
    [[nodiscard]] float getProgress() const;
    [[nodiscard]] bool isFinished() const { return finished_; }

    // Director use: the scene being replaced (null on a first run).
    void setOutScene(Scene* scene);
    // Director use: ends the transition now (the outgoing scene exits); the incoming scene is then run.
    void finish();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit(DrawList& list, const AffineTransform& parentToWorld) override;

protected:
    TransitionScene() = default;
    ~TransitionScene() override = default;
    template <class T, class... A>
    friend T* createAutoreleased(A&&...);

    // Draws the effect on top of whichever scene shows at this progress.
    virtual void drawOverlay(DrawList& list, const AffineTransform& parentToWorld, float progress);
    // Which scene shows: by default the outgoing one in the first half, the incoming one after.
    [[nodiscard]] virtual bool showsInScene(float progress) const { return progress >= 0.5f; }

private:
    RefPtr<Scene> inScene_;
    RefPtr<Scene> outScene_;
    float duration_ = 0;
    double elapsed_ = 0;
    bool finished_ = false;
};

} // namespace engine
