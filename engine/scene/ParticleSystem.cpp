/*
 * Ties the emitter to the scene graph: it loads settings, picks a picture, steps the simulation
 * and draws the particles as one batch of quads. Loading from a plist runs the config init first,
 * which builds the emitter and a default disc, and only then tries the file's own texture, so a
 * failed texture leaves that disc in place. Each update hands the current reference point to the
 * emitter, which stamps it on newborns; draw compares the stamps with the point as it is now to
 * cancel the node's movement. An init must have succeeded before the other methods run, since they
 * use emitter_ unchecked.
 */
#include "engine/scene/ParticleSystem.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/EmbeddedImage.h"
#include "engine/render/TextureCache.h"

#include <cmath>
#include <optional>

namespace engine {

namespace {

// A soft white disc: the picture of particles whose file names none.
Texture* makeDefaultTexture() {
    constexpr int kSide = 32;
    // Every byte starts at 255, so the pixels are opaque white and the loop only has to write
    // alpha.
    std::vector<uint8_t> rgba(static_cast<std::size_t>(kSide) * kSide * 4, 255);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // The half moves to the pixel's centre, so columns 0 to 31 map symmetrically to
            // -0.96875 to 0.96875.
            const float dx = (static_cast<float>(x) + 0.5F) / static_cast<float>(kSide) * 2 - 1;
            const float dy = (static_cast<float>(y) + 0.5F) / static_cast<float>(kSide) * 2 - 1;
            // 1 in the middle, 0 at the rim and negative in the corners. Doubling and clamping
            // keep the inner half of the radius solid: at distance 0.75, edge is 0.25 and alpha is
            // 0.5.
            const float edge = 1.0F - std::sqrt(dx * dx + dy * dy);
            rgba[(static_cast<std::size_t>(y) * kSide + static_cast<std::size_t>(x)) * 4 + 3] =
                toByte(std::fmin(1.0F, std::fmax(0.0F, edge * 2)));
        }
    }
    return Texture::createFromPixels(kSide, kSide, rgba.data());
}

// Keeps the slash, so a file name can be appended directly: "fx/a.plist" gives "fx/", and a path
// without a slash gives an empty string.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string baseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return createAutoreleased<ParticleSystem>(plistFile);
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config) {
    return createAutoreleased<ParticleSystem>(config);
}

ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init(const ParticleConfig& config) {
    if (!Node::init()) {
        return false;
    }
    emitter_ = std::make_unique<ParticleEmitter>(config);
    // Blend and position type are copied into the node, so their setters leave the emitter's
    // config as it was loaded.
    blend_ = config.blend;
    positionType_ = config.positionType;
    setAnchorPoint({0, 0});
    // The emitter spawns around its own origin, so the source position is applied here, once,
    // through the node.
    setPosition(config.sourcePosition);
    texture_ = makeDefaultTexture();
    if (texture_) {
        textureRect_ = Rect(Vec2(), texture_->getContentSize());
    }
    return true;
}

bool ParticleSystem::init(const std::string& plistFile) {
    const std::optional<ValueMap> map = FileUtils::getInstance().readValueMap(plistFile);
    if (!map) {
        return false; // the one line saying why is written
    }
    // An empty dictionary is refused; one with unknown keys only is accepted and takes the
    // defaults.
    if (map->empty()) {
        log("ParticleSystem: '%s' holds no particle settings", plistFile.c_str());
        return false;
    }
    std::vector<std::string> warnings;
    const ParticleConfig config = ParticleConfig::fromValueMap(*map, warnings);
    if (!warnings.empty()) {
        log("ParticleSystem: '%s': %zu value(s) defaulted, the first: %s", plistFile.c_str(), warnings.size(),
            warnings.front().c_str());
    }
    // Must come before loadTexture, which reads the config out of the emitter created here.
    if (!init(config)) {
        return false;
    }
    loadTexture(plistFile);
    return true;
}

