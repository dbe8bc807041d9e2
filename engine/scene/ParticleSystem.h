// ParticleSystem: a node that runs a ParticleEmitter and draws its particles as textured, spun,
// tinted squares. Loaded from a particle plist (see ParticleConfig); the file's source position
// becomes the node's position. The texture is the file's textureFileName (beside the plist), else
// its embedded image, else a soft white disc; a texture that fails is logged and replaced, never
// fatal. Position types: free particles stay where they were born in the world, relative ones follow
// the parent but not the emitter's own moves, grouped ones move with the emitter.
// A system of finite duration removes itself from its parent once emission has ended and its last
// particle has died (unless auto-remove is switched off); one that emits for ever stays.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Texture.h"
#include "engine/render/Vertex.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleEmitter.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class ParticleSystem : public Node {
public:
    // Null (logged) when the file is missing, malformed or not a particle dictionary.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithConfig(const ParticleConfig& config);
    using Node::init;
    bool init(const std::string& plistFile);
    bool init(const ParticleConfig& config);

    void resetSystem();
    void stopSystem();
    [[nodiscard]] bool isActive() const { return emitter_->isActive(); }
    [[nodiscard]] std::size_t getParticleCount() const { return emitter_->getParticleCount(); }
    [[nodiscard]] const ParticleConfig& getConfig() const { return emitter_->getConfig(); }

    void setAutoRemoveOnFinish(bool autoRemove) { autoRemoveOnFinish_ = autoRemove; }
    [[nodiscard]] bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    [[nodiscard]] PositionType getPositionType() const { return positionType_; }
    // The whole texture, or a rectangle of it in pixels (origin top-left), as atlas frames need.
    // Null keeps the current texture.
    void setTexture(Texture* texture);
    void setTextureWithRect(Texture* texture, const Rect& rect);
    [[nodiscard]] Texture* getTexture() const { return texture_.get(); }
    void setBlendFunc(BlendFunc blend) { blend_ = blend; }
    [[nodiscard]] BlendFunc getBlendFunc() const { return blend_; }

    void onEnter() override;
    void update(float dt) override;
    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

protected:
    ParticleSystem() = default;
    ~ParticleSystem() override;
    template <class T, class... A> friend T* createAutoreleased(A&&...);

private:
    // The point the current position type measures particle births against.
    [[nodiscard]] Vec2 referencePoint() const;
    void loadTexture(const std::string& plistFile);

    std::unique_ptr<ParticleEmitter> emitter_;
    RefPtr<Texture> texture_;
    Rect textureRect_; // pixels, origin top-left
    BlendFunc blend_;
    PositionType positionType_ = PositionType::Free;
    bool autoRemoveOnFinish_ = true;
    std::vector<Vertex> vertices_; // reused every frame
    std::vector<int> indices_;
};

} // namespace engine
