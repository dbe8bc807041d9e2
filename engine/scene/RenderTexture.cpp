/*
 * Keeps a picture as RGBA bytes, with a texture made from them on demand. render() records a node
 * tree in a draw list, has a backend turn it into bytes, and swaps these in while dropping the old
 * texture. Drawing and both ways of saving read the bytes through getPixels(), which supplies a
 * black picture if nothing has been rendered yet. texture_ is therefore either null or made from
 * the current pixels_.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/ViewMapping.h"
#include "engine/scene/Director.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int kMaxSide = 8192; // far above any screen; guards against absurd requests

// A ".." component could lead out of the writable directory ("shot..png" is an ordinary name).
bool climbsOut(const std::string& name) {
    // Compares whole components between slashes, so "a/../b" is caught. After the last component
    // `start` becomes size() + 1 and ends the loop; a trailing slash just adds one empty
    // component.
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        if (name.compare(start, end - start, "..") == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

} // namespace

RenderTexture* RenderTexture::create(int width, int height) {
    return createAutoreleased<RenderTexture>(width, height);
}

bool RenderTexture::init(int width, int height) {
    // Checked before any buffer is sized: the largest target, 8192 x 8192, already takes
    // 268,435,456 bytes.
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        log("RenderTexture: no target of %d x %d pixels", width, height);
        return false;
    }
    if (!Node::init()) {
        return false;
    }
    width_ = width;
    height_ = height;
    setAnchorPoint({0.5F, 0.5F});
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    return true;
}

bool RenderTexture::render(Node* node) {
    if (node == nullptr) {
        return false;
    }
    DrawList list;
    node->visit(list, AffineTransform::identity());
    const Size size{static_cast<float>(width_), static_cast<float>(height_)};
    const ViewMapping mapping = ViewMapping::exactFit(size, size);
    // Through the screen's backend when there is one, so the picture shows what the screen shows.
    RenderBackend* backend = Director::getInstance().getRenderBackend();
    std::vector<uint8_t> pixels = backend != nullptr ? backend->renderOffscreen(list, mapping, width_, height_)
                                                     : SdlRenderBackend::renderInSoftware(list, mapping, width_, height_);
    // The length is the only sign of failure: a 100 x 50 target must give 20,000 bytes. On a
    // mismatch the previous picture and its texture stay as they were.
    if (pixels.size() != byteCount()) {
        log("RenderTexture: the %d x %d picture was not drawn", width_, height_);
        return false;
    }
    pixels_ = std::move(pixels);
    // The old texture shows the old pixels; clearing it makes getTexture() build a new one.
    texture_ = nullptr;
    return true;
}

std::size_t RenderTexture::byteCount() const {
    // Each side is widened before the multiplication, so the product is not worked out in int.
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4;
}

const std::vector<uint8_t>& RenderTexture::getPixels() const {
    if (pixels_.empty()) {
        pixels_.assign(byteCount(), 0);
        // Alpha is the fourth byte of each pixel, hence the start at 3 and the step of 4.
        for (std::size_t i = 3; i < pixels_.size(); i += 4) {
            pixels_[i] = 255; // opaque black
        }
    }
    return pixels_;
}

bool RenderTexture::staysInWritableDir(const std::string& fileName) {
    // Both save methods ask this before they join the name to the writable path: "pics/a.png"
    // passes, "/a.png" and "pics/../a.png" do not.
    if (fileName.empty() || fileName.front() == '/' || climbsOut(fileName)) {
        log("RenderTexture: refused '%s': outside the writable directory", fileName.c_str());
        return false;
    }
    return true;
}

bool RenderTexture::saveToFile(const std::string& fileName) const {
    return staysInWritableDir(fileName) &&
           savePng(FileUtils::getInstance().getWritablePath() + fileName, width_, height_, getPixels().data());
}

std::unique_ptr<PngFileWrite> RenderTexture::saveToFileInBackground(const std::string& fileName) const {
    if (!staysInWritableDir(fileName)) {
        return nullptr;
    }
    // The writer is given a raw pointer into pixels_, and render() replaces that buffer, which is
    // why no render may come before the write is finished.
    return std::make_unique<PngFileWrite>(FileUtils::getInstance().getWritablePath() + fileName, width_, height_,
                                          getPixels().data(), FileUtils::Durability::PageCache);
}

Texture* RenderTexture::getTexture() {
    // If creation gives null, nothing is kept and the next call tries again.
    if (!texture_) {
        texture_ = Texture::createFromPixels(width_, height_, getPixels().data());
    }
    return texture_.get();
}

void RenderTexture::draw(DrawList& list, const AffineTransform& nodeToWorld) {
    const Texture* texture = getTexture();
    if (texture == nullptr) {
        return;
    }
    const auto w = static_cast<float>(width_);
    const auto h = static_cast<float>(height_);
    const Color4B color{getDisplayedColor(), getDisplayedOpacity()};
    // v is 1 at the bottom and 0 at the top, because the first row of pixels is the top one while
    // node y runs upwards.
    const Vertex quad[4] = {{nodeToWorld.apply({0, 0}), color, {0, 1}},
                            {nodeToWorld.apply({w, 0}), color, {1, 1}},
                            {nodeToWorld.apply({0, h}), color, {0, 0}},
                            {nodeToWorld.apply({w, h}), color, {1, 0}}};
    list.addQuad(texture, BlendFunc::alpha(), quad);
}

} // namespace engine