// Tries the named file, then the embedded image, and otherwise leaves the default disc from init
// in place. It returns nothing because no outcome makes the load fail.
void ParticleSystem::loadTexture(const std::string& plistFile) {
    const ParticleConfig& config = getConfig();
    bool undecodableFile = false; // found, but the decoder has logged why it cannot be used
    if (!config.textureFileName.empty()) {
        // Beside the plist; a folder part that does not match falls back to the bare name there.
        const std::string asGiven = folderOf(plistFile) + config.textureFileName;
        const std::string bare = folderOf(plistFile) + baseName(config.textureFileName);
        // For "fx/fire.plist" naming "img/a.png" this tries "fx/img/a.png", then "fx/a.png". A
        // name without a folder makes both equal and is tried once.
        for (const std::string& candidate : bare == asGiven ? std::vector<std::string>{asGiven}
                                                            : std::vector<std::string>{asGiven, bare}) {
            // Looking the file up first separates a missing file from one that will not decode,
            // which decides whether the last message below is written.
            if (FileUtils::getInstance().resolve(candidate).outcome == FileUtils::Lookup::Found) {
                if (Texture* texture = TextureCache::getInstance().addImage(candidate)) {
                    setTexture(texture);
                    return;
                }
                undecodableFile = true;
            }
        }
    }
    if (!config.textureImageData.empty()) {
        const EmbeddedImage image = decodeEmbeddedImage(config.textureImageData);
        Texture* texture =
            image.encoded.empty()
                ? nullptr
                : Texture::createFromEncoded(image.encoded.data(), image.encoded.size(), plistFile + " (embedded)");
        if (texture != nullptr) {
            setTexture(texture);
        } else if (image.encoded.empty()) { // an image that would not decode is logged by the decoder
            log("ParticleSystem: '%s': embedded image unusable (%s); using the default picture", plistFile.c_str(),
                image.error.c_str());
        }
        // Returns even when the embedded image failed, so the missing-file message is not logged
        // on top.
        return;
    }
    if (!config.textureFileName.empty() && !undecodableFile) {
        log("ParticleSystem: '%s': texture '%s' not found; using the default picture", plistFile.c_str(),
            config.textureFileName.c_str());
    }
}

void ParticleSystem::resetSystem() {
    emitter_->reset();
}

void ParticleSystem::stopSystem() {
    emitter_->stop();
}

void ParticleSystem::setTexture(Texture* texture) {
    if (texture != nullptr) {
        // Selects the whole picture, which also drops a rectangle set earlier.
        setTextureWithRect(texture, Rect(Vec2(), texture->getContentSize()));
    }
}

void ParticleSystem::setTextureWithRect(Texture* texture, const Rect& rect) {
    if (texture != nullptr) {
        // Texture and rectangle change together, because draw divides the rectangle by this
        // texture's size.
        texture_ = texture;
        textureRect_ = rect;
    }
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // The emitter advances only through update, so without this the particles would not run.
    scheduleUpdate();
}

// Free measures in world space, Relative in the parent's space. Grouped needs no reference and
// returns zero, which draw ignores.
Vec2 ParticleSystem::referencePoint() const {
    switch (positionType_) {
    case PositionType::Free:
        return convertToWorldSpace(Vec2());
    case PositionType::Relative:
        return getPosition();
    case PositionType::Grouped:
        break;
    }
    return {};
}

void ParticleSystem::update(float dt) {
    emitter_->update(dt, referencePoint());
    // Looks only at whether emission has ended and the pool is empty, so an endless system halted
    // with stopSystem is removed too.
    if (autoRemoveOnFinish_ && emitter_->isFinished() && getParent() != nullptr) {
        // Stay alive until the frame ends: this call is still running inside the node.
        retain();
        // Balances the retain above later on. Both have to come before the removal, which may drop
        // the last other reference.
        autorelease();
        removeFromParent();
    }
}

