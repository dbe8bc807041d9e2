/*
 * Connects the skeleton code to the engine's scene graph. init fetches the shared asset, builds
 * this node's own skeleton over it and gathers the page textures; until it has succeeded there is
 * no skeleton, and the other methods must not be used. Each frame, update advances the animation
 * state, writes its values into the skeleton and derives world transforms, which draw then reads
 * without changing them.
 */
#include "skeleton/SkeletonAnimation.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

namespace skeleton {

SkeletonAnimation* SkeletonAnimation::createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                                         float scale) {
    return engine::createAutoreleased<SkeletonAnimation>(jsonFile, atlasFile, scale);
}

bool SkeletonAnimation::init(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    if (!Node::init()) {
        return false;
    }
    asset_ = SkeletonCache::getInstance().load(jsonFile, atlasFile, scale);
    if (!asset_) {
        engine::log("SkeletonAnimation: cannot create from '%s' and '%s'", jsonFile.c_str(), atlasFile.c_str());
        return false;
    }
    fileName_ = jsonFile;
    // asset_ is held for the life of the node, so the data behind the skeleton and its animations
    // outlasts a purge of the cache.
    skeleton_.emplace(asset_->data);
    for (const std::string& file : asset_->pageFiles) {
        // Pages without an image get a null entry rather than being left out, which keeps pages_
        // in step with the atlas's page numbers. textures_ holds the references that keep the raw
        // pointers in pages_ valid.
        engine::Texture* texture = file.empty() ? nullptr : engine::TextureCache::getInstance().addImage(file);
        textures_.emplace_back(texture);
        pages_.push_back(texture);
    }
    scheduleUpdate();
    return true;
}

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    const Animation* animation = asset_->data->findAnimation(name);
    if (animation == nullptr) {
        engine::log("SkeletonAnimation %s: no animation '%s'", fileName_.c_str(), name.c_str());
        return nullptr;
    }
    // The name is resolved first, so an unknown one leaves the track as it was.
    return state_.setAnimation(track, *animation, loop);
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const Animation* animation = asset_->data->findAnimation(name);
    if (animation == nullptr) {
        engine::log("SkeletonAnimation %s: no animation '%s'", fileName_.c_str(), name.c_str());
        return nullptr;
    }
    return state_.addAnimation(track, *animation, loop, delay);
}

void SkeletonAnimation::setMix(const std::string& from, const std::string& to, float seconds) {
    const Animation* a = asset_->data->findAnimation(from);
    const Animation* b = asset_->data->findAnimation(to);
    // When both names are unknown, only `from` is logged.
    if (a == nullptr || b == nullptr) {
        engine::log("SkeletonAnimation %s: no animation '%s' to mix", fileName_.c_str(),
                    (a == nullptr ? from : to).c_str());
        return;
    }
    state_.setMix(*a, *b, seconds);
}

void SkeletonAnimation::clearTracks() { state_.clearTracks(); }
void SkeletonAnimation::clearTrack(int track) { state_.clearTrack(track); }
const TrackEntry* SkeletonAnimation::getCurrent(int track) const { return state_.getCurrent(track); }
std::size_t SkeletonAnimation::getWaitingCount(int track) const { return state_.waitingCount(track); }

void SkeletonAnimation::setToSetupPose() {
    skeleton_->setToSetupPose();
    // Derives world transforms at once, so that a draw or a bone query before the next update sees
    // the setup pose. The default mode does not advance physics.
    skeleton_->updateWorldTransform();
}

void SkeletonAnimation::setBonesToSetupPose() {
    skeleton_->setBonesToSetupPose();
    skeleton_->updateWorldTransform();
}

void SkeletonAnimation::setSlotsToSetupPose() { skeleton_->setSlotsToSetupPose(); }

// Bones that the new skin switches on get their world transforms in the next update.
bool SkeletonAnimation::setSkin(const std::string& name) { return skeleton_->setSkin(name); }

const Bone* SkeletonAnimation::findBone(const std::string& name) const { return skeleton_->findBone(name); }

void SkeletonAnimation::update(float dt) {
    Node::update(dt);
    // The animation must be applied before the world pass, or bones would show the previous
    // frame's pose. The skeleton's clock gets the same scaled step, so physics slows with the
    // animation: a dt of 0.02 at time scale 0.5 advances both by 0.01. The state's own time scale
    // does not enter the physics clock.
    state_.update(dt * timeScale_);
    state_.apply(*skeleton_);
    skeleton_->update(dt * timeScale_);
    skeleton_->updateWorldTransform(Physics::Update);
}

void SkeletonAnimation::draw(engine::DrawList& list, const engine::AffineTransform& nodeToWorld) {
    const engine::Color3B color = getDisplayedColor();
    // Channels go from 0-255 to 0-1, so an opacity of 51 becomes 0.2.
    const engine::Color4F tint{color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, getDisplayedOpacity() / 255.0f};
    drawer_.draw(*skeleton_, pages_, tint, nodeToWorld, list);
    if (debugBones_) {
        drawer_.drawBones(*skeleton_, nodeToWorld, list);
    }
}

} // namespace skeleton
