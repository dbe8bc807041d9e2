// SkeletonAnimation: the scene-graph node that shows one Spine skeleton. Each node has its own pose
// and animation state over shared skeleton data (see SkeletonCache). Every frame it advances its
// animation state by dt times its time scale, poses the skeleton and draws it through the engine's
// batched draw commands. Bone values are in the node's own space.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "skeleton/AnimationState.h"
#include "skeleton/SkeletonCache.h"
#include "skeleton/SkeletonDrawer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace skeleton {

class SkeletonAnimation : public engine::Node {
public:
    // Null (logged) when the skeleton or its atlas cannot be loaded.
    static SkeletonAnimation* createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                 float scale = 1);
    using Node::init;
    bool init(const std::string& jsonFile, const std::string& atlasFile, float scale);

    // Null (logged) when the skeleton has no animation of that name.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void clearTracks();
    void clearTrack(int track = 0);
    [[nodiscard]] const TrackEntry* getCurrent(int track = 0) const;
    // Entries queued behind the one playing on the track.
    [[nodiscard]] std::size_t getWaitingCount(int track = 0) const;

    // Fades between animations: per pair by name (logged when either is missing), else the default.
    void setMix(const std::string& from, const std::string& to, float seconds);
    void setDefaultMix(float seconds) { state_.setDefaultMix(seconds); }
    // Hears every entry's start, interrupt, end, complete, dispose and events.
    void setListener(TrackListener listener) { state_.setListener(std::move(listener)); }

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // False (nothing changes) when there is no skin of that name.
    bool setSkin(const std::string& name);

    void setTimeScale(float timeScale) { timeScale_ = timeScale; }
    [[nodiscard]] float getTimeScale() const { return timeScale_; }
    void setDebugBonesEnabled(bool enabled) { debugBones_ = enabled; }
    [[nodiscard]] bool getDebugBonesEnabled() const { return debugBones_; }

    // Null when the skeleton has no bone of that name. The bone lives as long as this node.
    [[nodiscard]] const Bone* findBone(const std::string& name) const;
    [[nodiscard]] const Skeleton& getSkeleton() const { return *skeleton_; }
    [[nodiscard]] float getStateTimeScale() const { return state_.getTimeScale(); }
    void setStateTimeScale(float timeScale) { state_.setTimeScale(timeScale); }

    void update(float dt) override;
    void draw(engine::DrawList& list, const engine::AffineTransform& nodeToWorld) override;

private:
    std::shared_ptr<const SkeletonAsset> asset_;
    std::optional<Skeleton> skeleton_;
    AnimationState state_;
    SkeletonDrawer drawer_;
    std::vector<engine::RefPtr<engine::Texture>> textures_;
    std::vector<const engine::Texture*> pages_;
    std::string fileName_;
    float timeScale_ = 1;
    bool debugBones_ = false;
};

} // namespace skeleton