void ParticleSystem::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    const std::size_t count = emitter_->getParticleCount();
    if (count == 0 || !texture_) {
        return;
    }
    // How far the reference point has moved since a birth, as a vector in this node's space.
    AffineTransform toLocal;
    // The transform must start from the space referencePoint answers in: world for Free, parent
    // for Relative. A new position type has to be handled in both places.
    switch (positionType_) {
    case PositionType::Free:
        toLocal = getWorldToNodeTransform();
        break;
    case PositionType::Relative:
        toLocal = getParentToNodeTransform();
        break;
    case PositionType::Grouped:
        break;
    }
    const Vec2 now = referencePoint();
    const bool follows = positionType_ != PositionType::Grouped;

    // At least 1, so a texture with a zero dimension cannot cause a division by zero.
    const float width = std::fmax(1.0F, texture_->getContentSize().width);
    const float height = std::fmax(1.0F, texture_->getContentSize().height);
    const float u0 = textureRect_.getMinX() / width;
    const float u1 = textureRect_.getMaxX() / width;
    const float v0 = textureRect_.getMinY() / height;
    const float v1 = textureRect_.getMaxY() / height;
    const Color3B tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.0F;

    // Four corners and two triangles per particle. Shrinking a vector keeps its storage, so a
    // steady system stops allocating.
    vertices_.resize(count * 4);
    indices_.resize(count * 6);
    const ParticleEmitter::View p = emitter_->particles();
    for (std::size_t i = 0; i < count; ++i) {
        Vec2 centre{p.x[i], p.y[i]};
        if (follows) {
            const Vec2 moved{now.x - p.referenceX[i], now.y - p.referenceY[i]};
            // Only the linear part of the transform is used, since a displacement has no origin to
            // translate. If an unrotated, unscaled node moved by (10, 0) since the birth, the
            // centre shifts by -10 and the particle appears to stay put.
            centre -= Vec2{toLocal.a * moved.x + toLocal.c * moved.y, toLocal.b * moved.x + toLocal.d * moved.y};
        }
        const float half = p.size[i] / 2;
        const float radians = p.spin[i] * 3.14159265358979F / 180.0F;
        // Clockwise spin in a y-up space.
        const float cosine = std::cos(radians) * half;
        const float sine = std::sin(radians) * half;
        // At a spin of 90 degrees the cosine term is 0 and right becomes (0, -half), pointing
        // down, which is a clockwise quarter turn.
        const Vec2 right{cosine, -sine}; // the rotated half x axis
        const Vec2 up{sine, cosine};     // the rotated half y axis
        // Caps each channel at 1 before tinting, as the emitter does not clamp colours while they
        // change. The node's opacity scales alpha alone.
        const Color4B color{
            toByte(std::fmin(1.0F, p.r[i]) * (tint.r / 255.0F)), toByte(std::fmin(1.0F, p.g[i]) * (tint.g / 255.0F)),
            toByte(std::fmin(1.0F, p.b[i]) * (tint.b / 255.0F)), toByte(std::fmin(1.0F, p.a[i]) * opacity)};
        Vertex* v = &vertices_[i * 4];
        // Corners run bottom left, bottom right, top left, top right. The bottom ones take v1
        // because texture rows count downwards while node space points up.
        v[0] = {nodeToWorld.apply(centre - right - up), color, {u0, v1}};
        v[1] = {nodeToWorld.apply(centre + right - up), color, {u1, v1}};
        v[2] = {nodeToWorld.apply(centre - right + up), color, {u0, v0}};
        v[3] = {nodeToWorld.apply(centre + right + up), color, {u1, v0}};
        // The second argument is the quad's first vertex: particle 1 starts at vertex 4 and index
        // 6.
        writeQuadIndexPattern(&indices_[i * 6], static_cast<int>(i * 4));
    }
    // All particles share one texture and blend function, so a single call carries the whole
    // system.
    list.addTriangles(texture_.get(), blend_, vertices_.data(), vertices_.size(), indices_.data(), indices_.size());
}

} // namespace engine
