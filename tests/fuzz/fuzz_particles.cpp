// Fuzz target: a particle file from plist bytes to a running emitter: the lenient plist reader, the
// key coercions, the embedded image decoding and a few simulation steps of both emitter modes.
#include "engine/base/PlistReader.h"
#include "engine/base/Random.h"
#include "engine/render/EmbeddedImage.h"
#include "engine/scene/ParticleConfig.h"
#include "engine/scene/ParticleEmitter.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::seedRandom(size);
    const auto result = engine::PlistReader::parse(data, size, engine::PlistReader::Mode::Lenient);
    std::vector<std::string> warnings;
    const auto config = engine::ParticleConfig::fromValueMap(result.value.asValueMap(), warnings);
    if (!config.textureImageData.empty()) {
        (void)engine::decodeEmbeddedImage(config.textureImageData);
    }
    engine::ParticleEmitter emitter(config);
    for (int step = 0; step < 8; ++step) {
        emitter.update(step == 3 ? 0.5F : 1.0F / 60, {static_cast<float>(step), 0});
        if (emitter.getParticleCount() > static_cast<std::size_t>(config.maxParticles)) {
            __builtin_trap(); // the pool never overflows
        }
        const auto p = emitter.particles();
        for (std::size_t i = 0; i < emitter.getParticleCount(); ++i) {
            if (!std::isfinite(p.size[i]) || p.size[i] < 0 || !std::isfinite(p.x[i]) || !std::isfinite(p.y[i])) {
                __builtin_trap(); // what reaches the vertex buffer stays finite
            }
        }
    }
    emitter.reset();
    emitter.update(1.0F / 60, {});
    return 0;
}
