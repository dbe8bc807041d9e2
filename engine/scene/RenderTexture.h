// RenderTexture: an off-screen target of w × h pixels. render() draws a node tree into it (the
// node's own transform, no parent's; one design point per pixel, origin bottom-left) over black,
// through the director's render backend (SDL's software renderer when there is none); saveToFile
// writes the pixels as PNG into the writable directory, replacing any file of that name whole. As a node it shows its last picture, anchored at its centre.
#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/PngFileWrite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class RenderTexture : public Node {
public:
    // Null (logged) for a size without area or when no off-screen surface can be made.
    static RenderTexture* create(int width, int height);
    using Node::init;
    bool init(int width, int height);

    // Replaces the picture with `node` and its children. False (logged) on failure.
    bool render(Node* node);
    // RGBA, top row first, width × height × 4 bytes (black until something is rendered).
    [[nodiscard]] const std::vector<uint8_t>& getPixels() const;
    [[nodiscard]] int getPixelsWide() const { return width_; }
    [[nodiscard]] int getPixelsHigh() const { return height_; }
    // `fileName` inside the writable directory; names that would leave it are refused (logged).
    [[nodiscard]] bool saveToFile(const std::string& fileName) const;
    // The same on a worker thread, not synced to disk (a picture for another process to read at once).
    // Keep this target alive and render nothing into it until the write is finished. Null when refused.
    [[nodiscard]] std::unique_ptr<PngFileWrite> saveToFileInBackground(const std::string& fileName) const;
    // The picture as a texture (made again after each render).
    [[nodiscard]] Texture* getTexture();

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;

protected:
    RenderTexture() = default;
    ~RenderTexture() override = default;
    template <class T, class... A> friend T* createAutoreleased(A&&...);

private:
    [[nodiscard]] static bool staysInWritableDir(const std::string& fileName);

    int width_ = 0;
    int height_ = 0;
    [[nodiscard]] std::size_t byteCount() const;

    // Made black only when asked for before a render: a render replaces it whole, and the 3 MB of a
    // screen-sized target would be written for nothing.
    mutable std::vector<uint8_t> pixels_;
    RefPtr<Texture> texture_; // of the current pixels; null until asked for
};

} // namespace engine
